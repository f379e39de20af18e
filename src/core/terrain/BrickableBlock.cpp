/*
 * Gives each block a random sprite and breaks it when the wallBreaker trigger touches it while the
 * player is rising. The hit slows the player and then goes through Die, which is also open to
 * outside callers.
 */
#include "core/terrain/BrickableBlock.h"

#include "core/GameLayers.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace {

// A player rising at 8 units a second goes on at 2.
constexpr float keptRise = 0.25f;  // of the player's upward speed, after the head has gone through

}  // namespace

void BrickableBlock::Describe(Schema<BrickableBlock>& schema) {
    schema.Field("spr", &BrickableBlock::spr).Required();
    schema.Field("randomSprite", &BrickableBlock::randomSprite);
    schema.Check([](const BrickableBlock& block, Problems& problems) {
        problems.Unless(!block.randomSprite.empty(), "needs a sprite in randomSprite");
    });
}

void BrickableBlock::OnCreate() {
    // The index needs a non-empty list, which the check in Describe asks for.
    spr->sprite = randomSprite[Random::Range(0, static_cast<int>(randomSprite.size()))];
}

void BrickableBlock::OnTriggerBegin(Collider& other) {
    if (other.Object().tag != Tags::wallBreaker || !Player::instance) return;
    Body* body = Player::instance->rb.Get();
    if (!body || body->velocity.y <= 0) return;
    body->velocity.y *= keptRise;
    Die();
}

void BrickableBlock::Die() {
    // A destroyed object lasts until the frame ends, so a second hit in that frame would set off
    // another explosion.
    if (Object().IsDoomed()) return;
    SpawnEffect(Spawnables::instance->enemyDeathExplosion, Position());
    Destroy(Object());
}
