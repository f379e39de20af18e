/*
 * Runs a menu's focus once per late frame, but only for the selector at the back of
 * `GameManager::gamepadLists`. Each turn rebuilds the list of elements that can take the focus,
 * lets the pointer move it, and then reads moves and the confirm. The focus is an index into that
 * list, so the list must be current before the index is used. A confirm lasts from press to
 * release, and `pressed` remembers its element in between.
 */
#include "input/GamepadListSelector.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Canvas.h"
#include "input/InputManager.h"
#include "input/TouchDetector.h"

namespace {

constexpr float cooldownOnEnable = 0.5f;  // real seconds
constexpr float rowTolerance = 100;       // canvas units up or down that a sideways move may stray
// About 45 degrees to either side.
constexpr float leastAlignment = 0.7f;    // the cosine of the widest angle that a move may take

bool WasPressed(GameAction action) {
    return InputManager::Instance->CheckMenuKeyDown(action);
}

/// True while there was time left.
bool CountDown(float& seconds) {
    if (seconds <= 0) return false;
    // Unscaled, so waits also run out while scaled time stands still. The call that uses up the
    // last of the time still returns true.
    seconds -= Time::UnscaledDelta();
    return true;
}

bool CanTakeFocus(const Ref<TouchDetector>& element) {
    return element && element->IsEnabled() && element->Object().IsActive() && !element->skipFromGamepadList;
}

}  // namespace

void GamepadListSelector::Describe(Schema<GamepadListSelector>& schema) {
    schema.Field("useManualList", &GamepadListSelector::useManualList);
    schema.Field("manualList", &GamepadListSelector::manualList);
    schema.Field("visualizer", &GamepadListSelector::visualizer);
    schema.Field("addMeOnListOnEnable", &GamepadListSelector::addMeOnListOnEnable);
    schema.Field("checkObjectIsActive", &GamepadListSelector::checkObjectIsActive);
    schema.Field("alwaysCurrent", &GamepadListSelector::alwaysCurrent);
    schema.Field("useLeftAndRightAsIncremental", &GamepadListSelector::useLeftAndRightAsIncremental);
    schema.Field("useBias", &GamepadListSelector::useBias);
    schema.Field("onlyVertical", &GamepadListSelector::onlyVertical);
    schema.Field("onlyHorizontal", &GamepadListSelector::onlyHorizontal);
    schema.Field("inputDelaymax", &GamepadListSelector::inputDelaymax);
    schema.Field("cooldownOnBecomingCurrent", &GamepadListSelector::cooldownOnBecomingCurrent);
}

void GamepadListSelector::Push() {
    // Taking it off first moves a selector that is already listed to the top instead of listing it
    // twice.
    Remove();
    if (GameManager::instance) GameManager::instance->gamepadLists.emplace_back(this);
}

void GamepadListSelector::Remove() {
    if (GameManager::instance)
        std::erase(GameManager::instance->gamepadLists, Ref<GamepadListSelector>(this));
}

bool GamepadListSelector::IsUnderTopMenu(const SceneObject& object) {
    const GameManager* game = GameManager::instance.Get();
    const GamepadListSelector* top =
        game && !game->gamepadLists.empty() ? game->gamepadLists.back().Get() : nullptr;
    const Canvas* menu = top ? top->Object().GetInParents<Canvas>() : nullptr;
    const Canvas* screen = object.GetInParents<Canvas>();
    // Strictly above: an object on the top menu's own canvas, or on one with an equal order, is
    // not under it.
    return menu && screen && menu->sortingOrder > screen->sortingOrder;
}

TouchDetector* GamepadListSelector::Focused() const {
    const bool exists = currentObject >= 0 && currentObject < std::ssize(allTouchableObjects_Enabled);
    return exists ? allTouchableObjects_Enabled[currentObject].Get() : nullptr;
}

void GamepadListSelector::OnEnable() {
    if (addMeOnListOnEnable) Push();
    // `TakeTurn` replaces this wait with `cooldownOnBecomingCurrent` if `current` was false before
    // the menu reaches the top.
    becameCurrentCooldown = cooldownOnEnable;
    CollectElements();
    Focus(0);
}

void GamepadListSelector::OnDisable() {
    if (addMeOnListOnEnable) Remove();
    LetGo();
}

void GamepadListSelector::OnLateFrame() {
    // `TakeTurn` comes last, so during remapping `current` and a confirm under way stay as they
    // were.
    if (!InputManager::Instance || InputManager::Instance->remapping || !TakeTurn()) return;
    CollectElements();
    // The steps below use `Focused()` without a check, so an empty menu must stop here.
    if (!Focused()) return;
    // Placed before the cooldown, so the pointer can move the focus even while buttons are
    // ignored.
    FollowPointer();
    if (CountDown(becameCurrentCooldown)) return;
    if (!alwaysCurrent && checkObjectIsActive && !checkObjectIsActive->IsActiveSelf()) return;
    // The delay holds back moves only; a confirm is read on every frame that gets this far.
    if (!CountDown(inputDelay)) ReadMoves();
    ReadConfirm();
}

/// False while another menu lies on top.
bool GamepadListSelector::TakeTurn() {
    const GameManager* game = GameManager::instance.Get();
    const bool wasCurrent = current;
    current = game && !game->gamepadLists.empty() && game->gamepadLists.back().Get() == this;
    // Otherwise the element would stay pressed down under the new menu.
    if (!current) LetGo();
    // Only the change starts the wait; setting it on every frame would never let it run out.
    if (current && !wasCurrent) becameCurrentCooldown = cooldownOnBecomingCurrent;
    return current;
}

