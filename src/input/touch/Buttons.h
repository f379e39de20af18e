#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The set of on-screen controls. It swaps the move buttons for the joystick as the options say, knows which
/// talk button the layout in use shows, and lets the hub hide the whole set.
class Buttons final : public Component {
public:
    static inline Ref<Buttons> instance;

    Ref<SceneObject> buttons;  // all the controls
    Ref<SceneObject> speakButton;
    std::vector<Ref<SceneObject>> speaksButton;  // one for each layout
    bool hidingButtons = false;
    Ref<SceneObject> joystick;
    Ref<SceneObject> buttonsSX;  // the move buttons on the left
    Ref<SceneObject> buttonDX;   // and on the right

    static void Describe(Schema<Buttons>& schema);

    void EnableButtons(bool show);

    /// Null-safe for scenes and platforms without the controls.
    static void ShowAll(bool show);
    static void ShowSpeakButton(bool show);

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    void FollowJoystickSetting() const;
    void PickSpeakButton();
};
