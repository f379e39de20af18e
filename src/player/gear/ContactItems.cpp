/*
 * Drives what hurts on contact with the player's gear: orbiting blades, a ball on a chain, and a
 * dealer whose damage comes from the player's health. Blades and ball are matched to the shared
 * Stats frame by frame, while the health-based damage is worked out on enabling.
 */
#include "player/gear/ContactItems.h"

#include "core/Stats.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/HingeJoint.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

namespace {

/// Blades and ball do not stay behind when the player is dead, or between two levels.
bool IsPlayerShown() {
    return Player::instance->graphic->IsActive();
}

}  // namespace

void OrbiterHandler::Describe(Schema<OrbiterHandler>& schema) {
    schema.Field("bleedingOrbiters", &OrbiterHandler::bleedingOrbiters).Required();
}

void OrbiterHandler::OnFrame() {
    Object().Parent()->SetPosition(Player::instance->Object().DrawnPose().position);
    int blades = IsPlayerShown() ? Stats::instance->bladeOrbiter : 0;
    // Counts down as it goes: with 2 blades and 4 objects, the first two are shown and the rest
    // hidden.
    for (const Ref<SceneObject>& blade : bleedingOrbiters) blade->SetActive(blades-- > 0);
}

void ShackleBallHandler::Describe(Schema<ShackleBallHandler>& schema) {
    schema.Field("folder", &ShackleBallHandler::folder).Required();
    schema.Field("dmg", &ShackleBallHandler::dmg).Required();
    schema.Field("damage", &ShackleBallHandler::damage);
    schema.Field("linkLength", &ShackleBallHandler::linkLength);
}

void ShackleBallHandler::OnFrame() {
    dmg->SetDamage(damage * Stats::instance->gravityMultiplier);
    folder->SetActive(Stats::instance->shackleBall > 0 && IsPlayerShown());
    // HaulChain divides by the frame time, so a frame in which no time passes must skip it.
    if (folder->IsActive() && Time::Delta() > 0) HaulChain();
}

/// Hinges alone would let the chain stretch behind a running player, and leave the ball snagged on a ledge.
void ShackleBallHandler::HaulChain() const {
    constexpr float fastestHaul = 8;
    folder->ForEachInChildren<HingeJoint>([&](const HingeJoint& hinge) {
        const Vec2 gap = hinge.connectedBody->Position() - hinge.Position();
        // With a gap of 1.5, a link of 0.5 and an anchor 0.3 long, the excess is 0.7. The link is
        // moved by all of it at once, while the speed aimed for is capped at 8.
        const float excess = gap.Length() - (linkLength + hinge.anchor.Length());
        if (excess <= 0) return;
        const Vec2 along = gap.Normalized();
        hinge.Object().SetPosition(hinge.Position() + along * excess);
        Vec2& velocity = hinge.Get<Body>()->velocity;
        const float haul = std::min(excess / Time::Delta(), fastestHaul);
        // Adds just what is missing along the chain: from 5 to a haul of 8 adds 3, and a faster
        // link is not slowed.
        velocity += along * std::max(0.0f, haul - Dot(velocity, along));
    });
}

void ChainHardAttach::Describe(Schema<ChainHardAttach>& schema) {
    schema.Field("footRb", &ChainHardAttach::footRb).Required();
    schema.Field("headRb", &ChainHardAttach::headRb).Required();
}

void ChainHardAttach::OnFirstFrame() {
    Object().SetPosition(footRb->Position());
    headRb->Object().Add<HingeJoint>().connectedBody = footRb;
}

void VitalDestructionHandler::Describe(Schema<VitalDestructionHandler>& schema) {
    schema.Field("dealer", &VitalDestructionHandler::dealer).Required();
}

void VitalDestructionHandler::OnEnable() {
    constexpr float baseDamage = 8;
    constexpr float shareOfHealth = 0.2f;
    // An hpMax of 50 gives 8 + 10 = 18; a later change counts from the next enabling.
    dealer->SetDamage(baseDamage + shareOfHealth * Player::instance->hpMax);
}
