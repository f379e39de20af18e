#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "input/GameAction.h"

class SceneObject;

/// The bot's fingers on a phone. Each action that it holds has a finger of its own on that action's on-screen
/// button, so it can run and jump at once; in the stick layout one finger pulls the stick. Menus it taps
/// where their elements show.
class Fingers {
public:
    using Actions = std::array<bool, enumCount<GameAction>>;

    /// For the coming frame: lands, slides or lifts each finger. `tapped` is an element to tap, `confirms` a
    /// tap anywhere, which is how a dialogue goes on.
    void Send(const Actions& wanted, const SceneObject* tapped, bool confirms);

private:
    void Hold(size_t action, std::optional<Vec2> place);
    void Steer(float direction);
    void Tap(std::optional<Vec2> place);

    std::array<std::optional<Vec2>, enumCount<GameAction>> held{};  // where each action's finger rests
    std::optional<Vec2> stickHome;                                  // where the stick's finger landed
    float stickPull = 0;
    std::optional<Vec2> tapAt;
    int framesTapped = 0;
};

/// The middle of an interface element, in the screen's pixels.
Vec2 ScreenPlaceOf(const SceneObject& element);
