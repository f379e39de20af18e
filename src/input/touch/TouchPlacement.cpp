#include "input/touch/TouchPlacement.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/ui/Box.h"
#include "interface/settings/OptionsHandler.h"

void ButtonOffsetShower::Describe(Schema<ButtonOffsetShower>& schema) {
    schema.Field("left", &ButtonOffsetShower::left).Required();
    schema.Field("right", &ButtonOffsetShower::right).Required();
    schema.Field("baseLeftPos", &ButtonOffsetShower::baseLeftPos);
    schema.Field("baseRightPos", &ButtonOffsetShower::baseRightPos);
}

void ButtonOffsetShower::OnFrame() {
    const OptionsHandler* options = OptionsHandler::instance.Get();
    if (!options) return;
    const auto offset = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    left->SetOffset(baseLeftPos + offset(options->movementKeyOffset, options->movementKeyOffsetY));
    right->SetOffset(baseRightPos + offset(options->actionKeyOffset, options->actionKeyOffsetY));
}

void ButtonShowPlatform::Describe(Schema<ButtonShowPlatform>& schema) {
    schema.Field("mobile", &ButtonShowPlatform::mobile);
    schema.Field("consolePC", &ButtonShowPlatform::consolePC);
}

void ButtonShowPlatform::OnCreate() {
    const bool isMobile = Application::IsMobile();
    for (const Ref<SceneObject>& shown : mobile) {
        if (shown) shown->SetActive(isMobile);
    }
    for (const Ref<SceneObject>& shown : consolePC) {
        if (shown) shown->SetActive(!isMobile);
    }
}

void TouchLayoutShower::Describe(Schema<TouchLayoutShower>& schema) {
    schema.Field("standard", &TouchLayoutShower::standard);
    schema.Field("split", &TouchLayoutShower::split);
    schema.Field("floatingStick", &TouchLayoutShower::floatingStick);
}

void TouchLayoutShower::OnFrame() {
    const OptionsHandler* options = OptionsHandler::instance.Get();
    if (!options) return;
    using enum OptionsHandler::TouchLayouts;
    const OptionsHandler::TouchLayouts layout = options->Layout();
    const auto& chosen = layout == Split ? split : layout == FloatingStick ? floatingStick : standard;
    for (const auto* parts : {&standard, &split, &floatingStick}) {
        for (const Ref<SceneObject>& part : *parts) {
            if (part) part->SetActive(std::ranges::find(chosen, part) != chosen.end());
        }
    }
}
