/*
 * Photographs effects on a grid round the player: two rows of them above a row of ailing enemies,
 * at three moments, then the item effects by themselves. The tables drive the loops and Place
 * turns a column and row into a position. A name added to a table must be a template in the
 * content, since the result of Find is dereferenced.
 */
#include "core/Spawn.h"
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

// Both rows must be equally long, here six, because the outer array holds elements of a single
// type.
constexpr std::array rows{
    std::array{"hit_spark", "death_burst", "flesh_big", "spawn_warning", "spawn_burst", "spawn_circle"},
    std::array{"plague_explosion", "smoke_screen", "claw_slash", "guillotine", "gem_medium",
               "wandering_soul"},
};

constexpr std::array itemEffects{"pulmonary_burst", "bandaging",   "jewel_blast",     "dead_kings_mark",
                                 "ethereal_rift",   "shock_wave",  "hellstep_flames", "ally_warning",
                                 "thunderbolt",     "shield_burst"};

constexpr void (*ailments[])(Enemy&) = {
    [](Enemy& enemy) { enemy.StartPlague(); },  [](Enemy& enemy) { enemy.StartBleeding(false, 1); },
    [](Enemy& enemy) { enemy.StartBurning(); }, [](Enemy& enemy) { enemy.status.viralCount = 1; },
    [](Enemy& enemy) { enemy.Die(true); },
};

Vec2 Place(size_t column, size_t row) {
    // Column 2, row 1 lies at 5.6 - 7 = -1.4 across and 4.4 - 1.9 = 2.5 up from the player.
    return Player::instance->Position() +
           Vec2{2.8f * static_cast<float>(column) - 7, 4.4f - 1.9f * static_cast<float>(row)};
}

}  // namespace

void PhotographEffects(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    Weapon::instance->SetEnabled(false);
    shoot.RunSeconds(5);

    for (size_t column = 0; column < std::size(ailments); ++column) {
        // Row 2, the first below the effects, is 0.6 above the player.
        Enemy& enemy = *Enemy::FromPool(*studio.content.Find<Template>("weeper"), Place(column, rows.size()));
        enemy.hp = enemy.hpMax = 100;
        ailments[column](enemy);
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            SpawnEffectOrPooled(*studio.content.Find<Template>(rows[row][column]), Place(column, row));
        }
    }
    for (const char* moment : {"effects_early", "effects_middle", "effects_late"}) {
        // Six frames, and Take adds one, so the pictures come 7, 14 and 21 frames after the
        // spawning.
        shoot.RunSeconds(0.1f);
        shoot.Take(moment);
    }

    shoot.RunSeconds(3);
    // Five to a row, leaving a row free between: index 5 goes to column 0, row 2.
    for (size_t i = 0; i < itemEffects.size(); ++i)
        SpawnEffectOrPooled(*studio.content.Find<Template>(itemEffects[i]), Place(i % 5, i / 5 * 2));
    shoot.RunSeconds(0.1f);
    shoot.Take("effects_of_items");
}
