/*
 * Passes pointer events on to the `function` and `release` lists, whose entries can call the
 * setters here. The setters write flags on the player and the gun that stay set until the opposite
 * setter runs, so each press needs its release. `isPointerDown` remembers a press for the picture,
 * and lets OnPointerExit and OnDisable end a hold that is cut short.
 */
#include "input/touch/UIButton.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"

void UIButton::Describe(Schema<UIButton>& schema) {
    schema.Field("button", &UIButton::button);
    schema.Field("buttonRelease", &UIButton::buttonRelease);
    schema.Field("buttonPressed", &UIButton::buttonPressed);
    schema.Field("function", &UIButton::function);
    schema.Field("release", &UIButton::release);
    schema.Field("buttonType", &UIButton::buttonType);
    schema.Field("changeSprite", &UIButton::changeSprite);
    schema.Field("useTheTouch", &UIButton::useTheTouch);
    schema.Method("Touch", &UIButton::Touch);
    schema.Method("Release", &UIButton::Release);
    schema.Method("Move", &UIButton::Move);
    schema.Method("Shoot", &UIButton::Shoot);
    schema.Method("StopShoot", &UIButton::StopShoot);
    schema.Method("Jump", &UIButton::Jump);
    schema.Method("StopJump", &UIButton::StopJump);
    schema.Method("PressAbility", &UIButton::PressAbility);
    schema.Method("ReleaseAbility", &UIButton::ReleaseAbility);
}

// The direction stays in force until another call replaces it; Move(0) stops the player.
void UIButton::Move(float direction) {
    if (Player* player = Player::instance.Get()) player->buttonDirection = direction;
}

void UIButton::Shoot() {
    if (Weapon* gun = Weapon::instance.Get()) gun->shootButtonPressed = true;
}

void UIButton::StopShoot() {
    if (Weapon* gun = Weapon::instance.Get()) gun->shootButtonPressed = false;
}

void UIButton::Jump() {
    if (Player* player = Player::instance.Get()) player->jumpDown = true;
}

void UIButton::StopJump() {
    if (Player* player = Player::instance.Get()) player->jumpDown = false;
}

void UIButton::PressAbility() {
    if (Player* player = Player::instance.Get()) player->abilityDown = true;
}

void UIButton::ReleaseAbility() {
    if (Player* player = Player::instance.Get()) player->abilityDown = false;
}

void UIButton::OnFrame() {
    if (!changeSprite || !button) return;
    const Sprite* shown = isPointerDown ? buttonPressed : buttonRelease;
    // A state without a sprite of its own leaves the picture as it was.
    if (shown) button->sprite = shown;
}

// Hiding the controls never leaves the player running or jumping.
void UIButton::OnDisable() {
    // Reads and clears in one step, so a button that was not held releases nothing when it is
    // hidden.
    if (!std::exchange(isPointerDown, false)) return;
    // Clears the flag by type as well, so the hold ends even if the `release` list does not call
    // the matching setter.
    ClearFlagOfType();
    release.Invoke();
}

void UIButton::OnPointerDown(const PointerEvent&) {
    // Set even when `useTheTouch` is off: the picture still follows the finger, though `function`
    // is not called.
    isPointerDown = true;
    if (useTheTouch) function.Invoke();
}

void UIButton::OnPointerClick(const PointerEvent&) {
    if (useTheTouch) function.Invoke();
}

void UIButton::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    // Runs without asking whether the press was already ended by a slide off the button. The
    // stopping setters write fixed values, so repeating them changes nothing.
    release.Invoke();
}

// A finger that slides off lets go.
void UIButton::OnPointerExit(const PointerEvent&) {
    // A pointer that merely passes over without pressing must not release, as another button may
    // be holding the same flag.
    if (!std::exchange(isPointerDown, false)) return;
    release.Invoke();
}

void UIButton::ClearFlagOfType() {
    switch (buttonType) {
        case ButtonType::Right:
        // Both directions share one value on the player, so 0 ends either.
        case ButtonType::Left: Move(0); break;
        case ButtonType::Jump: StopJump(); break;
        case ButtonType::Shoot: StopShoot(); break;
        case ButtonType::Ability: ReleaseAbility(); break;
    }
}
