/*
 * Holds the settings for fading a group, which the canvas applies as it draws, and paints outlines
 * by repeating a graphic in one colour around its place. The canvas calls `Outline::Paint` before
 * the graphic itself, which therefore covers the middle of the copies.
 */
#include "engine/ui/Effects.h"

#include "engine/content/Schema.h"
#include "engine/ui/Box.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"

void FadeGroup::Describe(Schema<FadeGroup>& schema) {
    schema.Field("alpha", &FadeGroup::alpha);
    schema.Field("catchesPointers", &FadeGroup::catchesPointers);
}

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("color", &Outline::color);
    schema.Field("offset", &Outline::offset);
    schema.Check([](const Outline& outline, Problems& problems) {
        problems.Unless(outline.Get<Graphic>() != nullptr, "its object shows nothing to outline");
    });
}

void Outline::Paint(Painter& painter, const Brush& brush, Graphic& graphic, const Rect& area) const {
    constexpr Vec2 directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // Without a change of material, many outlined labels share one draw call.
    painter.SetMaterial(
        graphic.PaintsOnlyWhite() ? nullptr : CurrentContent().Find<Material>(Material::silhouetteName));
    for (const Vec2 direction : directions) {
        // Scales each axis separately: an offset of (2, 3) in direction (-1, 1) shifts the copy by
        // (-2, 3).
        Brush echo = brush.Echo(direction * offset, color);
        graphic.Paint(echo, area);
    }
}
