/*
 * Moves a gem through two phases, a burst away from where it dropped and then the flight to the
 * player, and pays out when it is collected. OnObjectSpawn rolls the burst afresh for each life,
 * and dropTimer decides which phase a frame belongs to. Closeness is checked in both phases, so a
 * gem can be collected while still bursting.
 */
#include "items/pickups/GemHandler.h"

#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"

namespace {

constexpr float burstSeconds = 2;
constexpr float slowestBurst = 3;
constexpr float fastestBurst = 4.5f;
constexpr float burstDecay = 1.8f;   // roughly the share of its first speed lost each second
constexpr float decaySpread = 0.2f;  // either way
constexpr float groundClearance = 0.2f;

constexpr float coagulatedChargeChance = 0.25f;  // for each copy
constexpr int coagulatedChargeAmmo = 2;

}  // namespace

void GemHandler::Describe(Schema<GemHandler>& schema) {
    schema.Include<Pickup>();
    schema.Field("count", &GemHandler::count);
    schema.Field("currencyCount", &GemHandler::currencyCount);
    schema.Field("sprite", &GemHandler::sprite).Required();
}

GemHandler& GemHandler::Spawn(const Template& source, Vec2 position, Vec2 direction) {
    GemHandler& gem = *SpawnPooled(source, position).Get<GemHandler>();
    // Set after the spawn call, so that it replaces the random direction rolled in OnObjectSpawn.
    gem.forceDirection = direction;
    return gem;
}

void GemHandler::OnObjectSpawn() {
    forceDirection = Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}.Normalized();
    force = Random::Range(slowestBurst, fastestBurst);
    // This only sets how fast the burst slows, not how fast it starts. With the spread, a gem
    // loses 1.44 to 2.16 times its first speed per second, so it stops after about 0.46 to 0.69
    // seconds and lies still for the rest of the burst.
    originalForce = force * Random::Range(1 - decaySpread, 1 + decaySpread);
    dropTimer = burstSeconds;
    spriteRenderer->sprite = Random::Pick(sprite);
    Appear(burstSeconds, true);
}

void GemHandler::OnFrame() {
    if (IsHeld()) return;
    if (dropTimer > 0) {
        Burst();
    } else {
        FlyToPlayer();
    }
    CollectIfClose();
}

void GemHandler::Burst() {
    force = std::max(0.0f, force - originalForce * burstDecay * Time::Delta());
    if (force > 0) Slide(forceDirection.Length() * force * Time::Delta());
    // A dialogue holds the timer but not the slowing, so the gem comes to rest and waits to be
    // attracted until the talk is over.
    if (!GameManager::instance->dialogueStarted) dropTimer -= Time::Delta();
}

// It glances off ground, or it could come to rest where nobody can reach it.
void GemHandler::Slide(float distance) {
    const auto ground =
        Physics::Raycast(Position(), forceDirection, distance + groundClearance, Layers::ground);
    if (!ground) {
        Object().SetPosition(Position() + forceDirection.Normalized() * distance);
    } else if (ground->distance > 0) {
        // The gem only turns in this frame and moves along the new direction from the next one.
        forceDirection = Reflect(forceDirection, ground->normal);
    } else {
        // It was dropped inside the ground, and the player is sure to be in the open.
        Object().SetPosition(MoveTowards(Position(), Player::instance->Position(), groundClearance));
    }
}

void GemHandler::Reward(Player& player) {
    Stats& stats = *Stats::instance;
    player.AddGems(count);
    stats.gems += currencyCount;
    stats.cloats += currencyCount;
    GameManager::IncreasePlayerPref(SaveKeys::maxClots, currencyCount);
    PlaySoundGlobal::instance->PlayPitchIncreasingSound(PlaySoundGlobal::instance->clotPickup);
    // Each copy rolls on its own: three copies give between 0 and 6, and 1.5 on average.
    for (int i = 0; i < stats.coaugulatedCharge; ++i) {
        if (Random::Value() <= coagulatedChargeChance) player.energy += coagulatedChargeAmmo;
    }
}
