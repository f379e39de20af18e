/*
 * Runs the upgrade menu and the heap's sprite. OpenFolder shows the menu, fades it in and selects
 * the remembered node; from then on OnFrame reads the input, and a step or a click ends in the
 * node's SelectMe, which calls back into SlideTo and SelectNew. A held unlock button goes through
 * UnlockCurrent to the selected node, which does the buying and then asks for UpdateCorpses.
 * currentOver and currentLog carry the selection, and the preferences are the source of both
 * corpse counts. OnCreate must run before a node uses `instance`.
 */
#include "interface/progression/PileHandler.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "input/TouchDetector.h"
#include "interface/SaveKeys.h"
#include "interface/progression/PileUpgradeSelector.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "player/Player.h"

namespace {

constexpr float fadeSpeed = 5;  // alpha a second
constexpr float slideSeconds = 0.25f;
constexpr float sameSpot = 0.00001f;
// 0.5 is the cosine of 60 degrees, so a step reaches nodes up to 60 degrees to either side of its
// direction.
constexpr float widestStep = 0.5f;  // the least alignment of a step with its direction

// The flag does not count its holders, so the last writer wins. The nodes write it too, as they
// are enabled and disabled.
void HoldPlayer(bool held) {
    if (Player::instance) Player::instance->stopAllMovement = held;
}

/// Reads a currency, writing it as 0 when it is absent.
int ReadCorpses(std::string_view key) {
    if (!Preferences::Has(key)) Preferences::SetInt(key, 0);
    return Preferences::GetInt(key);
}

}  // namespace

void PileHandler::Describe(Schema<PileHandler>& schema) {
    schema.Field("folder", &PileHandler::folder).Required();
    schema.Field("lineMat", &PileHandler::lineMat);
    schema.Field("line", &PileHandler::line).Required();
    schema.Field("allUnlockables", &PileHandler::allUnlockables);
    schema.Field("backgroundGroup", &PileHandler::backgroundGroup).Required();
    schema.Field("myCorpses", &PileHandler::myCorpses).Required();
    schema.Field("descriptionText", &PileHandler::descriptionText).Required();
    schema.Field("nameText", &PileHandler::nameText).Required();
    schema.Field("tierText", &PileHandler::tierText);
    schema.Field("descriptionFolder", &PileHandler::descriptionFolder).Required();
    schema.Field("movableFolder", &PileHandler::movableFolder).Required();
    schema.Field("pileShow", &PileHandler::pileShow).Required();
    schema.Field("noPile", &PileHandler::noPile).Required();
    schema.Field("littlePile", &PileHandler::littlePile).Required();
    schema.Field("mediumPile", &PileHandler::mediumPile).Required();
    schema.Field("bigPile", &PileHandler::bigPile).Required();
    schema.Field("full", &PileHandler::full).Required();
    schema.Field("unlockbutton", &PileHandler::unlockbutton).Required();
    schema.Field("showAnimUnlock", &PileHandler::showAnimUnlock).Required();
    schema.Field("unlockEffect", &PileHandler::unlockEffect).Required();
    schema.Field("inputCooldown", &PileHandler::inputCooldown);
    schema.Method("OpenFolder", &PileHandler::OpenFolder);
    schema.Method("CloseFolder", &PileHandler::CloseFolder);
    schema.Method("UnlockCurrent", &PileHandler::UnlockCurrent);
    schema.Method("InterruptCurrent", &PileHandler::InterruptCurrent);
    schema.Method("SelectPile", &PileHandler::SelectPile);
    schema.Check([](const PileHandler& pile, Problems& problems) {
        problems.Unless(!pile.unlockbutton || pile.unlockbutton->Get<TouchDetector>(),
                        "unlockbutton needs a TouchDetector");
    });
}

void PileHandler::OnCreate() {
    // Nodes read `instance` without a test when they are created, to copy `line`.
    instance = this;
    WriteDefaults();
    pileShow->sprite = noPile;
    corpses = ReadCorpses(SaveKeys::corpses);
    trueCorpses = Preferences::GetInt(SaveKeys::allCorpses);
    HideUnlockEffect();
    unlockbuttonTouch = unlockbutton->Get<TouchDetector>();
    UpdateCorpses();
}

void PileHandler::WriteDefaults() const {
    // Only absent keys are written, so an upgrade that was bought before keeps its value.
    for (const PlayerPrefsSO* upgrade : allUnlockables) {
        if (!Preferences::Has(upgrade->playerPrefName))
            Preferences::SetInt(upgrade->playerPrefName, upgrade->defaultValue);
    }
    Preferences::Save();
}

// The menu holds the player only while it shows: the heap stands in the hub from the start.
void PileHandler::OnEnable() {
    if (IsOpen()) HoldPlayer(true);
}

void PileHandler::OnDisable() {
    if (IsOpen()) HoldPlayer(false);
}

