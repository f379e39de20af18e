/*
 * Describes a family's button pictures to the content schema and looks them up by a linear search.
 */
#include "input/GamepadIconSet.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"

void GamepadIconSet::GamepadIcon::Describe(Schema<GamepadIcon>& schema) {
    schema.Field("button", &GamepadIcon::button);
    schema.Field("icon", &GamepadIcon::icon).Required();
}

void GamepadIconSet::Describe(Schema<GamepadIconSet>& schema) {
    schema.Field("gamepadType", &GamepadIconSet::gamepadType);
    schema.Field("icons", &GamepadIconSet::icons).Required();
}

const Sprite* GamepadIconSet::GetIcon(GamepadButton button) const {
    // The first entry wins when a button is listed twice, so the order in content matters.
    const auto found = std::ranges::find(icons, button, &GamepadIcon::button);
    return found != icons.end() ? found->icon : nullptr;
}
