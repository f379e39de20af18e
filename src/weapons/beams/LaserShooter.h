#pragma once

#include "engine/scene/Component.h"

class EdgeCollider;
class LineRenderer;
class Template;

/// A straight beam that burns for a while, follows its object and stops at the ground.
class LaserShooter final : public Component {
public:
    LayerMask groundLayer;
    const Template* objectToSpawn = nullptr;  // an effect, in every frame that it meets the ground
    float laserDuration = 0.5f;
    float laserLength = 10;
    Ref<LineRenderer> lineRenderer;
    Ref<EdgeCollider> edgeCollider;

    static void Describe(Schema<LaserShooter>& schema);

    /// Starts the beam, or starts it again.
    void FireLaser();

private:
    void OnEnable() override { FireLaser(); }
    void OnFrame() override;

    void StretchTo(Vec2 end) const;
    void Show(bool shown) const;

    float laserTimer = 0;
    bool laserActive = false;
};
