/*
 * Turns a push into a velocity or force that is written to the body anew each frame until its time
 * runs out. The public methods scale a normalised direction and start a sequence; the sequence
 * raises `isKnockedBack`, which makes the public pushes other than `Dash` return early, and lowers
 * it at the end. An enemy is told to yield each frame, just before its body is touched.
 */
#include "weapons/damage/Knockback.h"

#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"

namespace {

constexpr float leapGravity = 20;
constexpr float leapFadeShare = 0.2f;  // of its duration, at the end

}  // namespace

void Knockback::Describe(Schema<Knockback>& schema) {
    schema.Field("knockbackDuration", &Knockback::knockbackDuration);
}

// `Stop` comes last because it writes to the body fetched above. It also clears flags left from
// earlier use, which would block new pushes.
void Knockback::OnEnable() {
    rb = Get<Body>();
    en = Get<Enemy>();
    ai = Get<PathAgent>();
    Stop();
}

void Knockback::ApplyKnockback(Vec2 direction, float force, float duration) {
    if (isKnockedBack || !IsRunning()) return;
    if (en) {
        force *= en->reference->knockbackResistance;
        // Flattened before it is normalised, so the full force goes sideways: (3, 4) becomes (1,
        // 0), not (0.6, 0).
        if (en->useGravity) direction.y = 0;
    }
    if (force > 0) Start(Recoil(direction.Normalized() * force, duration > 0 ? duration : knockbackDuration));
}

void Knockback::Dash(Vec2 direction, float force, float duration) {
    Start(Lunge(direction.Normalized() * force, duration));
}

void Knockback::ApplyDashForce(Vec2 direction, float force, float duration) {
    if (!isKnockedBack) Start(Thrust(direction.Normalized() * force, duration));
}

void Knockback::DashSmooth(Vec2 direction, float force, float duration) {
    if (!isKnockedBack) Start(Leap(direction.Normalized() * force, duration));
}

void Knockback::Stop() {
    rb->velocity = {};
    SetDashing(false);
}

Sequence Knockback::Recoil(Vec2 velocity, float duration) {
    isKnockedBack = true;
    co_await Fade(velocity, duration);
    Stop();
}

Sequence Knockback::Lunge(Vec2 velocity, float duration) {
    SetDashing(true);
    co_await Fade(velocity, duration);
    SetDashing(false);
}

Sequence Knockback::Thrust(Vec2 force, float duration) {
    LetAgentMove(false);
    SetDashing(true);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        FreeBody().AddForce(force * (1 - elapsed / duration));
        co_await NextFrame();
    }
    Stop();
    LetAgentMove(true);
}

Sequence Knockback::Leap(Vec2 velocity, float duration) {
    LetAgentMove(false);
    SetDashing(true);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // For a duration of 1, strength stays at 1 until 0.8 and is 0.5 at 0.9. The fall is not
        // faded with it: at 0.5 it takes 10 off the vertical speed.
        const float strength = Clamp01((1 - elapsed / duration) / leapFadeShare);
        FreeBody().velocity = velocity * strength - Vec2{0, leapGravity * elapsed};
        co_await NextFrame();
    }
    Stop();
    LetAgentMove(true);
}

Sequence Knockback::Fade(Vec2 velocity, float duration) {
    // A duration of 0 skips the loop, so the division below does not meet it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        FreeBody().velocity = velocity * (1 - elapsed / duration);
        co_await NextFrame();
    }
}

Body& Knockback::FreeBody() const {
    if (en) en->YieldToPush();
    return *rb;
}

void Knockback::LetAgentMove(bool value) const {
    if (ai) ai->canMove = value;
}
