/*
 * Keeps one decoy in play through the shared instance: the first claims it, a later one removes
 * itself, and once the timer is out OrPlayer falls back to the player.
 */
#include "player/allies/Decoy.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

void Decoy::Describe(Schema<Decoy>& schema) {
    schema.Field("timer", &Decoy::timer);
}

SceneObject* Decoy::OrPlayer() {
    if (instance) return &instance->Object();
    return Player::instance ? &Player::instance->Object() : nullptr;
}

void Decoy::OnCreate() {
    if (instance) return Vanish();
    instance = this;
}

void Decoy::OnFrame() {
    timer -= Time::Delta();
    // A duplicate turned away in OnCreate does not hold the instance, so it must not clear it.
    if (timer > 0 || instance.Get() != this) return;
    SpawnEffect(Spawnables::instance->dust, Position());
    instance = nullptr;
    Vanish();
}

void Decoy::Vanish() {
    Object().SetActive(false);
    Destroy(Object());
}
