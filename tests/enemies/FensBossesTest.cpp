/*
 * Fights two bosses in a YardGame and checks, by the clips they play and the child objects they
 * switch on, that their second phase begins only once health has dropped.
 */
#include <gtest/gtest.h>

#include "support/Yard.h"

namespace {

struct Fight {
    YardGame game;
    Enemy* boss;

    explicit Fight(const char* name) : boss(&game.SpawnFoe(game.Find<Template>(name))) {}

    // An animator without a current clip counts as playing nothing, so this can be asked at any
    // moment of the fight.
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

    // Goes to 0.4 of the maximum, clearly under the half where the phase changes.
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
    // Waiting for another clip first proves that the opening stampede is over, so the wait after
    // halving cannot be met by it.
    ASSERT_TRUE(fight.RunUntilItPlays("folla_heave"));

    fight.HalveHealth();
    EXPECT_TRUE(fight.RunUntilItPlays("folla_stampede"));
    EXPECT_TRUE(fight.boss->Object().Find("newcomers")->IsActiveSelf());
}

}  // namespace
