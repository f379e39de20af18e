/*
 * Pulls enemies and enemy shots to one point for a set time, starting whenever the object is
 * enabled. Each frame first catches what has come into range and then moves everything caught so
 * far, so a thing once caught is dragged until the end. Caught enemies have their path agents
 * switched off, and Release has to switch them on again however the pull ends.
 */
#include "player/gear/MagnetEffect.h"

#include "core/Spawn.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

namespace {

// Catching runs every frame, so the same item turns up repeatedly; listed twice, a shot would be
// moved two steps a frame.
template <class T>
void AddOnce(std::vector<LifeRef<T>>& list, T& item) {
    if (std::ranges::find(list, &item, &LifeRef<T>::Get) == list.end()) list.emplace_back(&item);
}

}  // namespace

void MagnetEffect::Describe(Schema<MagnetEffect>& schema) {
    schema.Field("attractionRange", &MagnetEffect::attractionRange);
    schema.Field("moveSpeed", &MagnetEffect::moveSpeed);
    schema.Field("duration", &MagnetEffect::duration);
    schema.Field("onDurationDespawn", &MagnetEffect::onDurationDespawn);
}

Sequence MagnetEffect::Pull() {
    const Vec2 centre = Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        CatchEnemies();
        CatchShots();
        DragTo(centre);
        co_await NextFrame();
    }
    // Needed for a magnet that stays in the world. When it is discarded instead, the later call
    // from OnDisable finds the lists empty and does nothing.
    Release();
    if (onDurationDespawn) Discard(Object());
}

void MagnetEffect::CatchEnemies() {
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        // DragTo and Release use the body and the path agent without checking them, so enemies
        // lacking either must be kept out here.
        if (!enemy->rb || !enemy->pathAgent || !IsInRange(*enemy)) continue;
        // An agent left on could steer the enemy against the pull.
        enemy->pathAgent->SetEnabled(false);
        AddOnce(caughtEnemies, *enemy);
    }
}

void MagnetEffect::CatchShots() {
    for (Bullet& shot : FindAll<Bullet>()) {
        if (shot.damageDealer && shot.damageDealer->isEnemy && IsInRange(shot)) AddOnce(caughtShots, shot);
    }
}

void MagnetEffect::DragTo(Vec2 centre) const {
    const float step = moveSpeed * Time::Delta();
    for (const LifeRef<Enemy>& enemy : caughtEnemies) {
        if (!enemy) continue;
        enemy->rb->Wake();
        enemy->rb->MoveTo(MoveTowards(enemy->Position(), centre, step));
    }
    for (const LifeRef<Bullet>& shot : caughtShots) {
        if (shot) shot->Object().SetPosition(MoveTowards(shot->Position(), centre, step));
    }
}

void MagnetEffect::Release() {
    for (const LifeRef<Enemy>& enemy : caughtEnemies) {
        if (enemy) enemy->pathAgent->SetEnabled(true);
    }
    caughtEnemies.clear();
    caughtShots.clear();
}
