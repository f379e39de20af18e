/*
 * Turns marked-up text into plain label text plus a list of character ranges, then offsets the
 * characters in those ranges every frame. `RefreshText` does the parsing and must run again after
 * `rawText` changes; `OnLateFrame` only reads its result. Both depend on `initialized`, which is
 * false while the text is empty.
 */
#include "core/presentation/TextEffects.h"

#include <regex>

#include "engine/base/Noise.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

namespace {

constexpr float verticalNoiseOffset = 100;  // so that the two axes shake apart

/// The label counts, because it knows which of its own tags show as a character and which as none.
int CharactersShown(Label& label, const std::string& text) {
    label.text = text;
    return label.CharacterCount();
}

}  // namespace

void TextEffects::Describe(Schema<TextEffects>& schema) {
    schema.Field("rawText", &TextEffects::rawText);
    schema.Field("shakeIntensity", &TextEffects::shakeIntensity);
    schema.Field("shakeSpeed", &TextEffects::shakeSpeed);
    schema.Field("waveAmplitude", &TextEffects::waveAmplitude);
    schema.Field("waveFrequency", &TextEffects::waveFrequency);
    schema.Field("waveSpacing", &TextEffects::waveSpacing);
    schema.Method("SetRawText", &TextEffects::SetRawText);
    schema.Method("RefreshText", &TextEffects::RefreshText);
    schema.Check([](const TextEffects& effects, Problems& problems) {
        problems.Unless(effects.Get<Label>(), "needs a Label");
    });
}

void TextEffects::OnFirstFrame() {
    if (!initialized) RefreshText();
}

void TextEffects::RefreshText() {
    // Empty text leaves the label's words as they are and stops the motion.
    initialized = !rawText.empty();
    if (!initialized) return;

    // The closing tag must match the opening one, in upper or lower case, with at least one
    // character between them and no line break.
    static const std::regex markup(R"(\[(shake|wave)\](.+?)\[/\1\])", std::regex::icase);
    Label& label = *Get<Label>();
    effectRanges.clear();
    std::string shown;
    auto cursor = rawText.cbegin();
    for (std::smatch pair; std::regex_search(cursor, rawText.cend(), pair, markup); cursor = pair[0].second) {
        // The label counts all the text so far, so the indices run from its start.
        // "Go[wave]ing[/wave]!" counts 2 for "Go" and 5 for "Going", which gives the range 2 to 5
        // in "Going!".
        const int start = CharactersShown(label, shown += pair.prefix());
        const int end = CharactersShown(label, shown += pair[2]);
        effectRanges.push_back(
            {start, end, std::tolower(*pair[1].first) == 's' ? Effect::Shake : Effect::Wave});
    }
    label.text = shown.append(cursor, rawText.cend());
    // `OnLateFrame` writes only inside the ranges, so offsets from an earlier text would otherwise
    // stay on characters that no longer move.
    for (int i = 0; i < label.CharacterCount(); ++i) label.SetCharacterOffset(i, {});
}

void TextEffects::OnLateFrame() {
    if (!initialized) return;
    Label& label = *Get<Label>();
    const int count = label.CharacterCount();
    for (const auto& [start, end, effect] : effectRanges) {
        // The label may hold fewer characters than were parsed if its text has been changed since.
        for (int i = start; i < std::min(end, count); ++i) label.SetCharacterOffset(i, OffsetOf(i, effect));
    }
}

Vec2 TextEffects::OffsetOf(int character, Effect effect) const {
    const auto place = static_cast<float>(character);
    const auto time = static_cast<float>(Time::Now());
    // With the default values a wave spans about 25 characters (2π / 0.25) and repeats about once
    // a second (2π / 6).
    if (effect == Effect::Wave)
        return {0, std::sin(time * waveFrequency + waveSpacing * place) * waveAmplitude};
    const Vec2 noise{PerlinNoise(place, time * shakeSpeed),
                     PerlinNoise(place + verticalNoiseOffset, time * shakeSpeed)};
    // Noise lies around 0.5, so subtracting that centres the shake on the character's resting
    // place. At intensity 2 it strays about one unit each way.
    return (noise - Vec2{0.5f, 0.5f}) * shakeIntensity;
}
