#include <gtest/gtest.h>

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

namespace {

/// Level ground, so that nothing comes between an enemy and the player.
constexpr std::string_view yard = R"(
templates:
  yard:
    children:
      floor: {tag: Ground, layer: Ground, position: [0, -1], BoxCollider: {size: [30, 1]}}
      roof: {tag: Ground, layer: Ground, position: [0, 9], BoxCollider: {size: [30, 1]}}
      left: {tag: Ground, layer: Ground, position: [-10, 4], BoxCollider: {size: [1, 10]}}
      right: {tag: Ground, layer: Ground, position: [10, 4], BoxCollider: {size: [1, 10]}}
)";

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
};

class Bestiary : public testing::TestWithParam<const char*> {};

TEST_P(Bestiary, AttacksHurtsAndDies) {
    TestGame game({.yaml = yard});
    game.EnterQuietArena();
    WaveHandler::instance->thisStage->SetActive(false);
    game.Spawn("yard", Player::instance->Position());
    Navigation::Rescan();
    Weapon::instance->SetEnabled(false);
    Enemy& enemy = game.SpawnEnemy(GetParam(), Player::instance->Position() + Vec2{6.5f, 1.5f});
    const EnemySO& kind = *enemy.reference;

    Bout bout{game, enemy};
    EXPECT_TRUE(bout.RunUntilItHasUsed(kind.attacks));
    if (kind.secondPhase == EnemySO::SecondPhaseTriggers::HalfHP) {
        bout.health = enemy.hpMax / 3;
        EXPECT_TRUE(bout.RunUntilItHasUsed(kind.attacks_secondPhase));
    }
    EXPECT_FALSE(bout.enteredGround);

    Weapon::instance->SetEnabled(true);
    const LifeRef<Enemy> life = &enemy;
    const auto isGone = [&] {
        Player::instance->hp = Player::instance->hpMax;
        return !life;
    };
    EXPECT_TRUE(game.RunUntil(isGone, 90));
    EXPECT_TRUE(WaveHandler::instance->enemies.empty());
    EXPECT_EQ(game.log.warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, Bestiary,
                         testing::Values("weeper", "gull", "skullcrab", "bloat", "drifter", "mudskip",
                                         "lamento"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(HollowParish, Bestiary,
                         testing::Values("sexton", "knell", "veiled", "chorister", "thurible", "doorwarden",
                                         "rimpianto", "fatica"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
