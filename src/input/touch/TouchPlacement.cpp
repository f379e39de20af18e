/*
 * Holds three independent components that place or show touch controls. The offsets and the layout
 * are read from OptionsHandler every frame, so a changed option takes effect while the controls
 * are on screen; without a handler everything stays as it is. The platform is asked just once, on
 * creation.
 */
#include "input/touch/TouchPlacement.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "interface/settings/OptionsHandler.h"

void ButtonOffsetShower::Describe(Schema<ButtonOffsetShower>& schema) {
    schema.Field("left", &ButtonOffsetShower::left).Required();
    schema.Field("right", &ButtonOffsetShower::right).Required();
    schema.Field("baseLeftPos", &ButtonOffsetShower::baseLeftPos);
    schema.Field("baseRightPos", &ButtonOffsetShower::baseRightPos);
}

namespace {

/// However far the options move a group of buttons, all of it stays on the canvas, within a thumb's reach.
Vec2 KeptOnCanvas(const Box& group, Vec2 offset, const Canvas* canvas) {
    if (!canvas) return offset;
    // The room is what the canvas has left beside the group. On a canvas 1000 wide, a group of 200
    // has 800: anchored left it may move from 0 to 800, anchored right from -800 to 0, and in the
    // middle from -400 to 400.
    const Vec2 room = canvas->Area().Size() - group.size;
    const Vec2 corner = group.anchor.Centre();  // 0 at the left or bottom, 1 at the right or top
    const auto keep = [](float value, float corner, float room) {
        // A group larger than the canvas would give a negative room and turn the limits round,
        // which std::clamp does not allow. With 0 the group stays at its anchor.
        room = std::max(room, 0.0f);
        return std::clamp(value, -corner * room, (1 - corner) * room);
    };
    return {keep(offset.x, corner.x, room.x), keep(offset.y, corner.y, room.y)};
}

}  // namespace

void ButtonOffsetShower::OnFrame() {
    const OptionsHandler* options = OptionsHandler::instance.Get();
    if (!options) return;
    const auto offset = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    // The canvas is sought on this component's own object; if there is none, the offsets go
    // unlimited.
    const Canvas* canvas = Object().Get<Canvas>();
    // The offset is built from the base position each time, not from the present one, so it does
    // not add up over the frames.
    left->SetOffset(KeptOnCanvas(
        *left, baseLeftPos + offset(options->movementKeyOffset, options->movementKeyOffsetY), canvas));
    right->SetOffset(KeptOnCanvas(
        *right, baseRightPos + offset(options->actionKeyOffset, options->actionKeyOffsetY), canvas));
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
    // Runs second, so it decides for an object that is in both lists.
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
    // Any layout other than the two named here falls back to the standard parts.
    const auto& chosen = layout == Split ? split : layout == FloatingStick ? floatingStick : standard;
    for (const auto* parts : {&standard, &split, &floatingStick}) {
        for (const Ref<SceneObject>& part : *parts) {
            // Asks whether the part is in the chosen list, not which list is being walked. A part
            // shared by `standard` and `split` thus gets the same answer from both, and no later
            // list hides it again.
            if (part) part->SetActive(std::ranges::find(chosen, part) != chosen.end());
        }
    }
}
