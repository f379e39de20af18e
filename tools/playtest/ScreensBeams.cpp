/*
 * Photographs the gun's charged shot under each punishment, then three other beams and a lightning
 * strike, all in one arena. PhotographBeams prepares the gun and three targets, and the later
 * pictures reuse them, so ClearTheAir has to run between shots to keep one effect out of the next
 * picture.
 */
#include "core/Spawn.h"
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "playtest/Screens.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using enum ItemSO::Punishment;

struct Variant {
    const char* name;
    ItemSO::Punishment punishment;
    float seconds;  // since it was fired
};

constexpr Variant variants[] = {
    {"plain", None, 0.12f},     {"strike", Strike, 0.25f},
    {"barrage", Barrage, 0.5f}, {"ascend", Ascend, 0.7f},
    {"burst", Burst, 0.5f},     {"laser", Laser, 0.15f},
    {"rend", Rend, 0.12f},      {"shatter", Shatter, 0.6f},
    {"smite", Smite, 0.25f},    {"rockets", RocketBarrage, 0.45f},
};

constexpr Vec2 targets[] = {{4.5f, 1}, {6, 2.2f}, {6.5f, 0.4f}};  // from the gun

void ClearTheAir(PhotoShoot& shoot) {
    // Effects get 2.5 seconds to play out. Bullets still alive then have their lifetime cut to 0,
    // and the last 1.5 seconds let them go.
    shoot.RunSeconds(2.5f);
    for (Bullet& bullet : FindAll<Bullet>()) bullet.lifetime = 0;
    shoot.RunSeconds(1.5f);
}

void PhotographChargedShots(PhotoShoot& shoot, Weapon& gun) {
    gun.viralShotRechargeTime = gun.viralShootMaxTime;
    shoot.RunSeconds(0.1f);
    // No release follows before the picture, so it shows the aim while F is down. The release
    // comes in the first pass of the loop.
    shoot.Press(Key::F);
    shoot.RunSeconds(0.5f);
    shoot.Take("charged_aiming");
    for (const Variant& variant : variants) {
        gun.punishment = variant.punishment;
        // Set again on each pass, so that a variant does not depend on what the shot before it
        // left over.
        gun.myViralShots = 1;
        shoot.Press(Key::F);
        shoot.Release(Key::F);
        shoot.RunSeconds(variant.seconds);
        shoot.Take(fmt::format("charged_{}", variant.name));
        ClearTheAir(shoot);
    }
}

}  // namespace

void PhotographBeams(const Studio& studio) {
    PhotoShoot shoot(studio);
    Preferences::SetInt(SaveKeys::viralShot, 1);
    shoot.EnterQuietArena();
    Weapon& gun = *Weapon::instance;
    gun.canShoot = false;
    // The gun points at this local record for the rest of the shoot, so it has to live in this
    // function and not in a helper that returns earlier.
    WeaponSO withAbility;  // for its icon
    withAbility.weaponSprite = gun.weapon->weaponSprite;
    withAbility.ability = WeaponSO::ActiveAbility::Shovel;
    gun.weapon = &withAbility;
    for (const Vec2 target : targets) {
        Enemy& enemy = shoot.SpawnEnemy(*studio.content.Find<Template>("weeper"), gun.Position() + target);
        // High health and a long stun let the same targets serve for all the pictures, and without
        // path agent and body they stay on their marks.
        enemy.hp = enemy.hpMax = 1000;
        enemy.status.stunnedDuration = 1000;
        enemy.pathAgent->SetEnabled(false);
        enemy.rb->SetEnabled(false);
    }
    shoot.RunSeconds(5);
    PhotographChargedShots(shoot, gun);

    for (const char* name : {"bone_laser", "searing_beam", "grave_dirt"}) {
        gun.SpawnWithRotation(*studio.content.Find<Template>(name), true);
        shoot.RunSeconds(0.1f);
        shoot.Take(name);
        ClearTheAir(shoot);
    }
    LightningEffect::Strike(gun.Position() + targets[0], 2, 2);
    SpawnPooled(*studio.content.Find<Template>("thunderbolt"), gun.Position() - Vec2{2, 0.8f});
    // Two frames, and Take adds a third: the lightning is caught 0.05 seconds after it was made.
    shoot.RunSeconds(0.04f);
    shoot.Take("lightning");
}
