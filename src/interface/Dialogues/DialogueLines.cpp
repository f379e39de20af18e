// The lines of a dialogue: showing each, typing it out, and finishing it at once.

#include <fmt/core.h>

#include "core/Spawn.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "interface/Dialogues/ClotsPrices.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/RichText.h"

namespace {

// How long typing rests after a given character; a character without a row gets letterPause.
struct Pause {
    char32_t after;
    float seconds;
};
constexpr Pause pauses[] = {{U',', 0.3f}, {U'.', 0.5f}, {U'?', 0.4f}};
constexpr float letterPause = 0.02f;

void ReplaceToken(std::string& text, std::string_view token, bool weapons) {
    const std::optional<int> price = NextClotsPrice(weapons);
    // Without a price the text is left alone, token included.
    if (!price) return;
    const std::string shown = fmt::format("<color=red>{}</color>", *price);
    // The search goes on behind the inserted text, so it never looks at its own output. A price of
    // 12 becomes 21 characters, and a token found at 5 makes the next search start at 26.
    for (size_t at = text.find(token); at != text.npos; at = text.find(token, at + shown.size())) {
        text.replace(at, token.size(), shown);
    }
}

}  // namespace

int DialogueSystem::LineCount() const {
    return currentDialogueData ? static_cast<int>(currentDialogueData->dialogueLines.size()) : 0;
}

// Null for any index without a line. That includes the index just past the last line, where
// Advance leaves it once all lines are read. The pointer leads into the record, not to a copy.
const std::string* DialogueSystem::CurrentLineText() const {
    if (dialogueIndex < 0 || dialogueIndex >= LineCount()) return nullptr;
    return &currentDialogueData->dialogueLines[static_cast<size_t>(dialogueIndex)].dialogueText;
}

void DialogueSystem::ShowLine() {
    if (!dialogueText) return Log::Error("DialogueSystem: dialogueText is null");
    const std::string* text = CurrentLineText();
    if (!text) return Log::Error("DialogueSystem: Dialogue line is invalid (null or out of bounds)");

    const DialogueData::DialogueLine& line =
        currentDialogueData->dialogueLines[static_cast<size_t>(dialogueIndex)];
    speakerNameText->text = line.speakerName;
    if (speakerFolder) speakerFolder->SetActive(!line.speakerName.empty());
    dialogueText->text.clear();
    // The old line must stop typing before the new one starts, or both would write to the same
    // label.
    StopTyping();
    typingSequence = Component::Start(Type(FormatSpecialTags(*text)));
}

std::string DialogueSystem::FormatSpecialTags(std::string_view text) {
    std::string formatted(text);
    // The flag picks the shop: false for items, true for guns.
    ReplaceToken(formatted, "#antigems", false);
    ReplaceToken(formatted, "#atigemsweapon", true);
    return formatted;
}

// Typing

float DialogueSystem::PauseAfter(char32_t character) {
    // "Hi, you." takes 0.92 seconds: six plain characters at 0.02, the comma at 0.3 and the full
    // stop at 0.5.
    const auto found = std::ranges::find(pauses, character, &Pause::after);
    return found != std::end(pauses) ? found->seconds : letterPause;
}

// Takes the text by value, because the sequence runs on over many frames after the caller's
// temporary string is gone.
Sequence DialogueSystem::Type(std::string text) {
    dialogueText->text.clear();
    writing = true;
    const std::vector<RichChar> units = ParseRichText(text);
    std::string typed;
    for (const RichChar& unit : units) {
        // DisplayFullDialogue can also be called from outside while this is typing; it sets the
        // flag, and the loop then ends at the next character.
        if (dialogueEnded) break;
        ApplyTextColor();
        typed += unit.content;
        // A tag joins the text at once, with no voice and no pause, so markup costs no typing
        // time.
        if (unit.isTag) {
            dialogueText->text = typed;
            continue;
        }
        dialogueText->text = unit.openTags + typed + unit.closeTags;
        PlayVoice();
        co_await Seconds(PauseAfter(unit.character));
    }
    writing = false;
    // Marks the line as fully shown, so the next confirm leaves it instead of finishing it.
    dialogueEnded = true;
    DisplayFullDialogue();
    typingSequence = {};
}

void DialogueSystem::ApplyTextColor() const {
    if (!CurrentLineText()) {
        Log::Warning("DialogueData o linee non valide: controllo saltato.");
        dialogueText->color = Color::white;
        return;
    }
    const DialogueData::DialogueLine& line =
        currentDialogueData->dialogueLines[static_cast<size_t>(dialogueIndex)];
    // White is set explicitly, since the label is shared and would otherwise keep the colour of an
    // earlier line.
    dialogueText->color = line.replaceColor ? line.textColor : Color::white;
}

void DialogueSystem::PlayVoice() const {
    const std::vector<const Sound*>& voices = currentDialogueData->randomTalkvoices;
    PlaySfx(voices.empty() ? standardTalkingSound : Random::Pick(voices));
}

// Leaves dialogueEnded and the half-typed text as they are; Advance calls DisplayFullDialogue
// right after it to complete the line.
void DialogueSystem::StopTyping() {
    typingSequence.Stop();
    typingSequence = {};
    writing = false;
}

void DialogueSystem::DisplayFullDialogue() {
    // Past the last line there is nothing to show, and dialogueEnded stays unchanged.
    const std::string* text = CurrentLineText();
    if (!text) return;
    if (dialogueText) dialogueText->text = FormatSpecialTags(*text);
    dialogueEnded = true;
}
