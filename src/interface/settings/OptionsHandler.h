#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Label;
struct Sprite;

/// The player's options: both volumes, the touch layout and where its two button groups sit. One lives from
/// the title on, through every scene load, and each change is saved at once.
class OptionsHandler final : public Component {
public:
    enum class TouchLayouts { Standard, Split, FloatingStick };

    static inline Ref<OptionsHandler> instance;

    int movementKeyOffset = 0;
    int actionKeyOffset = 0;
    int movementKeyOffsetY = 0;
    int actionKeyOffsetY = 0;
    float musicVolume = 1;
    float sfxVolume = 1;
    int useJoystick = 0;

    Ref<Label> music;
    Ref<Label> sound;
    Ref<Label> hor;
    Ref<Label> verm;
    Ref<Label> horY;
    Ref<Label> verY;
    Ref<Image> joystickChecker;
    const Sprite* check = nullptr;
    const Sprite* uncheck = nullptr;
    Ref<Label> layoutVisual;
    Ref<Label> layoutDescription;
    Ref<SceneObject> standardLayout;
    Ref<SceneObject> splitLayout;
    Ref<SceneObject> joystickLayout;
    std::vector<TouchLayouts> allLayouts{TouchLayouts::Standard, TouchLayouts::Split,
                                         TouchLayouts::FloatingStick};
    int currentLayout = 0;  // into allLayouts

    static void Describe(Schema<OptionsHandler>& schema);

    void IncreaseMusic(int i);
    void IncreaseSound(int i);
    void IncreaseOffsetXMovement(int i);
    void IncreaseOffsetYMovement(int i);
    void IncreaseOffsetXAction(int i);
    void IncreaseOffsetYAction(int i);
    void SwapLayout(int add_);
    void SetJoystick();
    void CloseObject(Ref<SceneObject> obj);

    void SaveOptions();
    void LoadOptions();
    void UpdateTexts();

    TouchLayouts Layout() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ApplyLayout();
};
