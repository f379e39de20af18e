#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;
struct Material;

/// Flashes a character's sprite when it is hit, and blinks the player red at low health.
class HitFlash final : public Component {
public:
    Ref<SpriteRenderer> graphic;
    const Material* originalMaterials = nullptr;  // the sprite's own, noted as each flash begins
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
    void OnEnable() override;
    void OnDisable() override;

    Sequence ShowFlash();
    void BeginFlash();
    void EndFlash();

    Sequence Blink();
    void EndBlink();
    void SetVisible(bool visible);

    Sequence WarnOfLowHealth();
    Sequence BlinkRed();
    void SetRed(bool red);

    template <class Visitor>
    void ForEachSprite(Visitor visit);

    SequenceHandle blink;
    bool isBlinking = false;
    bool isRed = false;
};
