/*
 * Sets the scale of the art on each surface and describes the fields that drawables share.
 */
#include "engine/render/Drawable.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"

float ArtPixel(Surface surface) {
    constexpr float canvasUnitsPerPixel = 4;
    // On the canvas an art pixel covers 4 units, so 270 of them fill its height of 1080.
    return surface == Surface::World ? 1 / pixelsPerUnit : canvasUnitsPerPixel;
}

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("surface", &Drawable::surface);
    schema.Field("sortingLayer", &Drawable::sortingLayer);
    schema.Field("sortingOrder", &Drawable::sortingOrder);
    schema.Field("material", &Drawable::material);
    schema.Field("parameters", &Drawable::parameters);
}
