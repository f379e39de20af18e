#pragma once

#include <tuple>

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

class Camera;

/// Sorts the scene's drawables and has them paint a frame into a `DrawList`. It knows nothing of GL.
class FrameBuilder {
public:
    explicit FrameBuilder(SpriteTextures& sprites) : list(sprites) {}

    void Build(float renderScale);
    const DrawList& Frame() const { return list; }

private:
    /// A drawable and its place from back to front.
    struct Entry {
        std::tuple<SortingLayer, int, int, int> order;
        Drawable* drawable;
    };

    /// A texture to draw into, or with none, the window.
    struct Target {
        Texture* texture;
        Resolution size;
    };

    void CollectDrawables();
    void PaintWorld(const Camera* camera, Target target);
    void PaintScreen(Target target);
    void PaintDrawables(Surface surface, LayerMask layers);
    void Stretch(const Texture& source, Target target);
    DrawList::Pass& BeginPass(Target target, Surface surface, const Rect& view);

    DrawList list;
    std::vector<Entry> entries;
    Texture smallWorld;  // the world at the render scale
    Texture smallFrame;  // everything at the chosen resolution
};
