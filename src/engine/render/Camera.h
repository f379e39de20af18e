#pragma once

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// Looks at the world from its object's position, always upright.
class Camera final : public Component {
public:
    float halfHeight = 5.5f;  // world units; lower it to zoom in
    Color background = Color::black;
    LayerMask layers = LayerMask::All();  // of the objects that it sees
    bool postProcessing = true;           // whether `ColorGrading` acts on what it sees
    std::array<int, 2> textureSize{};     // in pixels; when set, it draws into `Target()`, not the window

    static void Describe(Schema<Camera>& schema);

    /// The first running camera that draws to the window, or null.
    static Camera* Main();

    /// The part of the world that it sees. This and the conversions need no display.
    Rect View() const;
    /// Screen points are in the window's pixels, from its bottom-left corner.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    bool DrawsToTexture() const { return textureSize[0] > 0 && textureSize[1] > 0; }
    /// What it saw, as a picture for any drawable. Its pixels stay on the graphics device.
    const Texture& Target() const { return target; }

private:
    friend class FrameBuilder;

    Vec2 SizeInPixels() const;

    Texture target;
};
