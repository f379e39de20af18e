/*
 * Keeps the boxes below a canvas laid out and draws them. `LayOut` chooses between laying out
 * everything and catching up with changes, depending on whether the canvas area is still the one
 * last used. `Draw` walks the tree from parent to child and hands down pose, opacity and clip by
 * value, so that nothing set for one branch reaches its siblings.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Box.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"

namespace {

Vec2 ScreenSize() {
    return Screen::Size().ToVec2();
}

float UnitsPerScreenPixel() {
    return canvasHeight / ScreenSize().y;
}

/// What an object hands down to its children while they are drawn.
struct Inherited {
    Pose pose;
    float opacity = 1;
    std::optional<Rect> clip;
    bool snaps = false;
};

/// Of `area` once it is placed, within `outer`.
Rect CroppedBounds(const Rect& area, const Pose& pose, const std::optional<Rect>& outer) {
    const Rect bounds = BoundsOf(area, pose);
    // Pulls both corners into `outer`. Without overlap they meet at its edge: bounds from 12 to 20
    // within 0 to 10 become 10 to 10, which has no width.
    return outer ? Rect{outer->ClosestPoint(bounds.min), outer->ClosestPoint(bounds.max)} : bounds;
}

/// Moved so that the top left of `area` lies between pixels of the target, which keeps thin lines sharp.
Pose Snapped(Pose pose, const Rect& area, const Painter& painter) {
    const Vec2 corner = (pose.Apply({area.min.x, area.max.y}) - painter.View().min) / painter.PixelSize();
    // A corner at 10.3 pixels moves the pose back by 0.3 of a pixel. Size and rotation stay as
    // they are.
    pose.position += (Vec2{std::round(corner.x), std::round(corner.y)} - corner) * painter.PixelSize();
    return pose;
}

void PaintGraphics(Painter& painter, const Box& box, const Inherited& state) {
    const Pose pose = state.snaps ? Snapped(state.pose, box.Area(), painter) : state.pose;
    const Outline* outline = Running(box.Get<Outline>());
    for (const auto& component : box.Object().Components()) {
        auto* graphic = Running(AsGraphic(*component));
        if (!graphic || graphic->color.a <= 0) continue;
        painter.SetClip(state.clip);
        Brush brush(painter, pose, state.opacity * graphic->color.a);
        if (outline) outline->Paint(painter, brush, *graphic, box.Area());
        // Must follow the outline, which sets a material of its own.
        painter.SetMaterial(graphic->material, &graphic->parameters);
        graphic->Paint(brush, box.Area());
    }
}

void PaintTree(Painter& painter, const SceneObject& object, Inherited state) {
    // Groups multiply: 0.5 within 0.5 shows at 0.25. At 0 the whole subtree is skipped.
    if (const FadeGroup* group = Running(object.Get<FadeGroup>())) state.opacity *= Clamp01(group->alpha);
    if (state.opacity <= 0) return;

    if (const Box* box = object.Get<Box>()) {
        PaintGraphics(painter, *box, state);
        // Set after the box's own graphics are painted, so cropping affects only what lies below
        // it.
        if (box->crops) state.clip = CroppedBounds(box->Area(), state.pose, state.clip);
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        Inherited below = state;
        below.pose = state.pose.Place(child->LocalPose());
        PaintTree(painter, *child, below);
    }
}

}  // namespace

Canvas::Canvas() {
    surface = Surface::Screen;
    sortingLayer = SortingLayer::Interface;
}

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("surface", &Canvas::surface);
    schema.Field("sortingLayer", &Canvas::sortingLayer);
    schema.Field("sortingOrder", &Canvas::sortingOrder);
    schema.Check([](const Canvas& canvas, Problems& problems) {
        problems.Unless(!canvas.Get<Box>(), "its boxes belong on its children");
    });
}

Rect Canvas::Area() const {
    // Without any room, stretching boxes below fall back to fitting their content.
    if (surface == Surface::World) return {};
    return Rect::Around({}, {ScreenSize().x * canvasHeight / ScreenSize().y, canvasHeight});
}

Vec2 Canvas::FromScreen(Vec2 point) {
    return (point - ScreenSize() / 2) * UnitsPerScreenPixel();
}

Vec2 Canvas::ToScreen(Vec2 position) {
    return position / UnitsPerScreenPixel() + ScreenSize() / 2;
}

void Canvas::LayOut() {
    const Rect area = Area();
    // The first call finds no stored area, and neither does one after `LayOutAllNext`, so both lay
    // out every box.
    if (std::exchange(laidOutArea, area) == area) {
        Box::CatchUpChildren(Object(), area, false);
    } else {
        // Hidden menus are kept in place too, for code that looks at them as they open.
        Box::LayOutChildren(Object(), area, Inactive::Include);
    }
}

void Canvas::Draw(Painter& painter) {
    Pose pose = Object().DrawnPose();
    // One canvas pixel is `canvasUnitsPerPixel` units long, and must end up 1 / `pixelsPerUnit`
    // long in the world.
    if (surface == Surface::World) pose.scale *= 1 / (pixelsPerUnit * canvasUnitsPerPixel);
    PaintTree(painter, Object(), {.pose = pose, .snaps = surface == Surface::Screen});
}
