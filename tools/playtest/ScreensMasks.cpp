/*
 * Photographs each mask's ability at a moment chosen for it. Every portrait gets a fresh
 * PhotoShoot, so nothing from one ability lingers in the next. The player is turned into the
 * mask's character, a stunned enemy is set at a fixed offset as the target, and the ability key is
 * pressed for the portrait's own number of seconds before the picture.
 */
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

struct Portrait {
    const char* mask;
    float seconds;  // into its ability
};

constexpr Portrait portraits[] = {
    {"axolotl", 0.02f},  {"barbed_owl", 0.03f},
    {"cat", 0.05f},      {"cinder_viper", 0.2f},
    {"condor", 0.1f},    {"cow", 0.05f},
    {"crow", 0.12f},     {"dragon", 0.35f},
    {"fox", 0.7f},       {"hare", 0.12f},
    {"hedgehog", 0.2f},  {"horse", 0.1f},
    {"jellyfish", 0.5f}, {"king", 1.2f},
    {"lizard", 0.4f},    {"octopus", 0.4f},
    {"original", 0.15f}, {"ostrich", 0.05f},
    {"owl", 0.1f},       {"rat", 0.1f},
    {"shark", 0.07f},    {"shark_full_belly", 0.08f},
    {"squid", 0.25f},    {"turtle", 0.25f},
    {"vulture", 0.08f},  {"widow", 1},
    {"wolf", 0.03f},
};

}  // namespace

void PhotographMasks(const Studio& studio) {
    constexpr Vec2 targetOffset{2.6f, 0.6f};
    for (const Portrait& portrait : portraits) {
        PhotoShoot shoot(studio);
        shoot.EnterQuietArena();
        Player& player = *Player::instance;
        player.character = studio.content.Find<PlayerSO>(portrait.mask);
        // Has to follow the change of character, since the stats are taken over by this call and
        // not by the assignment.
        player.ApplyStats();
        // Keeps gunfire out of the picture, so that the ability is seen alone.
        Weapon::instance->canShoot = false;
        Enemy& enemy =
            shoot.SpawnEnemy(*studio.content.Find<Template>("weeper"), player.Position() + targetOffset);
        enemy.hp = enemy.hpMax = 100;
        // Far longer than the enemy is needed: 4.05 seconds of preparation and at most 1.2 for the
        // longest portrait, the king's.
        enemy.status.stunnedDuration = 100;
        shoot.RunSeconds(4);
        // Both may have moved in the four seconds, so the offset is measured again from where the
        // player now stands; the short run after it lets the move take effect.
        enemy.Object().SetPosition(player.Position() + targetOffset);
        shoot.RunSeconds(0.05f);

        shoot.Press(Key::Q);
        shoot.RunSeconds(portrait.seconds);
        shoot.Take(std::string("mask_") + portrait.mask);
    }
}
