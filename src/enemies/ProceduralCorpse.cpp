/*
 * Runs a pooled corpse from its throw to its return. Leave takes one from the pool, gives it a
 * sprite, mirrors it at random and pushes it, and Inizialize starts the countdown to Die.
 * Meanwhile TryConsume, subscribed to the global tick while the corpse is enabled, lets a nearby
 * player in the vulture mask eat it, which ends in Die as well.
 */
#include "enemies/ProceduralCorpse.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/TickSystem.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/SaveKeys.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

constexpr float mirrorChance = 0.5f;
constexpr float untilEdible = 0.4f;  // seconds
constexpr float eatingReach = 0.5f;
constexpr int fullBelly = 16;  // corpses
constexpr float remnantChance = 0.1f;

}  // namespace

void ProceduralCorpse::Describe(Schema<ProceduralCorpse>& schema) {
    schema.Field("myRenderer", &ProceduralCorpse::myRenderer).Required();
    schema.Field("disappearTImer", &ProceduralCorpse::disappearTImer);
}

ProceduralCorpse& ProceduralCorpse::Leave(const Sprite& sprite, Vec2 position, Vec2 scale, Vec2 force) {
    SceneObject& object = SpawnPooled(*Spawnables::instance->corpse, position);
    ProceduralCorpse& corpse = *object.Get<ProceduralCorpse>();
    corpse.myCorpse = &sprite;
    // Needs myCorpse to be set, because it hands that sprite to the renderer.
    corpse.Inizialize();
    object.SetLocalScale({Random::Value() < mirrorChance ? -scale.x : scale.x, scale.y});
    if (auto* body = object.Get<Body>()) body->AddForce(force);
    return corpse;
}

void ProceduralCorpse::OnEnable() {
    // A pooled corpse is enabled once per life, so what the last life left here must be cleared.
    canbeEaten = false;
    TickSystem::OnTickAction.Subscribe<&ProceduralCorpse::TryConsume>(*this, tick);
    CallAfter(untilEdible, &ProceduralCorpse::CanEat);
}

void ProceduralCorpse::Inizialize() {
    myRenderer->sprite = myCorpse;
    CallAfter(disappearTImer, &ProceduralCorpse::Die);
}

void ProceduralCorpse::TryConsume() {
    Player* player = Player::instance.Get();
    if (!canbeEaten || !player || player->character->maskName != MaskNames::vulture) return;
    if (Distance(player->Position(), Position()) > eatingReach) return;

    int& eaten = GameManager::instance->vultureCorpseEaten;
    // The count stops at 16 but the healing goes on: 5 added hearts give 5 / 2 + 1 = 3 health.
    eaten = std::min(eaten + 1, fullBelly);
    // NOLINTNEXTLINE(bugprone-integer-division): half the hearts' bonus, rounded down, as the rule has it
    player->ChangeHP(static_cast<float>(Stats::instance->lifeAddHearts / 2 + 1));
    PlaySfx(PlaySoundGlobal::instance->boneEat);
    Die();
}

void ProceduralCorpse::Die() {
    // Eating and the countdown both lead here; a second call in the same life finds the object
    // inactive and does nothing.
    if (!Object().IsActive()) return;
    SpawnEffect(Spawnables::instance->dust, Position());
    if (Preferences::GetInt(SaveKeys::remnants) > 0 && Random::Value() <= remnantChance) {
        SpawnPooled(*Spawnables::instance->gemS, Position());
    }
    ReturnToPool(Object());
}