void GamepadListSelector::CollectElements() {
    allTouchableObjects.clear();
    if (useManualList) {
        allTouchableObjects = manualList;
    } else {
        CollectBelow(Object());
    }
    allTouchableObjects_Enabled.clear();
    std::ranges::copy_if(allTouchableObjects, std::back_inserter(allTouchableObjects_Enabled), CanTakeFocus);
    // An index still in range is kept; one past the end of a shorter list returns to the first
    // element.
    if (!Focused()) currentObject = 0;
}

void GamepadListSelector::CollectBelow(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        // A child with its own selector is left out with everything below it, since that selector
        // collects those elements itself.
        if (child->Get<GamepadListSelector>()) continue;
        if (TouchDetector* element = child->Get<TouchDetector>()) allTouchableObjects.emplace_back(element);
        // Depth first, parents before their children: this is the order in which moves step
        // through the list.
        CollectBelow(*child);
    }
}

void GamepadListSelector::Focus(int index) {
    currentObject = index;
    if (const TouchDetector* element = Focused()) ManageVisualizer(*element);
}

void GamepadListSelector::ManageVisualizer(const TouchDetector& element) const {
    for (const Ref<TouchDetector>& other : allTouchableObjects_Enabled)
        other->ShowMarker(other.Get() == &element);
    if (!visualizer) return;
    if (!element.personalVisualizer) visualizer->SetPosition(element.Position());
    // An element with its own marker hides the shared one.
    visualizer->SetActive(!element.personalVisualizer);
}

/// The pointer and the focus share one marker, so the focus goes where the pointer brings it, and keeps it
/// when the pointer leaves.
void GamepadListSelector::FollowPointer() {
    const auto& elements = allTouchableObjects_Enabled;
    const auto found = std::ranges::find_if(
        elements, [](const auto& element) { return element->useVisualizer && element->clickable; });
    const Ref<TouchDetector> before = std::exchange(hovered, found != elements.end() ? *found : nullptr);
    // Only a change of hovered element counts. Without this, a resting pointer would pull the
    // focus back after every move by keys.
    if (hovered == before) return;
    // When the pointer leaves, focusing the same index again restores its marker.
    Focus(hovered ? static_cast<int>(found - elements.begin()) : currentObject);
}

void GamepadListSelector::ReadMoves() {
    const bool left = WasPressed(GameAction::MoveLeft);
    const bool right = WasPressed(GameAction::MoveRight);
    if (useLeftAndRightAsIncremental) {
        if (right) Focused()->rightIncrementalComeBack.Invoke();
        if (left) Focused()->leftIncrementalComeBack.Invoke();
    }
    if (WasPressed(GameAction::MoveDown)) {
        Log::Info("muovi in giù???");
        Move({0, -1});
    } else if (WasPressed(GameAction::MoveUp)) {
        Move({0, 1});
    }
    // Left wins if both are pressed.
    if (!useLeftAndRightAsIncremental && (left || right)) Move({left ? -1.0f : 1.0f, 0});
}

void GamepadListSelector::Move(Vec2 direction) {
    inputDelay = inputDelaymax;
    const bool isHorizontal = direction.x != 0;
    const int count = static_cast<int>(allTouchableObjects_Enabled.size());
    const int step = direction.x > 0 || direction.y < 0 ? 1 : -1;
    // Adding `count` keeps the sum from going negative: with 5 elements, a step back from 0 gives
    // (0 - 1 + 5) % 5 = 4. `count` is above 0 because an empty menu never reads moves.
    const int nextInList = (currentObject + step + count) % count;
    if (useBias) {
        // With nothing in that direction, the move falls back to the list and wraps around.
        Focus(FindClosestByDirection(direction, currentObject, isHorizontal).value_or(nextInList));
    } else if (isHorizontal ? onlyHorizontal : onlyVertical) {
        Focus(nextInList);
    }
}

std::optional<int> GamepadListSelector::FindClosestByDirection(Vec2 direction, int fromIndex,
                                                               bool isHorizontal) const {
    const auto& elements = allTouchableObjects_Enabled;
    std::optional<int> best;
    float bestScore = 0;
    for (int index = 0; index < std::ssize(elements); ++index) {
        const Vec2 way = elements[index]->Position() - elements[fromIndex]->Position();
        const float alignment = Dot(direction, way.Normalized());
        // The row limit applies to sideways moves only: an element 300 across and 110 up is well
        // aligned, at 0.94, but is still passed over.
        if (alignment <= leastAlignment || (isHorizontal && std::abs(way.y) > rowTolerance)) continue;
        // Favours near elements over straight ones. Moving right, one at (200, 50) scores 0.970 /
        // 206 = 0.0047, and one at (100, 90) scores 0.743 / 135 = 0.0055 and wins.
        const float score = alignment / way.Length();
        if (score <= bestScore) continue;
        best = index;
        bestScore = score;
    }
    return best;
}

void GamepadListSelector::ReadConfirm() {
    if (WasPressed(GameAction::Reload)) return;  // the menu's own way out
    if (WasPressed(GameAction::Jump)) {
        // Ends an earlier confirm whose release was not seen, before `pressed` is overwritten.
        LetGo();
        pressed = Focused();
        pressed->Press();
    } else if (pressed && InputManager::Instance->CheckKeyUp(GameAction::Jump)) {
        // Requires `pressed`, so a release does nothing here when the press was made in another
        // menu.
        LetGo();
        Focused()->endCallback.Invoke();
    }
}

void GamepadListSelector::LetGo() {
    if (pressed) pressed->TurnoffPointedDown();
    pressed = nullptr;
}
