/*
 * Finds what a finger should touch to get the effect of an action in a menu. It goes from the
 * prompts that show the action up to the touchable element around each, and drops those that are
 * disabled or covered. The stack of open menus settles which of several to take.
 */
#include "playtest/bot/Pointing.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "input/GamepadListSelector.h"
#include "input/ShowGamepadIcon.h"
#include "input/TouchDetector.h"
#include "playtest/bot/Fingers.h"

namespace {

bool IsShowing(const ShowGamepadIcon& prompt) {
    const Image* condition = prompt.checkIfEnabled.Get();
    // A prompt without a condition counts as showing.
    return !condition || (condition->IsEnabled() && condition->Object().IsActive());
}

const TouchDetector* DetectorAbove(const SceneObject& object) {
    // Starts at the object itself, so a prompt may carry its own detector.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const TouchDetector* detector = at->Get<TouchDetector>()) return detector;
    }
    return nullptr;
}

/// A screen laid over a menu leaves that menu's prompts in place, out of a finger's reach.
bool IsUncovered(const SceneObject& element) {
    const SceneObject* catcher = CatcherAt(Canvas::FromScreen(ScreenPlaceOf(element)));
    return catcher && catcher->IsWithin(element);
}

}  // namespace

const SceneObject* ElementAnswering(GameAction action) {
    const auto& menus = GameManager::instance->gamepadLists;
    const GamepadListSelector* top = menus.empty() ? nullptr : menus.back().Get();
    if (action == GameAction::Jump && top) {
        // The focused element is returned at once, without the tests for disabled or covered
        // elements below.
        if (const TouchDetector* focused = top->Focused()) return &focused->Object();
    }
    const SceneObject* found = nullptr;
    for (const ShowGamepadIcon& prompt : FindAll<ShowGamepadIcon>()) {
        if (prompt.button != action || !IsShowing(prompt)) continue;
        const TouchDetector* element = DetectorAbove(prompt.Object());
        if (!element || element->disabled || !IsUncovered(element->Object())) continue;
        // The first match stands until one inside the top menu replaces it; among several in there
        // the last wins.
        if (!found || (top && element->Object().IsWithin(top->Object()))) found = &element->Object();
    }
    return found;
}
