/*
 * Compares the image's alpha with the threshold every frame to decide whether it catches pointers,
 * and switches itself off if there is no image.
 */
#include "interface/hud/RaycastOnlyOnVisible.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"

void RaycastOnlyOnVisible::Describe(Schema<RaycastOnlyOnVisible>& schema) {
    schema.Field("check", &RaycastOnlyOnVisible::check);
    schema.Field("threshold", &RaycastOnlyOnVisible::threshold);
}

void RaycastOnlyOnVisible::OnFrame() {
    if (!check) return SetEnabled(false);
    check->catchesPointers = check->color.a >= threshold;
}
