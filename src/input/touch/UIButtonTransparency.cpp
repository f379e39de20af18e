/*
 * Fades each listed image while the player's position falls inside its box, and makes it opaque
 * again afterwards. The position goes from world to screen to canvas.
 */
#include "input/touch/UIButtonTransparency.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/Player.h"

void UIButtonTransparency::Describe(Schema<UIButtonTransparency>& schema) {
    schema.Field("uiButtons", &UIButtonTransparency::uiButtons);
}

void UIButtonTransparency::OnFrame() {
    constexpr float behindAlpha = 0.5f;
    // Fetched every frame, so a replaced player is followed.
    player = Player::instance ? &Player::instance->Object() : nullptr;
    const Camera* camera = Camera::Main();
    if (!player || !camera) return;
    const Vec2 onCanvas = Canvas::FromScreen(camera->WorldToScreen(player->Position()));
    for (const Ref<Image>& image : uiButtons) {
        if (!image) continue;
        const Box* box = image->Get<Box>();
        // Only alpha is written; the tint stays. An image without a box is kept opaque.
        image->color.a = box && box->Contains(onCanvas) ? behindAlpha : 1;
    }
}
