#pragma once

#include <optional>

#include "engine/scene/Component.h"

class TouchDetector;

/// Moves a focus over a menu's elements by keyboard or gamepad, while that menu is the topmost open one.
class GamepadListSelector final : public Component {
public:
    bool useManualList = false;  // instead of its descendants
    std::vector<Ref<TouchDetector>> manualList;
    Ref<SceneObject> visualizer;  // the marker for elements without their own
    bool addMeOnListOnEnable = false;
    Ref<SceneObject> checkObjectIsActive;       // it rests while this is inactive
    bool alwaysCurrent = false;                 // unless this is set
    bool useLeftAndRightAsIncremental = false;  // they change the focused element's value
    bool useBias = true;                        // moves go by where the elements are
    bool onlyVertical = false;                  // otherwise, the axes that step through the list
    bool onlyHorizontal = false;
    float inputDelaymax = 0.2f;              // real seconds between moves
    float cooldownOnBecomingCurrent = 0.5f;  // real seconds of quiet on coming to the top

    std::vector<Ref<TouchDetector>> allTouchableObjects;
    std::vector<Ref<TouchDetector>> allTouchableObjects_Enabled;  // those that can take the focus
    int currentObject = 0;                                        // among the latter
    bool current = false;                                         // it is the topmost menu

    static void Describe(Schema<GamepadListSelector>& schema);

    /// Puts it on top of `GameManager::gamepadLists`.
    void Push();
    /// Takes it off, wherever it is.
    void Remove();

    /// Null in an empty menu.
    TouchDetector* Focused() const;

    /// True while the topmost open menu is drawn over the screen that holds `object`, as the pause menu may
    /// be over the loadout. That screen then leaves the presses to the menu.
    static bool IsUnderTopMenu(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool TakeTurn();
    void CollectElements();
    void CollectBelow(const SceneObject& parent);
    void Focus(int index);
    void ManageVisualizer(const TouchDetector& element) const;
    void FollowPointer();
    void ReadMoves();
    void Move(Vec2 direction);
    std::optional<int> FindClosestByDirection(Vec2 direction, int fromIndex, bool isHorizontal) const;
    void ReadConfirm();
    void LetGo();

    float inputDelay = 0;
    float becameCurrentCooldown = 0;
    Ref<TouchDetector> pressed;  // where the confirm that is under way began
    Ref<TouchDetector> hovered;
};
