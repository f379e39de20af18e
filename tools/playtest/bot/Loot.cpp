/*
 * Scans the scene's drops and chests to tell the bot where loot lies and when it is in range of a
 * gun to take. Both functions share one test of a chest's gun, so the place that the bot heads for
 * and the place where it acts agree.
 */
#include "playtest/bot/Loot.h"

#include "engine/scene/Scene.h"
#include "items/drops/DropBehaviour.h"
#include "items/drops/DropChestBehaviour.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr float woundWorthAHeart = 3;

bool HoldsWantedGun(const DropChestBehaviour& chest) {
    return chest.myWeapon && !chest.alreadyPickedup && chest.myWeapon != Weapon::instance->weapon;
}

}  // namespace

std::vector<Vec2> WantedLoot() {
    // With an hpMax of 8, hearts count from an hp of 5 down.
    const bool isHurt = Player::instance->hpMax - Player::instance->hp >= woundWorthAHeart;
    std::vector<Vec2> places;
    for (const DropBehaviour& drop : FindAll<DropBehaviour>()) {
        if (drop.isBullet || isHurt) places.push_back(drop.Position());
    }
    for (const DropChestBehaviour& chest : FindAll<DropChestBehaviour>()) {
        if (!chest.isWeap || HoldsWantedGun(chest)) places.push_back(chest.Position());
    }
    return places;
}

bool IsAtWantedGun() {
    for (const DropChestBehaviour& chest : FindAll<DropChestBehaviour>()) {
        if (chest.insideRange && HoldsWantedGun(chest)) return true;
    }
    return false;
}
