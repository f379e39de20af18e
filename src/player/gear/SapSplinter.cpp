/*
 * Fires a burst of one shot per copy, with a short pause after each. The same class serves two
 * items, and `isLeech` picks the stat that counts copies as well as the pause.
 */
#include "player/gear/SapSplinter.h"

#include "core/Stats.h"
#include "engine/content/Schema.h"
#include "weapons/projectiles/BulletSpawner.h"

namespace {

constexpr float bulletLifetime = 6;
constexpr float splinterInterval = 0.15f;
constexpr float leechInterval = 0.07f;

}  // namespace

void SapSplinter::Describe(Schema<SapSplinter>& schema) {
    schema.Field("isLeech", &SapSplinter::isLeech);
    schema.Field("visualizer", &SapSplinter::visualizer).Required();
    schema.Field("mySpawner", &SapSplinter::mySpawner).Required();
    schema.Field("damage", &SapSplinter::damage);
    schema.Field("speed", &SapSplinter::speed);
}

void SapSplinter::CallSplinterSpawn() {
    if (!burst.IsRunning()) burst = Start(Burst());
}

int SapSplinter::Copies() const {
    return isLeech ? Stats::instance->leechShot : Stats::instance->sapSplinter;
}

Sequence SapSplinter::Burst() {
    // Copies are counted again before each shot, so a change during the burst alters its length.
    for (int i = 0; i < Copies(); ++i) {
        mySpawner->lifeTime = bulletLifetime;
        mySpawner->damage = damage;
        mySpawner->speed = speed;
        mySpawner->CustomShoot();
        // The pause follows the last shot too, and calls made during it are ignored: 3 splinters
        // block a new burst for about 0.45 seconds.
        co_await Seconds(isLeech ? leechInterval : splinterInterval);
    }
}
