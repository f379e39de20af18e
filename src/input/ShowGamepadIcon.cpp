#include "input/ShowGamepadIcon.h"

#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"

void ShowGamepadIcon::Describe(Schema<ShowGamepadIcon>& schema) {
    schema.Field("button", &ShowGamepadIcon::button);
    schema.Field("Renderer", &ShowGamepadIcon::Renderer);
    schema.Field("Image", &ShowGamepadIcon::Image);
    schema.Field("textOnPC", &ShowGamepadIcon::textOnPC);
    schema.Field("keyCap", &ShowGamepadIcon::keyCap);
    schema.Field("checkIfEnabled", &ShowGamepadIcon::checkIfEnabled);
    schema.Field("onPressCustom", &ShowGamepadIcon::onPressCustom);
    schema.Field("onPressContinueCustom", &ShowGamepadIcon::onPressContinueCustom);
    schema.Field("onUpCustom", &ShowGamepadIcon::onUpCustom);
}

void ShowGamepadIcon::OnEnable() {
    wasPressed = false;
    if (InputManager::Instance) Show(*InputManager::Instance);
}

void ShowGamepadIcon::OnFrame() {
    if (!InputManager::Instance) return;
    Show(*InputManager::Instance);
    // The press that a rebinding waits for is the rebinding's alone, and one made in a menu that lies over
    // this prompt's screen is that menu's.
    if (InputManager::Instance->remapping) return;
    if (GamepadListSelector::IsUnderTopMenu(Object())) return LetGo();
    Answer(*InputManager::Instance);
}

void ShowGamepadIcon::Show(const InputManager& input) const {
    const bool isBlank =
        checkIfEnabled && !(checkIfEnabled->IsEnabled() && checkIfEnabled->Object().IsActive());
    const bool showsKey = !isBlank && !input.isUsingGamepad && !Application::IsMobile();
    const Sprite* icon = input.ShowIcon(button);
    if (Renderer) Renderer->sprite = icon;
    ShowIcon(isBlank ? nullptr : icon);
    ShowKey(showsKey ? input.ShowIconText(button) : "");
    // A long key name shrinks into the cap instead of spilling out of it.
    if (showsKey && textOnPC) textOnPC->bestFit = true;
}

/// A shown icon is drawn as it is, whatever tint the prompt was laid out with.
void ShowGamepadIcon::ShowIcon(const Sprite* icon) const {
    if (!Image) return;
    Image->sprite = icon;
    Image->SetEnabled(icon != nullptr);
    if (icon) Image->color = Color::white;
}

void ShowGamepadIcon::ShowKey(std::string_view name) const {
    if (textOnPC) textOnPC->text = name;
    if (keyCap) keyCap->SetActive(!name.empty());
}

/// A hold that a menu cuts short ends as a release would.
void ShowGamepadIcon::LetGo() {
    if (std::exchange(wasPressed, false)) onUpCustom.Invoke();
}

void ShowGamepadIcon::Answer(const InputManager& input) {
    if (input.CheckKeyDown(button)) onPressCustom.Invoke();
    if (input.CheckKeyHold(button)) {
        wasPressed = true;
        onPressContinueCustom.Invoke();
    }
    if (wasPressed && input.CheckKeyUp(button)) {
        wasPressed = false;
        onUpCustom.Invoke();
    }
}
