/*
 * Photographs the gun firing at one stunned enemy: three timed shots, then one with each weapon
 * record, then the reload. The enemy is moved into place before every shot. The timed shots come
 * from switching canShoot on for a moment, while PhotographArsenal leaves it off and calls
 * ShotBullet itself.
 */
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

struct Shot {
    const char* name;
    Vec2 target;    // from the player
    float seconds;  // since the trigger was pulled
};

constexpr Shot shots[] = {
    {"gun_flash", {3, 0.5f}, 0},
    {"gun_backwards", {-3, 1.5f}, 0.07f},
    {"gun_hit", {2, 1.5f}, 0.13f},
};

void PhotographArsenal(PhotoShoot& shoot, const Content& content, Enemy& target) {
    Weapon& gun = *Weapon::instance;
    const WeaponSO* held = gun.weapon;
    for (const WeaponSO* record : content.All<WeaponSO>()) {
        gun.weapon = record;
        // Filled up for each weapon, so that damage does not add up over the catalogue.
        target.hp = target.hpMax;
        target.Object().SetPosition(gun.Position() + Vec2{3, 0.5f});
        shoot.RunSeconds(1);
        gun.ShotBullet(false);
        shoot.RunSeconds(0.07f);
        shoot.Take(fmt::format("arsenal_{}", record->name));
    }
    // Puts the first weapon back, so the reload is not shown with the last record.
    gun.weapon = held;
}

}  // namespace

void PhotographGun(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    Weapon& gun = *Weapon::instance;
    gun.canShoot = false;
    Enemy& enemy = shoot.SpawnEnemy(*studio.content.Find<Template>("weeper"), gun.Position() + Vec2{0, 3});
    enemy.hp = enemy.hpMax = 100;
    enemy.status.stunnedDuration = 100;
    shoot.RunSeconds(5);

    for (const Shot& shot : shots) {
        enemy.Object().SetPosition(gun.Position() + shot.target);
        gun.canShoot = true;
        // 0 seconds runs no frame, so the flash is taken on the very first one. 0.07 runs four,
        // and the picture is the fifth.
        shoot.RunSeconds(shot.seconds);
        shoot.Take(shot.name);
        gun.canShoot = false;
        shoot.RunSeconds(1);
    }
    PhotographArsenal(shoot, studio.content, enemy);
    enemy.Die(false);
    Player::instance->energy = 0;
    shoot.RunSeconds(0.4f);
    shoot.Take("gun_reload");
}
