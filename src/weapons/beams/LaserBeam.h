#pragma once

#include "engine/scene/Component.h"

class Bullet;
class EdgeCollider;
class Enemy;
class LineRenderer;
struct RayHit;

/// Makes the bullet on its object a laser, which traces its whole path at once and then stays where it is.
class LaserBeam final : public Component {
public:
    // The path
    float laserLength = 10;        // of each leg
    int laserCurveResolution = 8;  // points in a leg
    int laserBouncies = 0;         // each adds a leg
    bool canLaserPierce = false;
    bool laserBoomerang = false;
    float laserForwardFraction = 0.25f;  // of a leg, before a boomerang turns back
    bool laserCanHome = false;           // it winds anticlockwise round its target
    float laserHomingTightness = 1;
    float laserHomingDistance = 15;

    // Its life
    float laserLifetime = 2;           // in hundreds of frames
    float delayThreshold = 0.7f;       // the share of that after which it narrows
    float laserDamageInterval = 0.2f;  // seconds between the bullet's effects on those it lies across

    // Look
    float laserWidth = 1;           // times the authored width of the line and the collider
    float laserScrollSpeed = 0.5f;  // repeats of the line's sprite in a hundred frames
    Ref<LineRenderer> line;
    Ref<EdgeCollider> edgeCollider;
    Ref<SceneObject> laserImpactFX;  // shown at the last thing it met

    static void Describe(Schema<LaserBeam>& schema);

private:
    /// The end of the path while it is being traced.
    struct Tip {
        Vec2 position;
        Vec2 direction;
        int bouncesLeft = 0;
        const Enemy* target = nullptr;
        bool isReturning = false;
    };

    /// What follows a step of the trace.
    enum class Next { Step, Leg, Nothing };

    struct Life {
        bool laserPrecomputed = false;
        float fullWidth = 0;
        float laserElapsed = 0;
        float laserDamageTimer = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Ignite();
    const Enemy* HomingTarget() const;
    Next TraceLeg(Tip& tip);
    Next Meet(const RayHit& hit, Tip& tip);
    void ShowImpact(Vec2 position, Vec2 direction) const;
    void Narrow() const;
    void LayCollider();
    void TouchEnemiesWhenDue();

    Ref<Bullet> bullet;
    Life life;
    std::vector<Vec2> laserColliderPoints;
};
