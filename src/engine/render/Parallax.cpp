/*
 * Places a backdrop layer by scaling its distance from the view's centre, adding the drift and
 * snapping to the target's pixels, then leaves the filling to `Painter::DrawTiled`.
 */
#include "engine/render/Parallax.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

void Parallax::Describe(Schema<Parallax>& schema) {
    schema.Include<Drawable>();
    schema.Field("sprite", &Parallax::sprite).Required();
    schema.Field("color", &Parallax::color);
    schema.Field("factor", &Parallax::factor);
    schema.Field("repeat", &Parallax::repeat);
    schema.Field("drift", &Parallax::drift);
    schema.Check([](const Parallax& layer, Problems& problems) {
        problems.Unless(layer.repeat || layer.drift == 0, "only a layer that repeats can drift");
    });
}

void Parallax::Draw(Painter& painter) {
    if (!sprite) return;
    const Rect bounds = sprite->Bounds();
    const Rect& view = painter.View();
    Pose pose = Object().DrawnPose();
    // With the view's centre at x 30, an object at 10 and a factor of 0.5, the layer lands at 20.
    pose.position = view.Centre() + (pose.position - view.Centre()) * factor;
    pose.position.x += static_cast<float>(drift * Time::Now());
    // Dithered art would shimmer if it slid between pixels.
    pose.position = view.min + RoundToSteps(pose.position - view.min, painter.PixelSize());

    Rect area = bounds;
    if (repeat) {
        // The width can be endless because `DrawTiled` visits just the columns in view. The height
        // stays that of one sprite, which gives a single row.
        area.min.x = -std::numeric_limits<float>::max();
        area.max.x = std::numeric_limits<float>::max();
    }
    painter.DrawTiled(*sprite, pose, area, bounds.min, color);
}
