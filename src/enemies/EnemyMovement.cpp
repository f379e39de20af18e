/*
 * Chooses whom an enemy goes for and moves it there, by path agent, by physics or by trailing a
 * leader. On each tick UpdateBody decides whether the agent or the body is in charge, and Walk
 * then faces the target, picks a new point when repathRate runs out and leans the picture. Ground
 * enemies keep the agent stopped and switch their body between Kinematic when standing and Dynamic
 * when falling or pushed.
 */
#include "core/TickSystem.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/allies/Decoy.h"
#include "weapons/damage/Knockback.h"

namespace {

constexpr float probeRadius = 0.1f;
constexpr float smokedSpeedFactor = 0.55f;
// Full lean is reached one unit from the target: half a unit gives 7.5 degrees, three units still
// 15.
constexpr float leanPerUnit = 15;  // degrees
constexpr float steepestLean = 15;
constexpr float leanPerTick = 0.1f;  // the share of the way
// About 0.03 units; a shorter link gives no steady angle to turn to.
constexpr float shortestLinkSquared = 0.001f;

}  // namespace

// A charmed enemy with no foe left falls back to the decoy or player.
SceneObject& Enemy::GetTarget() {
    if (isInfatuated) {
        const Enemy* foe = NearestFoe();
        infatuatedTarget = foe ? &foe->Object() : nullptr;
        if (foe) return foe->Object();
    }
    return *Decoy::OrPlayer();
}

const Enemy* Enemy::NearestFoe() const {
    const Enemy* nearest = nullptr;
    for (const Ref<Enemy>& listed : WaveHandler::instance->enemies) {
        const Enemy* other = listed.Get();
        if (!other || other == this || !other->Object().IsActive() || other->isInfatuated) continue;
        if (!nearest || Distance(Position(), other->Position()) < Distance(Position(), nearest->Position())) {
            nearest = other;
        }
    }
    return nearest;
}

void Enemy::OnLateFrame() {
    if (pointToFollow) FollowLeader();
}

bool Enemy::IsPushed() const {
    return knockback && (knockback->isKnockedBack || knockback->dashing);
}

void Enemy::YieldToPush() {
    StopAgent();
    if (useGravity) rb->kind = Body::Kind::Dynamic;
}

void Enemy::StopAgent() {
    if (pathAgent) pathAgent->canMove = false;
}

// A flyer's body sleeps while the agent steers it and wakes for pushes, so the two do not fight
// over its position.
void Enemy::UpdateBody() {
    if (!rb) return;
    if (useGravity) return UpdateGroundBody();
    if (!pathAgent) return;
    if (pathAgent->IsEnabled() && pathAgent->canMove && !IsPushed()) {
        rb->Sleep();
    } else {
        rb->Wake();
    }
}

void Enemy::UpdateGroundBody() {
    StopAgent();
    CheckGrounded();
    // Only a moving enemy starts to fall; an attack in the air is not cut short.
    if (isGrounded || state != State::Move) return;
    rb->kind = Body::Kind::Dynamic;
    Enter(State::falling);
}

void Enemy::StandOnGround() {
    if (!rb || IsPushed()) return;
    rb->velocity = {};
    rb->kind = Body::Kind::Kinematic;
}

void Enemy::CheckGrounded() {
    const auto touchesGround = [this](const Ref<SceneObject>& probe) {
        return probe && Physics::OverlapCircle(probe->Position(), probeRadius, groundLayer);
    };
    isGrounded = groundCheckerPoss.empty() ? touchesGround(groundCheckerPos)
                                           : std::ranges::any_of(groundCheckerPoss, touchesGround);
    // The exchange clears onGroundSpawn before the spawn, so one landing spawns it once.
    if (isGrounded && onGroundSpawn) Spawn(*std::exchange(onGroundSpawn, nullptr));
}

void Enemy::Walk() {
    Face();
    if (!pathAgent) return;
    if (repathRate <= 0) Repath();
    if (!useGravity) {
        pathAgent->canMove = !IsPushed();
        pathAgent->maxSpeed = pathAgent->maxAcceleration =
            speed * (status.isSmokeScreened ? smokedSpeedFactor : 1);
    }
    repathRate -= TickSystem::tickTimer;

    if (rotateTowardsPoint && pathAgent->target && pathAgent->target->Position() != Position()) {
        const float lean = leanPerUnit * (Position().x - pathAgent->target->Position().x);
        LeanTo(std::clamp(lean, -steepestLean, steepestLean));
    }
}

// Starts from a random point around the centre and replaces the followed axes. With followOnlyX
// and a target at x = 8, x is 8 and y stays random.
void Enemy::Repath() {
    // Leaves repathRate as it is, so Walk tries again on the next tick while the old destination
    // stands.
    if (Player::instance->invisible) return;
    const Vec2 centre = reference->randomToOriginPosition ? spawnOrigin : Position();
    const Vec2 target = GetTarget().Position();
    Vec2 point = centre + Random::InsideUnitCircle() * reference->moveRandomRange;
    if (reference->followPlayer || reference->followOnlyX) point.x = target.x;
    if (reference->followPlayer || reference->followOnlyY) point.y = target.y;

    if (destinationObj) {
        destinationObj->SetPosition(point);
        pathAgent->target = destinationObj;
    }
    repathRate = reference->repathRate;
}

void Enemy::Face() {
    if (!canFlip || Player::instance->invisible) return;
    flipped = GetTarget().Position().x < Position().x;
    if (useSpriteFlip) {
        graphic->flipX = flipped;
    } else {
        graphic->Object().SetLocalScale({Forward().x, graphic->Object().LocalScale().y});
    }
}

// Closes a tenth of the gap per call: from 0 towards 15 it goes to 1.5, then 2.85.
void Enemy::LeanTo(float degrees) {
    SceneObject& picture = graphic->Object();
    picture.SetLocalRotation(LerpAngle(picture.LocalRotation(), degrees, leanPerTick));
}

void Enemy::FollowLeader() {
    const Vec2 leader = pointToFollow->Position();
    const float phase = static_cast<float>(Time::Now()) * waveFrequency + phaseOffset;
    const Vec2 wave = useWave ? waveDirection.Normalized() * std::sin(phase) * waveAmplitude : Vec2{};
    // The share grows with frame time: 0.02 seconds at followSpeed 5 closes a tenth of the gap.
    Object().SetPosition(Lerp(Position(), leader + wave, Time::Delta() * followSpeed));

    // Measured after the move, and to the leader itself without the wave.
    const Vec2 link = leader - Position();
    if (rotateToFollow && link.LengthSquared() > shortestLinkSquared) {
        Object().SetRotation(LerpAngle(Object().Rotation(), link.Angle(), Time::Delta() * rotationSpeed));
    }
}