// This stays true through the fade out, because the folder is switched off at its end. isClosing
// tells a closing menu from an open one.
bool PileHandler::IsOpen() const {
    return folder->IsActiveSelf();
}

void PileHandler::UpdateCorpses() {
    corpses = ReadCorpses(SaveKeys::corpses);
    trueCorpses = ReadCorpses(SaveKeys::allCorpses);
}

const Sprite* PileHandler::PileFor(const PileHandler& pile, int lifetimeCorpses) {
    // Each limit belongs to the smaller heap: 300 gives littlePile and 301 gives mediumPile.
    if (lifetimeCorpses <= 50) return pile.noPile;
    if (lifetimeCorpses <= 300) return pile.littlePile;
    if (lifetimeCorpses <= 600) return pile.mediumPile;
    if (lifetimeCorpses <= 900) return pile.bigPile;
    return pile.full;
}

void PileHandler::UpdatePile() {
    // At 0 the sprite stays the noPile that OnCreate set.
    if (trueCorpses > 0) pileShow->sprite = PileFor(*this, trueCorpses);
}

void PileHandler::OpenFolder() {
    folder->SetActive(true);
    isClosing = false;
    // UnlockCurrent refuses to work until this clears, or the press that opened the menu would run
    // on into buying the selected node.
    waitsForRelease = InputManager::Instance && InputManager::Instance->CheckKeyHold(GameAction::Jump);
    // A fade out that is still running would switch the folder off again at its end.
    fade.Stop();
    fade = Start(Fade(1));
    UpdateCorpses();
    // A step of 0 selects the node of currentLog again. It comes after the folder is switched on,
    // since SelectMe does nothing for a node that is not running.
    SelectPile(0);
    HideUnlockEffect();
}

void PileHandler::CloseFolder() {
    // OnFrame calls this on each frame that the action is held, so the calls after the first must
    // not start the fade again.
    if (isClosing || !IsOpen()) return;
    isClosing = true;
    InterruptCurrent();
    // The player can move at once, before the menu has faded.
    HoldPlayer(false);
    fade.Stop();
    fade = Start(Fade(0));
}

Sequence PileHandler::Fade(float towards) {
    FadeGroup& group = *backgroundGroup;
    // The min and max below land exactly on `towards`, so this comparison does come true. A full
    // fade takes 1 / 5 = 0.2 seconds, whatever the time scale is.
    while (group.alpha != towards) {
        const float step = fadeSpeed * Time::UnscaledDelta();
        group.alpha = towards > group.alpha ? std::min(group.alpha + step, towards)
                                            : std::max(group.alpha - step, towards);
        // Held again on each frame, since a node's OnDisable clears the same flag.
        if (towards > 0) HoldPlayer(true);
        co_await NextFrame();
    }
    // Fading in ends here. Only a finished fade out switches the folder off and lets the menu be
    // closed anew.
    if (towards > 0) co_return;
    folder->SetActive(false);
    isClosing = false;
    HoldPlayer(false);
}

void PileHandler::OnFrame() {
    myCorpses->Print("{}", corpses);
    ShowSelected();
    UpdatePile();
    // What stands above runs with the menu shut too, because the heap is seen in the hub. The
    // input below is only for an open menu with no other menu over it.
    if (!IsOpen() || GamepadListSelector::IsUnderTopMenu(Object())) return;
    const InputManager& input = *InputManager::Instance;
    if (waitsForRelease && !input.CheckKeyHold(GameAction::Jump)) waitsForRelease = false;
    if (input.CheckKeyDown(GameAction::Reload) || input.CheckKeyHold(GameAction::Reload))
        return CloseFolder();
    ReadSteps();
}

void PileHandler::ShowSelected() const {
    descriptionFolder->SetActive(currentOver.Get() != nullptr);
    if (!currentOver) return;
    const PlayerPrefsSO& upgrade = *currentOver->myPrefs;
    descriptionText->text = upgrade.description;
    nameText->text = upgrade.prefName;
    if (tierText) tierText->Print("TIER {}", upgrade.unlockableTier);
    // Set anew on each frame, so the button follows both a change of selection and a purchase.
    unlockbuttonTouch->disabled = upgrade.IsBought();
}

