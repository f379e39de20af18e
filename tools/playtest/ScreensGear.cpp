/*
 * Photographs the player's gear in one arena: worn, firing, with blasts, and on the run. Nothing
 * is reset between the four pictures, so the stats and drones set up for the first carry on into
 * the others. The short waits are part of each picture, as they fix how old every effect is when
 * it is taken.
 */
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "player/gear/Harpoon.h"
#include "player/gear/ItemShooters.h"
#include "player/gear/SapSplinter.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

void WearEverything(Stats& stats) {
    stats.sapSplinter = stats.leechShot = stats.shackleBall = stats.urn = stats.huntsmanAim = 1;
    stats.evilAuraGem = stats.plagueMines = stats.overloadBelt = stats.walkingGas = 1;
    stats.primordialSkulls = stats.supperssionFire = 1;
    stats.bladeOrbiter = 3;
}

void FireEverything() {
    // These static pointers are used without a check, so the arena must be open and the gear
    // present before the call.
    SapSplinter::instance->CallSplinterSpawn();
    SapSplinter::leech->CallSplinterSpawn();
    RocketLauncherHelper::instance->Shoot();
    SkullBulletHandler::instance->Shoot();
}

}  // namespace

void PhotographGear(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    // Keeps the gun's own bullets out of the first three pictures. It is switched on again for the
    // last.
    Weapon::instance->SetEnabled(false);
    const auto kind = [&](const char* name) -> const Template& {
        return *studio.content.Find<Template>(name);
    };
    const auto beside = [](Vec2 offset) { return Player::instance->Position() + offset; };
    const auto sturdyEnemy = [&](Vec2 offset) {
        Enemy* enemy = Enemy::FromPool(kind("weeper"), beside(offset));
        enemy->hp = enemy->hpMax = 1000;
        return enemy;
    };

    WearEverything(*Stats::instance);
    for (const char* drone : {"drone", "war_drone", "support_drone", "spider_drone"})
        Instantiate(kind(drone), beside({0, 1}));
    shoot.RunSeconds(6);
    shoot.Take("gear_worn");

    Instantiate(*Spawnables::instance->lizardTail, beside({-3, 0}));
    Enemy* far = sturdyEnemy({6, 2});
    shoot.RunSeconds(0.4f);
    FireEverything();
    // The harpoon gets its target before the next frame runs, so its first update already has one.
    SpawnPooled(kind("harpoon"), beside({4, 4})).Get<Harpoon>()->nearbyEnemy = far;
    SpawnPooled(kind("black_hole"), beside({-6, 3}));
    Instantiate(kind("doomfall_strike"), beside({-3, 2}));
    // 7.8 frames round to 8, and the picture is the ninth.
    shoot.RunSeconds(0.13f);
    shoot.Take("gear_shots");

    sturdyEnemy({-2, 2});
    SpawnPooled(kind("singularity"), beside({6, 3}));
    // Gives the singularity a start on the blast: in the picture it is about 0.47 seconds old and
    // the blast 0.17.
    shoot.RunSeconds(0.3f);
    Instantiate(kind("vital_blast"), beside({}));
    shoot.RunSeconds(0.15f);
    shoot.Take("gear_blasts");

    Weapon::instance->SetEnabled(true);
    // Not released again, so the player is still running when Space is pressed.
    shoot.Hold(Key::D);
    shoot.RunSeconds(0.6f);
    shoot.Press(Key::Space);
    shoot.RunSeconds(0.25f);
    shoot.Take("gear_running");
}
