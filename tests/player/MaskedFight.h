#pragma once

#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Body.h"
#include "player/PlayerSO.h"
#include "player/abilities/Cooldown.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

/// The player in a mask, standing in a quiet arena. The gun holds its fire, and nothing is left to chance.
class MaskedFight : public TestGame {
public:
    static constexpr float dummyHealth = 1000;

    explicit MaskedFight(std::string_view mask, const GameSetup& setup = {}) : TestGame(setup) {
        EnterQuietArena();
        player.character = &Find<PlayerSO>(mask);
        player.ApplyStats();
        player.UpdateGravity();
        stats.critChanceMulti = 0;
        stats.dodgeChance = -1;
        gun.canShoot = false;
        RunFrames(2);
    }

    /// An enemy that stays where it is put, this far from the player.
    Enemy& Dummy(Vec2 offset) {
        Enemy& enemy = SpawnEnemy("weeper", player.Position() + offset);
        enemy.hp = dummyHealth;
        enemy.hpMax = 1;  // so that it never regenerates
        enemy.status.stunnedDuration = 1000;
        enemy.untargettable = false;
        enemy.pathAgent->SetEnabled(false);
        RunFrames(2);
        return enemy;
    }

    void UseAbility() { Tap(Key::Q); }

    /// What the enemy has lost by the first frame in which it loses anything.
    float FirstWound(const Enemy& enemy) {
        for (int frame = 0; frame < 120 && enemy.hp == dummyHealth; ++frame) RunFrames();
        return dummyHealth - enemy.hp;
    }

    Player& player = *Player::instance;
    Stats& stats = *Stats::instance;
    Weapon& gun = *Weapon::instance;
    Cooldown& charges = *Cooldown::instance;
};
