/*
 * Turns the running drawables into the passes of one frame. Build collects and sorts them once,
 * then paints the texture cameras, the main camera's world and the screen surface, in that order.
 * Smaller textures can stand in for the window and are stretched up afterwards. Each pass starts
 * in BeginPass and takes its place in the list from the order of these calls.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Painter.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace {

Resolution Scaled(Resolution size, float scale) {
    const Vec2 scaled = size.ToVec2() * scale;
    // Keeps at least one pixel a side: 3 by 2 at a scale of 0.1 would round to nothing, and
    // becomes 1 by 1.
    return {std::max(1, RoundToInt(scaled.x)), std::max(1, RoundToInt(scaled.y))};
}

Rect CanvasView() {
    const Vec2 window = Screen::Size().ToVec2();
    return Rect::Around({}, {canvasHeight * window.x / window.y, canvasHeight});
}

/// A view that moves by whole pixels draws still things the same way in every frame, so they do not shimmer.
Rect SnapToPixels(const Rect& view, Resolution size) {
    // A step is one pixel of the target in world units: 11 units over 1080 pixels make steps of
    // about 0.01. Only the centre is rounded, so the zoom is untouched.
    return Rect::Around(RoundToSteps(view.Centre(), view.Size().y / static_cast<float>(size.height)),
                        view.Size());
}

ColorMatrix CurrentGrading() {
    for (const ColorGrading& grading : FindAll<ColorGrading>()) {
        if (grading.IsRunning()) return grading.Matrix();
    }
    return {};
}

}  // namespace

void FrameBuilder::Build(float renderScale) {
    list.Clear();
    CollectDrawables();

    // These passes go first, so that later ones can show the cameras' pictures from this same
    // frame.
    for (Camera& camera : FindAll<Camera>()) {
        if (camera.IsRunning() && camera.DrawsToTexture()) {
            PaintWorld(&camera, {&camera.target, {camera.textureSize[0], camera.textureSize[1]}});
        }
    }

    // At full size, as is usual, all three are the window and nothing is stretched.
    const Target window{nullptr, Screen::Size()};
    const Target frame =
        Screen::DrawingSize() == window.size ? window : Target{&smallFrame, Screen::DrawingSize()};
    // With a window of 1920 by 1080, a drawing size of 1280 by 720 and a renderScale of 0.5, the
    // world is painted at 640 by 360, stretched to 1280 by 720, and stretched again to the window
    // with the interface on it.
    const Target world = renderScale == 1 ? frame : Target{&smallWorld, Scaled(frame.size, renderScale)};
    PaintWorld(Camera::Main(), world);
    // Has to come before PaintScreen, because the stretched picture fills the whole frame and
    // would cover the interface.
    if (world.texture != frame.texture) Stretch(smallWorld, frame);
    PaintScreen(frame);
    if (frame.texture) Stretch(smallFrame, window);
}

void FrameBuilder::CollectDrawables() {
    entries.clear();
    for (const ComponentType* type : AllComponentTypes()) {
        const std::vector<Component*>& components = ComponentsOfType(type);
        // The components in a list share one type, so the first answers for the rest and the
        // static_cast below can rely on it.
        if (components.empty() || !dynamic_cast<Drawable*>(components.front())) continue;
        for (Component* component : components) {
            if (!component->IsRunning()) continue;
            auto& drawable = static_cast<Drawable&>(*component);
            // Compared from left to right. The type index orders different drawables on one
            // object, since the sort does not keep equal entries in place.
            entries.push_back({{drawable.sortingLayer, drawable.sortingOrder,
                                drawable.Object().InstanceNumber(), type->index},
                               &drawable});
        }
    }
    std::ranges::sort(entries, {}, &Entry::order);
}

void FrameBuilder::PaintWorld(const Camera* camera, Target target) {
    if (!camera) {
        BeginPass(target, Surface::World, CanvasView()).background = Color::black;
        return;
    }
    DrawList::Pass& pass = BeginPass(target, Surface::World, SnapToPixels(camera->View(), target.size));
    // Has to be set before the background, which goes through the same grading. Otherwise the pass
    // keeps the identity.
    if (camera->postProcessing) pass.grading = CurrentGrading();
    pass.background = pass.grading.Apply(camera->background);
    // A texture camera keeps its background's opacity, so its picture can have see-through parts.
    if (!camera->DrawsToTexture()) pass.background->a = 1;
    PaintDrawables(Surface::World, camera->layers);
}

void FrameBuilder::PaintScreen(Target target) {
    BeginPass(target, Surface::Screen, CanvasView());
    PaintDrawables(Surface::Screen, LayerMask::All());
}

void FrameBuilder::PaintDrawables(Surface surface, LayerMask layers) {
    Painter painter(list);
    for (const Entry& entry : entries) {
        Drawable& drawable = *entry.drawable;
        if (drawable.surface != surface || !layers.Contains(drawable.Object().layer)) continue;
        painter.SetMaterial(drawable.material, &drawable.parameters);
        // Undoes any clip that the drawable before has left on the shared painter.
        painter.SetClip(std::nullopt);
        drawable.Draw(painter);
    }
}

void FrameBuilder::Stretch(const Texture& source, Target target) {
    // This pass keeps the identity grading, so colours graded in the world pass are not graded
    // twice.
    BeginPass(target, Surface::Screen, CanvasView()).background = Color::black;
    Painter(list).Draw(&source, MakeQuad(CanvasView(), {{}, Picture(&source).Size()}));
}

// The reference points into `list.passes`, and the next BeginPass may move its elements, so finish
// with it first. The texture gets a new bitmap only when its size differs.
DrawList::Pass& FrameBuilder::BeginPass(Target target, Surface surface, const Rect& view) {
    if (target.texture && Picture(target.texture).Size() != target.size.ToVec2()) {
        target.texture->Edit() = Bitmap(target.size.width, target.size.height);
    }
    return list.passes.emplace_back(DrawList::Pass{.target = target.texture,
                                                   .drawsToWindow = !target.texture,
                                                   .size = target.size.ToVec2(),
                                                   .view = view,
                                                   .artPixel = ArtPixel(surface),
                                                   .firstBatch = list.batches.size()});
}
