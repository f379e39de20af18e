/*
 * Works out the rectangle of the world that a camera shows and converts points between it and
 * pixels. The conversions share View() and SizeInPixels(), so they undo each other, for the window
 * and for a texture alike.
 */
#include "engine/render/Camera.h"

#include "engine/content/Schema.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("halfHeight", &Camera::halfHeight);
    schema.Field("background", &Camera::background);
    schema.Field("layers", &Camera::layers);
    schema.Field("postProcessing", &Camera::postProcessing);
    schema.Field("textureSize", &Camera::textureSize);
    schema.Check([](const Camera& camera, Problems& problems) {
        problems.Unless(camera.halfHeight > 0, "halfHeight must be above 0");
        // Both sides must be above 0 to draw to a texture, so {256, 0} is reported, while {0, 0}
        // means the window.
        problems.Unless(camera.DrawsToTexture() || camera.textureSize == std::array{0, 0},
                        "textureSize needs a width and a height above 0");
    });
}

Camera* Camera::Main() {
    for (Camera& camera : FindAll<Camera>()) {
        if (camera.IsRunning() && !camera.DrawsToTexture()) return &camera;
    }
    return nullptr;
}

Rect Camera::View() const {
    const Vec2 pixels = SizeInPixels();
    // The height is fixed and the width follows the target's shape: 1920 by 1080 pixels at
    // halfHeight 5.5 give about 19.6 by 11 units.
    return Rect::Around(Object().DrawnPose().position, pixels * (2 * halfHeight / pixels.y));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return View().min + point * (2 * halfHeight / SizeInPixels().y);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return (point - View().min) * (SizeInPixels().y / (2 * halfHeight));
}

Vec2 Camera::SizeInPixels() const {
    return (DrawsToTexture() ? Resolution{textureSize[0], textureSize[1]} : Screen::Size()).ToVec2();
}
