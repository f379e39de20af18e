/*
 * Answers an enemy's strike on the guard with a counter-shot: the trigger filters what counts,
 * Parry plays the effects, freezes the game briefly and fires, and ChooseTarget picks whom to aim
 * at.
 */
#include "player/abilities/ParryHandler.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "enemies/Enemy.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

void ParryHandler::Describe(Schema<ParryHandler>& schema) {
    schema.Field("toSpawnOnSuccesfullHit", &ParryHandler::toSpawnOnSuccesfullHit).Required();
    schema.Field("onSuccesfullParryFX", &ParryHandler::onSuccesfullParryFX).Required();
}

void ParryHandler::OnTriggerBegin(Collider& other) {
    const auto* dealer = other.Get<DamageDealer>();
    if (!dealer || !dealer->isEnemy) return;
    // A strike without a bullet is parried as well; there is just nothing to remove.
    if (dealer->bullet) dealer->bullet->Die();
    Parry(dealer->createdBy.Get());
}

void ParryHandler::Parry(const SceneObject* attacker) const {
    constexpr float hitStopSeconds = 0.75f;
    constexpr Vec2 muzzle{0, 0.3f};
    SpawnEffect(onSuccesfullParryFX, Position());
    PlaySfx(PlaySoundGlobal::instance->parry);
    GameManager::instance->Freeze(hitStopSeconds);
    if (SceneObject* shot = SpawnEffectOrPooled(*toSpawnOnSuccesfullHit, Position() + muzzle))
        GameManager::RotateToTarget(*shot, ChooseTarget(attacker));
}

const SceneObject* ParryHandler::ChooseTarget(const SceneObject* attacker) const {
    // The attacker may have been destroyed or switched off since it struck. With no enemy to fall
    // back on, the result is null and goes to RotateToTarget as it is.
    if (attacker && attacker->IsActive()) return attacker;
    const Enemy* nearest = GameManager::FindNearestEnemy(Position());
    return nearest ? &nearest->Object() : nullptr;
}