// The later of two opposite moves in a frame wins.
void PileHandler::ReadSteps() {
    // The cooldown is counted before the tests, so it runs down even with nothing selected.
    inputTimer -= Time::Delta();
    if (inputTimer > 0 || allSelectors.empty() || !currentOver) return;
    const InputManager& input = *InputManager::Instance;
    // Each test overwrites the one before it, so up and right in the same frame step right.
    std::optional<Vec2> direction;
    if (input.CheckMenuKeyDown(GameAction::MoveUp)) direction = Vec2{0, 1};
    if (input.CheckMenuKeyDown(GameAction::MoveDown)) direction = Vec2{0, -1};
    if (input.CheckMenuKeyDown(GameAction::MoveLeft)) direction = Vec2{-1, 0};
    if (input.CheckMenuKeyDown(GameAction::MoveRight)) direction = Vec2{1, 0};
    if (!direction) return;

    const Vec2 from = currentOver->Place();
    PileUpgradeSelector* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Ref<PileUpgradeSelector>& node : allSelectors) {
        if (!node || node == currentOver) continue;
        const Vec2 way = node->Place() - from;
        const float distance = way.Length();
        // A node on the same spot has no direction. The zero vector gives it an alignment of 0,
        // which rules it out below and avoids dividing by 0.
        const Vec2 unit = distance < sameSpot ? Vec2{} : way / distance;
        const float alignment = Dot(*direction, unit);
        if (alignment < widestStep) continue;
        // Distance is made worse by being off the axis. Stepping right, a node at (100, 0) scores
        // 100, while one at (60, 60) is nearer at about 85 but has an alignment of 0.71 and scores
        // 120, so the first wins.
        const float score = distance / std::max(alignment, 0.01f);
        if (score < bestScore) {
            bestScore = score;
            best = node.Get();
        }
    }
    if (!best) return;
    best->SelectMe();
    currentOver = best;
    currentLog = best->id;
    // The wait begins only after a step that found a node, so a press towards empty space costs no
    // time.
    inputTimer = inputCooldown;
}

void PileHandler::SelectPile(int step) {
    // The list is gathered anew on each call, and ReadSteps does nothing until this has filled it.
    allSelectors.clear();
    for (PileUpgradeSelector& node : FindAll<PileUpgradeSelector>()) allSelectors.emplace_back(&node);
    std::vector<int> ids;
    ids.reserve(allSelectors.size());
    for (const Ref<PileUpgradeSelector>& node : allSelectors) ids.push_back(node->id);
    std::ranges::sort(ids);
    if (ids.empty()) return;
    const int count = static_cast<int>(ids.size());
    const auto at = std::ranges::find(ids, currentLog);
    // An id that no node has counts as position 0, the lowest id.
    const int position = at == ids.end() ? 0 : static_cast<int>(at - ids.begin());
    // The second `+ count` is for a remainder below 0. With ids 1, 2 and 5 and currentLog at 5,
    // position 2, a step of 1 gives 6 % 3 = 0, which is id 1. A step of -7 gives -2 % 3 = -2, then
    // 1, which is id 2.
    currentLog = ids[((step + count + position) % count + count) % count];
    const auto found =
        std::ranges::find_if(allSelectors, [this](const auto& node) { return node->id == currentLog; });
    if (found == allSelectors.end()) {
        Log::Warning("ID valido trovato ma nessun selector corrispondente a ID = {}", currentLog);
        return;
    }
    (*found)->SelectMe();
    currentOver = *found;
}

void PileHandler::SelectNew(PileUpgradeSelector& node) {
    if (currentOver && currentOver != &node) {
        currentOver->myOutline->SetEnabled(false);
        // This must come before currentOver changes, since it resets the hold of the node that
        // currentOver names.
        InterruptCurrent();
    }
    currentOver = &node;
    Outline& outline = *node.myOutline;
    outline.SetEnabled(true);
    outline.offset = {3, 3};
    outline.color = Color::red;
    HideUnlockEffect();
    // The button is only switched on here. For a bought node ShowSelected disables its touch
    // instead.
    if (!node.myPrefs->IsBought()) unlockbutton->SetActive(true);
}

void PileHandler::UnlockCurrent() {
    if (!currentOver || waitsForRelease || isClosing) return;
    currentOver->UnlockMe();
}

void PileHandler::InterruptCurrent() {
    if (unlockEffect->IsEmitting()) unlockEffect->Stop();
    if (currentOver) currentOver->InterruptUnlockMe();
}

void PileHandler::PlaceUnlockEffect(const PileUpgradeSelector& node) const {
    // The menu lies on the screen, and so does the effect: a node's position is already where it shows.
    unlockEffect->Object().SetPosition(node.Position());
}

// The node's UnlockMe switches the object on again at the next hold.
void PileHandler::HideUnlockEffect() const {
    unlockEffect->Stop();
    unlockEffect->Clear();
    unlockEffect->Object().SetActive(false);
}

void PileHandler::SlideTo(const PileUpgradeSelector& node) {
    // Two slides at once would both write the panel's offset on each frame.
    slide.Stop();
    // A node at (200, -50) needs the panel at (-200, 50), where the two offsets cancel out.
    slide = Start(Slide(-node.Get<Box>()->Offset()));
}

Sequence PileHandler::Slide(Vec2 target) {
    // Starting from where the panel is now lets a slide that was cut short go on without a jump.
    const Vec2 from = movableFolder->Offset();
    for (float elapsed = 0; elapsed < slideSeconds; elapsed += Time::UnscaledDelta()) {
        movableFolder->SetOffset(Lerp(from, target, elapsed / slideSeconds));
        co_await NextFrame();
    }
    // The loop ends without drawing a share of 1, so the exact target is set here.
    movableFolder->SetOffset(target);
}
