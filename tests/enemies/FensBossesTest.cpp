#include <gtest/gtest.h>

#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "player/Player.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

namespace {

/// A closed yard, with the player held still in it.
constexpr std::string_view yard = R"(
templates:
  yard:
    children:
      floor: {tag: Ground, layer: Ground, position: [0, -1], BoxCollider: {size: [30, 1]}}
      roof: {tag: Ground, layer: Ground, position: [0, 9], BoxCollider: {size: [30, 1]}}
      left: {tag: Ground, layer: Ground, position: [-10, 4], BoxCollider: {size: [1, 10]}}
      right: {tag: Ground, layer: Ground, position: [10, 4], BoxCollider: {size: [1, 10]}}
)";

struct Fight {
    TestGame game{{.yaml = yard}};
    Enemy* boss = nullptr;

    explicit Fight(const char* name) {
        game.EnterQuietArena();
        WaveHandler::instance->thisStage->SetActive(false);
        game.Spawn("yard", Player::instance->Position());
        Weapon::instance->SetEnabled(false);
        boss = &game.SpawnEnemy(name, Player::instance->Position() + Vec2{6, 2});
    }

    bool IsPlaying(std::string_view clip) const {
        const Clip* current = boss->anim->CurrentClip();
        return current && current->name == clip;
    }

    /// Runs until `clip` plays, keeping both sides alive.
    bool RunUntilItPlays(std::string_view clip, float seconds = 30) {
        return game.RunUntil(
            [&] {
                Player::instance->hp = Player::instance->hpMax;
                return IsPlaying(clip);
            },
            seconds);
    }

    void HalveHealth() const { boss->hp = boss->hpMax * 0.4f; }
};

TEST(FensBosses, MiasmaSeepsAndGathersWispsOnlyFromHalfHealth) {
    Fight fight("miasma");
    SceneObject& miasma = fight.boss->Object();
    ASSERT_TRUE(fight.RunUntilItPlays("miasma_drift"));
    EXPECT_FALSE(miasma.Find("seep")->IsActiveSelf());
    EXPECT_FALSE(miasma.Find("wisps")->IsActiveSelf());

    fight.HalveHealth();
    EXPECT_TRUE(fight.RunUntilItPlays("miasma_rot"));
    EXPECT_TRUE(miasma.Find("seep")->IsActiveSelf());
    EXPECT_TRUE(miasma.Find("wisps")->IsActiveSelf());
}

TEST(FensBosses, FollaComesOnInAStampedeAndStampedesAgainAtHalfHealth) {
    Fight fight("folla");
    ASSERT_TRUE(fight.RunUntilItPlays("folla_stampede"));
    ASSERT_TRUE(fight.RunUntilItPlays("folla_heave"));

    fight.HalveHealth();
    EXPECT_TRUE(fight.RunUntilItPlays("folla_stampede"));
    EXPECT_TRUE(fight.boss->Object().Find("newcomers")->IsActiveSelf());
}

}  // namespace
