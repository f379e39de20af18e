#pragma once

#include "engine/scene/Component.h"

class Body;
class Enemy;
class PathAgent;

/// Drives its object's body in fading pushes: the recoil from a hit, and an enemy's own lunges.
class Knockback final : public Component {
public:
    float knockbackDuration = 0.25f;  // seconds, for hits that name none
    bool isKnockedBack = false;       // during a dash too
    bool dashing = false;

    static void Describe(Schema<Knockback>& schema);

    // Directions may have any length, and durations are seconds. Only `Dash` starts during another push.

    void ApplyKnockback(Vec2 direction, float force, float duration);
    /// Leaves the body at whatever speed it has last.
    void Dash(Vec2 direction, float force, float duration);
    /// Pushes with a force instead of setting the speed.
    void ApplyDashForce(Vec2 direction, float force, float duration);
    /// Keeps its speed until near the end, and falls as it goes.
    void DashSmooth(Vec2 direction, float force, float duration);
    /// Halts the body; a push that is under way takes it up again.
    void Stop();

private:
    void OnEnable() override;

    Sequence Recoil(Vec2 velocity, float duration);
    Sequence Lunge(Vec2 velocity, float duration);
    Sequence Thrust(Vec2 force, float duration);
    Sequence Leap(Vec2 velocity, float duration);
    Sequence Fade(Vec2 velocity, float duration);
    void SetDashing(bool value) { isKnockedBack = dashing = value; }
    Body& FreeBody() const;
    void LetAgentMove(bool value) const;

    Ref<Body> rb;
    Ref<Enemy> en;
    Ref<PathAgent> ai;
};
