/*
 * Checks how the player's health, experience and gems answer to hits, heals, lethal blows and
 * stomps. Hits and heals both go through ChangeHP with a signed amount, and frames are run after a
 * lethal blow before its outcome is read. Saved preferences bring upgrades in and carry counters
 * out. Each test on the fixture gets a fresh game in a quiet arena; the others build their own,
 * with a setup of their choice or in the hub.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "interface/SaveKeys.h"
#include "items/pickups/GemHandler.h"
#include "player/PlayerSO.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

TEST(MaskTest, StartsTwentyBelowItsRecordPlusTheUpgradesBought) {
    const auto startingHealth = [](const GameSetup& setup) {
        const TestGame game(setup);
        EXPECT_EQ(Player::instance->hp, Player::instance->hpMax);
        return Player::instance->hp;
    };
    EXPECT_EQ(startingHealth({}), 40);
    EXPECT_EQ(startingHealth({.preferences = {{SaveKeys::lifeBoost1, 1}}}), 45);
    EXPECT_EQ(startingHealth({.preferences = {{SaveKeys::lifeBoost2, 1}, {SaveKeys::awakening, 1}}}), 55);
    // The twenty taken off would leave this record with 20 - 20 = 0 health, so it has to be
    // rejected.
    EXPECT_THAT(ContentErrors("records: {frail: {extends: crow, hp: 20}}"),
                ElementsAre(HasSubstr("hp must")));
}

// A save may hold any balance of clots, and a gem must not turn the highest into the lowest.
TEST(LevelTest, AGemOnTheMostClotsThatASaveCanHoldKeepsThem) {
    TestGame game({.preferences = {{SaveKeys::antiGems, INT_MAX}}});
    ASSERT_EQ(Stats::instance->antiGems, INT_MAX);
    Player::instance->AddGems(3);
    EXPECT_EQ(Stats::instance->antiGems, INT_MAX);
}

TEST(LevelTest, FurtherLevelsFromOneGemComeCheaper) {
    TestGame game;
    Player& player = *Player::instance;
    player.AddGems(14);
    EXPECT_EQ(player.level, 1);
    player.AddGems(1);
    EXPECT_EQ(player.level, 2);

    player.AddGems(80);  // 160 experience pays 60 and then 90, where a new gem would be asked 150
    EXPECT_EQ(player.level, 4);
    EXPECT_EQ(player.exp, 10);
    EXPECT_EQ(player.expToLevelUp, 60);
    EXPECT_EQ(player.hpMax, 46);
    EXPECT_FLOAT_EQ(Stats::instance->flatDamage, 1.6f);
    EXPECT_EQ(Stats::instance->antiGems, 95);

    // A gem of nothing pays no experience but has the price worked out afresh: expToLevelUp goes
    // from the reduced 60 to 240.
    player.AddGems(0);
    EXPECT_EQ(player.expToLevelUp, 240);
}

TEST(HubHealthTest, NobodyDiesInTheHub) {
    TestGame game;
    Player::instance->ChangeHP(-100);
    game.RunFrames();
    EXPECT_EQ(Player::instance->hp, 1);
    EXPECT_FALSE(Player::instance->isDead);
}

class HealthTest : public testing::Test {
protected:
    HealthTest() { game.EnterQuietArena(); }

    void TakeLethalHit() {
        player.ChangeHP(-1000);
        game.RunFrames();
    }

    // Comes first because members are built in order and the references below bind to singletons
    // that need the game.
    TestGame game;
    Player& player = *Player::instance;
    Stats& stats = *Stats::instance;
};

TEST_F(HealthTest, AHitPausesRegenerationForThreeSecondsButADodgeDoesNot) {
    player.ChangeHP(-10);
    game.RunSeconds(2.9f);
    EXPECT_EQ(player.hp, 30);

    // The dodged hit would have taken all 30 left, which earns the mask. Regeneration resumes 3 s
    // after the first hit, so by 8 s it has added 5 * 0.22 = 1.1; a pause begun by the dodge would
    // leave about 0.46.
    stats.dodgeChance = 1;
    player.ChangeHP(-30);
    game.RunSeconds(5.1f);
    EXPECT_NEAR(player.hp, 30 + 5 * 0.22f, 0.02f);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::dodges), 1);
    EXPECT_TRUE(AchievementHandler::instance->jellyfishMask->IsUnlocked());
}

TEST_F(HealthTest, ADodgeIsJudgedLethalAfterTheHealThatItsItemsBring) {
    const UnlockableSO& jellyfish = *AchievementHandler::instance->jellyfishMask;
    stats.dodgeChance = 1;
    stats.spiritualRegeneration = 1;
    player.hp = 10;
    // Dodging heals 2 before the hit is judged: 10 + 2 = 12 outlasts 11, but then 12 + 2 = 14 does
    // not outlast 14.
    player.ChangeHP(-11);
    EXPECT_EQ(player.hp, 12);
    EXPECT_FALSE(jellyfish.IsUnlocked()) << "two health points healed leave one to spare";
    player.ChangeHP(-14);
    EXPECT_TRUE(jellyfish.IsUnlocked());
}

TEST_F(HealthTest, VoidstepCapsTheDodgeChanceOnlyInTheAir) {
    const auto dodgedShare = [&](bool grounded) {
        player.isGrounded = grounded;
        Preferences::SetInt(SaveKeys::dodges, 0);
        // At 0.01 each, even 500 hits that all land cost 5 health, so the player lives through
        // both samples.
        for (int i = 0; i < 500; ++i) player.ChangeHP(-0.01f);
        return static_cast<float>(Preferences::GetInt(SaveKeys::dodges)) / 500;
    };
    stats.dodgeChance = 0.9f;
    stats.voidFlier = 1;
    EXPECT_NEAR(dodgedShare(true), 0.9f, 0.06f);
    EXPECT_NEAR(dodgedShare(false), 0.6f, 0.06f);
}

TEST_F(HealthTest, HealsAreCappedAndFamineRootAllowsOnlyRegeneration) {
    SoundWatch sounds;
    player.ChangeHP(2);
    EXPECT_THAT(sounds.names, IsEmpty());
    player.ChangeHP(3);
    EXPECT_THAT(sounds.names, ElementsAre("heal"));
    game.RunFrames();
    EXPECT_EQ(player.hp, 40);

    // The heal of 5 is refused, while regeneration runs at twice its rate: 10 + 2 * 0.22 = 10.44
    // after a second.
    stats.ultraRegen = 1;
    player.hp = 10;
    player.ChangeHP(5);
    game.RunSeconds(1);
    EXPECT_NEAR(player.hp, 10 + 2 * 0.22f, 0.02f);
}

TEST_F(HealthTest, TheSerumComesBeforeThePhoenixAndThenTheDeadLieStill) {
    Preferences::SetInt(SaveKeys::phoenixPact, 1);
    // Both rescues are armed together, and phoenixUsed tells which one answered. The third blow
    // finds neither left.
    stats.perfectSerum = 1;
    TakeLethalHit();
    EXPECT_EQ(player.hp, 20);
    EXPECT_FALSE(player.phoenixUsed);
    EXPECT_TRUE(GameManager::instance->isFrozen);

    TakeLethalHit();
    EXPECT_EQ(player.hp, 20);
    EXPECT_TRUE(player.phoenixUsed);

    game.RunSeconds(2.1f);
    TakeLethalHit();
    player.ChangeHP(10);
    game.Tap(Key::Space);
    EXPECT_TRUE(player.isDead);
    EXPECT_EQ(player.hp, 0);
    EXPECT_FALSE(player.graphic->IsActive());
    EXPECT_EQ(Preferences::GetInt(SaveKeys::jumps), 0);
}

TEST_F(HealthTest, TheCatPaysMoreForEachLifeAndNothingOnceDead) {
    player.character = &game.Find<PlayerSO>("cat");
    // The first life costs 100. The 150 left do not buy a second, and the 200 given after death
    // must not buy one late.
    stats.gems = 250;
    TakeLethalHit();
    EXPECT_EQ(player.hp, 40);
    EXPECT_EQ(stats.gems, 150);

    TakeLethalHit();
    EXPECT_TRUE(player.isDead);
    stats.gems = 200;
    game.RunFrames();
    EXPECT_EQ(stats.gems, 200);
    EXPECT_EQ(player.hp, 0);
}

TEST_F(HealthTest, TheLastOfferingSpillsGemsOnce) {
    Preferences::SetInt(SaveKeys::lastOffering, 1);
    // 40 - 29 = 11 is still too much health; one point less sets it off. The spilt gems are told
    // by not being ready for pickup, and ten frames at low health must not spill a second lot.
    player.ChangeHP(-29);
    game.RunFrames();
    EXPECT_FALSE(player.gemsLowLifeUsed);
    player.ChangeHP(-1);
    game.RunFrames(10);
    int spilt = 0;
    for (const GemHandler& gem : FindAll<GemHandler>()) spilt += gem.canPickUp ? 0 : 1;
    EXPECT_EQ(spilt, 6);
}

TEST_F(HealthTest, AStompHurtsOnceInItsPauseAndAlwaysBounces) {
    Enemy& enemy = game.SpawnEnemy("weeper", {0, 2});
    Weapon::instance->SetEnabled(false);
    enemy.hp = enemy.hpMax = 100;
    for (int touch = 0; touch < 3; ++touch) {
        // Each touch has to bounce at 14 * 0.65 = 9.1, but a single one hurts. The weapon is off
        // so that its shots add nothing to the 6 lost.
        player.PlaceAt(enemy.Position() + Vec2{0, 0.9f});
        game.RunFrames();
        EXPECT_FLOAT_EQ(player.rb->velocity.y, 14 * 0.65f);
    }
    EXPECT_NEAR(enemy.hp, 100 - 6, 0.1f);  // enemies regenerate
    EXPECT_EQ(Preferences::GetInt(SaveKeys::stompedEnemies), 1);
}

TEST_F(HealthTest, AnEnemyThatReachesAStandingPlayerIsNotStomped) {
    Weapon::instance->SetEnabled(false);
    for (const std::string_view kind : {"skullcrab", "drifter"}) {
        Enemy& enemy = game.SpawnEnemy(kind, {0, 2});
        // The enemy is moved into the player, slightly below, so position alone resembles a stomp,
        // but the player is not falling.
        enemy.Object().SetPosition(player.Position() + Vec2{0.3f, -0.08f});
        game.RunFrames(2);
        EXPECT_FALSE(Preferences::Has(SaveKeys::stompedEnemies)) << kind;
        EXPECT_EQ(player.rb->velocity.y, 0) << kind;
        enemy.Object().SetActive(false);
    }
}

}  // namespace
