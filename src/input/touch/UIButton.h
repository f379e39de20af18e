#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Pointer.h"

class Image;
struct Sprite;

/// One on-screen button. Its event lists call the setters below, which write the touch flags of the player
/// and the gun.
class UIButton final : public Component, public PointerListener {
public:
    enum class ButtonType { Right, Left, Jump, Shoot, Ability };

    Ref<Image> button;
    const Sprite* buttonRelease = nullptr;
    const Sprite* buttonPressed = nullptr;
    EventList function;  // pressed, and again when let go over it
    EventList release;
    ButtonType buttonType = ButtonType::Right;
    bool isPointerDown = false;
    bool changeSprite = true;
    bool useTheTouch = true;

    static void Describe(Schema<UIButton>& schema);

    void Touch() { function.Invoke(); }
    void Release() { release.Invoke(); }

    // Each does nothing without a player or a gun.
    void Move(float direction);
    void Shoot();
    void StopShoot();
    void Jump();
    void StopJump();
    void PressAbility();
    void ReleaseAbility();

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void ClearFlagOfType();
};
