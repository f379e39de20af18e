#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
struct Material;

/// Flashes a character's sprite when it is hit, and blinks the player red at low health.
class HitFlash final : public Component {
public:
    Ref<SpriteRenderer> graphic;
    const Material* originalMaterials = nullptr;  // follows the sprite's own between flashes
    const Material* hitMaterial = nullptr;
    float flashDuration = 0.05f;
    bool mustBlink = false;  // after each flash
    float blinkDuration = 2;
    bool isPlayer = false;
    bool flashing = false;

    static void Describe(Schema<HitFlash>& schema);

    void Flash();
    void ResetBlinking();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Sequence ShowFlash();
    Sequence Blink();
    Sequence WarnOfLowHealth();
    void SetVisible(bool visible);
    void Paint(Color color, const Material* material);
    template <class Visitor>
    void ForEachSprite(Visitor visit);

    SequenceHandle blink;
};
