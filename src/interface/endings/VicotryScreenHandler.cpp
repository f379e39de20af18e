/*
 * Plays the cut-in after a win, types out a line of dialogue and hands over to the end screen.
 * `StartAnimation` slows the game, notes which ending it is and switches the needed objects on;
 * `StartWriting` and `EndAnimation` are offered by name through the schema. Both go by
 * `currentEnding`, so they must come after it is set. The typing and the fuzziness count real
 * time, since the game is nearly stopped.
 */
#include "interface/endings/VicotryScreenHandler.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Utf8.h"
#include "interface/endings/DeathScreen.h"

namespace {

constexpr float cutInTimeScale = 0.01f;
constexpr std::string_view cursor = "▌";

constexpr float mostFuzziness = 0.5f;
constexpr float leastFuzziness = 0.15f;
constexpr float fuzzinessSpeed = 0.07f;  // of the way between them, a second

/// In real seconds.
float PauseAfter(char32_t character) {
    constexpr std::pair<char32_t, float> stops[] = {{',', 0.6f}, {'.', 1.0f}, {'?', 0.8f}};
    constexpr float usualPause = 0.04f;
    // Characters not listed get the usual pause, so "Ah." takes 0.04 + 0.04 + 1 = 1.08 seconds.
    for (const auto& [stop, pause] : stops) {
        if (stop == character) return pause;
    }
    return usualPause;
}

}  // namespace

void VicotryScreenHandler::Describe(Schema<VicotryScreenHandler>& schema) {
    schema.Field("defeatedKingDialogues", &VicotryScreenHandler::defeatedKingDialogues).Required();
    schema.Field("defeatedPlagueDialogues", &VicotryScreenHandler::defeatedPlagueDialogues).Required();
    schema.Field("textc", &VicotryScreenHandler::textc).Required();
    schema.Field("portrait", &VicotryScreenHandler::portrait).Required();
    schema.Field("plagueImage", &VicotryScreenHandler::plagueImage).Required();
    schema.Field("anim", &VicotryScreenHandler::anim).Required();
    schema.Field("enablingObjects", &VicotryScreenHandler::enablingObjects).Required();
    schema.Method("StartWriting", &VicotryScreenHandler::StartWriting);
    schema.Method("StartFuzzinessBounce", &VicotryScreenHandler::StartFuzzinessBounce);
    schema.Method("EndAnimation", &VicotryScreenHandler::EndAnimation);
}

void VicotryScreenHandler::OnCreate() {
    instance = this;
    // Kept aside so that the portrait starts without it; the plague's ending puts it back.
    ditherOriginal = std::exchange(portrait->material, nullptr);
    anim->SetEnabled(false);
}

void VicotryScreenHandler::StartAnimation(Ending ending) {
    if (std::exchange(talking, true)) return;
    Time::SetScale(cutInTimeScale);
    currentEnding = ending;
    anim->SetEnabled(true);
    if (ending == Ending::ThePlague) {
        portrait->sprite = plagueImage;
        // Must precede the bounce, which gives up when the portrait has no material.
        portrait->material = ditherOriginal;
        StartFuzzinessBounce();
    }
    for (const Ref<SceneObject>& object : enablingObjects) object->SetActive(true);
}

void VicotryScreenHandler::StartWriting() {
    std::string line;
    if (currentEnding == Ending::King) line = Random::Pick(defeatedKingDialogues);
    if (currentEnding == Ending::ThePlague) line = Random::Pick(defeatedPlagueDialogues);
    Start(TypeDialogueText(std::move(line)));
}

Sequence VicotryScreenHandler::TypeDialogueText(std::string line) {
    // `untyped` is a view into `line`, so `line` must not change during the loop. Taken by value,
    // it lives as long as the sequence.
    for (std::string_view untyped = line; !untyped.empty();) {
        const char32_t character = Utf8::Take(untyped);
        // Cutting by the bytes left keeps characters whole: after the first letter of "né", 2 of 3
        // bytes remain and 1 is shown.
        textc->text = line.substr(0, line.size() - untyped.size()).append(cursor);
        co_await RealSeconds(PauseAfter(character));
    }
    // Drops the cursor; an empty line comes straight here.
    textc->text = line;
    dialogueEnded = true;
}

void VicotryScreenHandler::StartFuzzinessBounce() {
    if (currentEnding != Ending::ThePlague || !portrait->material) return;
    // A new call replaces the running loop, so that two never write the same parameter.
    fuzzBounceRoutine.Stop();
    fuzzBounceRoutine = Start(BounceFuzziness());
}

Sequence VicotryScreenHandler::BounceFuzziness() {
    // Runs until stopped. At 0.07 a second, the way from 0.5 to 0.15 takes about 14 seconds, and
    // as long back.
    for (float phase = 0;; phase += fuzzinessSpeed * Time::UnscaledDelta()) {
        portrait->parameters.Set("_DecimateFuzziness",
                                 Lerp(mostFuzziness, leastFuzziness, PingPong(phase, 1)));
        co_await NextFrame();
    }
}

void VicotryScreenHandler::EndAnimation() {
    if (currentEnding == Ending::King) DeathScreen::instance->CallDeathMenu(DeathScreen::CallType::KingKill);
    if (currentEnding == Ending::ThePlague)
        DeathScreen::instance->CallDeathMenu(DeathScreen::CallType::PlagueKill);
}
