#pragma once

#include <set>

#include "core/GameLayers.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "player/Player.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

/// Level ground in place of the map, so that nothing comes between an enemy and the player.
inline constexpr std::string_view yard = R"(
templates:
  yard:
    children:
      floor: {tag: Ground, layer: Ground, position: [0, -1], BoxCollider: {size: [30, 1]}}
      roof: {tag: Ground, layer: Ground, position: [0, 9], BoxCollider: {size: [30, 1]}}
      left: {tag: Ground, layer: Ground, position: [-10, 4], BoxCollider: {size: [1, 10]}}
      right: {tag: Ground, layer: Ground, position: [10, 4], BoxCollider: {size: [1, 10]}}
)";

/// The game of `yard` with the yard laid out round a player who holds fire.
class YardGame : public TestGame {
public:
    YardGame() : TestGame({.yaml = yard}) {
        EnterQuietArena();
        WaveHandler::instance->thisStage->SetActive(false);
        Spawn("yard", Player::instance->Position());
        Navigation::Rescan();
        Weapon::instance->SetEnabled(false);
    }

    /// A little way off the player, to one side and up.
    Enemy& SpawnFoe(const Template& kind) {
        return Pilot::SpawnEnemy(kind, Player::instance->Position() + Vec2{6.5f, 1.5f});
    }
};

/// Lets an enemy have its way with a player who stands still, holds fire and is healed every frame.
struct Bout {
    TestGame& game;
    Enemy& enemy;
    std::set<const Clip*> played = {};
    float health = enemy.hp;  // held, as the player stomps whatever comes underfoot
    bool hurtPlayer = false;
    bool enteredGround = false;

    bool RunUntilItHasUsed(const std::vector<const Clip*>& attacks) {
        const auto wasPlayed = [this](const Clip* clip) { return played.contains(clip); };
        const auto isDone = [&] {
            Watch();
            return hurtPlayer && enemy.state == Enemy::State::Move && std::ranges::all_of(attacks, wasPlayed);
        };
        return game.RunUntil(isDone, 120);
    }

    void Watch() {
        enemy.hp = health;
        Player& player = *Player::instance;
        hurtPlayer |= std::exchange(player.hp, player.hpMax) < player.hpMax;
        enteredGround |= Physics::OverlapPoint(enemy.Position(), Layers::ground) != nullptr;
        played.insert(enemy.anim->CurrentClip());
    }

    /// Both phases, as far as the record has two.
    void RunThroughItsAttacks() {
        const EnemySO& kind = *enemy.reference;
        EXPECT_TRUE(RunUntilItHasUsed(kind.attacks));
        if (kind.secondPhase == EnemySO::SecondPhaseTriggers::HalfHP) {
            health = enemy.hpMax / 3;
            EXPECT_TRUE(RunUntilItHasUsed(kind.attacks_secondPhase));
        }
    }

    /// The player opens fire, and the enemy and all it brought with it must fall.
    void ShootDown() {
        // A player walks up to what hangs still out of reach.
        Player& player = *Player::instance;
        const float reach = 0.6f * Weapon::instance->Range();
        const float across = enemy.Position().x - player.Position().x;
        if (std::abs(across) > reach)
            player.PlaceAt(player.Position() + Vec2{across - std::copysign(reach, across), 0});
        Weapon::instance->SetEnabled(true);
        const LifeRef<Enemy> life = &enemy;
        // Together with whatever crawls out of it.
        const auto isGone = [&] {
            Player::instance->hp = Player::instance->hpMax;
            return !life && WaveHandler::instance->enemies.empty();
        };
        EXPECT_TRUE(game.RunUntil(isGone, 90));
        EXPECT_TRUE(WaveHandler::instance->enemies.empty());
    }
};
