#pragma once

#include "engine/scene/Component.h"

class LineRenderer;
class Template;

/// Chain lightning: it leaps through the enemies near it and on at random, and hurts at every stop.
class LightningEffect final : public Component {
public:
    float damageAmount = 10;  // at each stop
    float range = 5;
    float damageRadius = 0.5f;
    LayerMask enemyLayer;
    int segments = 10;  // stops
    int contacts = 3;   // how many of them may be enemies

    float lightningDuration = 0.1f;
    float maxOffset = 0.5f;  // of the kinks between two stops
    Ref<LineRenderer> lineRenderer, backLightning, ditherLightning;
    float initialWidth = 0.2f, initialWidthBack = 0.2f, initialWidthDither = 0.2f;
    const Template* thunderCircle = nullptr;  // an effect, at each stop

    static void Describe(Schema<LightningEffect>& schema);

    /// Looses the game's common lightning from the pool.
    static void Strike(Vec2 position, float damageAmount, float range);

private:
    void OnEnable() override;

    Sequence Flash();
    void ChooseStops();
    void DrawBolt() const;
    void SetStrength(float share) const;
    void Discharge() const;

    std::vector<Vec2> stops;
};
