/*
 * Runs the route map: it keeps track of where the run stands, moves the selection among the open
 * nodes, and confirms the choice that decides the next level's kind. `Unfold` prepares the view
 * with input shut off, `ForceSelect` picks a first node and opens input, and `SelectCurrent`
 * confirms and closes the menu. `current` is empty between choices, while `currentOver` stays on
 * the last node, from which the next choice continues. The nodes hold their own state and draw
 * themselves from it.
 */
#include "core/route/MapHandler.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "items/upgrades/MutationHandler.h"

namespace {

constexpr float inputCooldown = 0.2f;  // real seconds
constexpr float slideSeconds = 0.25f;

}  // namespace

void MapHandler::Describe(Schema<MapHandler>& schema) {
    schema.Field("folder", &MapHandler::folder).Required();
    schema.Field("allSelectors", &MapHandler::allSelectors).Required();
    schema.Field("firstSelect", &MapHandler::firstSelect).Required();
    schema.Field("line", &MapHandler::line).Required();
    schema.Field("redFlash", &MapHandler::redFlash).Required();
    schema.Field("treasure", &MapHandler::treasure).Required();
    schema.Field("normalText", &MapHandler::normalText);
    schema.Field("gemText", &MapHandler::gemText);
    schema.Field("enemiesText", &MapHandler::enemiesText);
    schema.Field("treasureText", &MapHandler::treasureText);
    schema.Field("descriptionText", &MapHandler::descriptionText).Required();
    schema.Field("selectButton", &MapHandler::selectButton).Required();
    schema.Method("SelectCurrent", &MapHandler::SelectCurrent);
    schema.Check([](const MapHandler& map, Problems& problems) {
        problems.Unless(!map.firstSelect || !map.firstSelect->connectedToNext.empty(),
                        "firstSelect must lead somewhere");
    });
}

void MapHandler::OnCreate() {
    // The nodes reach the map through `instance` while they prepare, so it must be set first. All
    // of them are prepared before the reset, which places them around the positions noted there.
    instance = this;
    for (const Ref<MapSelector>& node : allSelectors) node->Prepare();
    ResetMapSelectors();
}

void MapHandler::ResetMapSelectors() {
    slide.Stop();
    folder->SetOffset({});
    for (const Ref<MapSelector>& node : allSelectors) node->Reset();
    current = nullptr;
    currentOver = firstSelect;
}

void MapHandler::Unfold() {
    // A node that leads nowhere is the end of the map. Resetting puts the run back on
    // `firstSelect`, which must have a way on, so `ForceSelect` finds one.
    if (currentOver->connectedToNext.empty()) ResetMapSelectors();
    selectButton->SetActive(false);
    descriptionText->text = normalText;
}

void MapHandler::ForceSelect() {
    // The result is used unchecked: the nodes' own schema check demands one onward node that is
    // never hidden.
    const auto& next = currentOver->connectedToNext;
    (*std::ranges::find_if(next, [](const auto& node) { return !node->isNull; }))->SelectMe(true);
    // Only after the selection, since an active button is what lets `TakesInput` accept the
    // player's moves.
    selectButton->SetActive(true);
    inputTimer = 0;
}

bool MapHandler::TakesInput() const {
    return selectButton->IsActive() && !MutationHandler::instance->playingCloseAnimation &&
           !GamepadListSelector::IsUnderTopMenu(Object());
}

void MapHandler::OnFrame() {
    if (!TakesInput()) return;
    if (InputManager::Instance->CheckKeyDown(GameAction::Jump)) return SelectCurrent();
    ReadMoves();
}

void MapHandler::ReadMoves() {
    // It counts on below zero while nothing is held, so a fresh press acts at once and a held one
    // repeats every 0.2 seconds.
    inputTimer -= Time::UnscaledDelta();
    const bool left = InputManager::Instance->CheckMenuKeyHold(GameAction::MoveLeft);
    const bool right = InputManager::Instance->CheckMenuKeyHold(GameAction::MoveRight);
    if (inputTimer > 0 || !(left || right)) return;
    // Rows are listed from right to left, so left goes up the list. Left also wins when both are
    // held.
    AdvanceSelection(left ? 1 : -1);
    inputTimer = inputCooldown;
}

void MapHandler::AdvanceSelection(int step) {
    const int count = static_cast<int>(allSelectors.size());
    for (int tries = 0, index = currentSelected; tries < count; ++tries) {
        // Adding `count` keeps the index from going negative: with 6 nodes, a step of -1 from 0
        // gives 5. After `count` tries the search is back where it began, so it ends even if no
        // node is open.
        index = (index + step + count) % count;
        if (allSelectors[index]->CanBeSelected()) return allSelectors[index]->SelectMe(false);
    }
}

void MapHandler::Select(MapSelector& node) {
    current = currentOver = &node;
    // `AdvanceSelection` goes on from this index, also after a node was selected without it.
    currentSelected = static_cast<int>(std::ranges::find(allSelectors, current) - allSelectors.begin());
    PlaySfx(PlaySoundGlobal::instance->select);
    ShowDescription();
    slide.Stop();
    // The folder moves opposite to the node: one at (120, 300) needs an offset of (-120, -300).
    // Any earlier slide is stopped first, or both would set the offset.
    slide = Start(SlideTo(-node.Place()));
}

void MapHandler::ShowDescription() const {
    // The roll's extra outcome matches no case and leaves the text as it was.
    switch (currentOver->mapType) {
        case MapType::Normal: descriptionText->text = normalText; break;
        case MapType::gem: descriptionText->text = gemText; break;
        case MapType::enemies: descriptionText->text = enemiesText; break;
        case MapType::treasure: descriptionText->text = treasureText; break;
    }
}

Sequence MapHandler::SlideTo(Vec2 target) {
    const Vec2 from = folder->Offset();
    for (float elapsed = 0; elapsed < slideSeconds; elapsed += Time::UnscaledDelta()) {
        folder->SetOffset(Lerp(from, target, elapsed / slideSeconds));
        co_await NextFrame();
    }
    folder->SetOffset(target);
}

void MapHandler::SelectCurrent() {
    // Confirming clears `current`, so a second call before a new selection does nothing.
    if (!current) return;
    current->ConfirmSelection();
    currentType = current->mapType;
    current = nullptr;
    MutationHandler::instance->CloseMutationMenu();
}
