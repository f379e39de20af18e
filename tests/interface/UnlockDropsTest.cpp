/*
 * Covers the two kinds of pick-up that unlock something for good: logs, which fall by chance from
 * kills, and blood samples, which fall under conditions kept in the save and on GameManager. The
 * fixture builds a target range, switches off chance attraction and offers helpers that fix a roll
 * or list what lies on the ground. Tests then set chances to 1 or write preferences, cause a drop,
 * and follow it until it is taken or blinks out.
 */
#include <cmath>

#include "core/GameManager.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/Achievements.h"
#include "interface/SaveKeys.h"
#include "interface/unlocks/PlayerPrefDropped.h"
#include "support/SoundWatch.h"
#include "support/TargetRange.h"

namespace {

class UnlockDrops : public testing::Test, public TargetRange {
protected:
    // Otherwise a drop might home in on the player by chance, and tests that need it to stay where
    // it fell would fail now and then.
    UnlockDrops() { stats.flatChanceAutoAttract = 0; }

    /// Rolls once with the roll known beforehand, and tells whether a log fell.
    bool DropsWithRollAt(bool isBoss, float chanceOffsetFromRoll) {
        // Value is drawn from a copy, so the generator handed to logs still has this same roll
        // ahead of it. Only the sign of the offset counts: 0 sets the chance equal to the roll,
        // and a negative one sets it to the nearest float below, which tests the boundary exactly.
        const RandomGenerator rolls(77);
        const float roll = RandomGenerator(rolls).Value();
        (isBoss ? logs.bossLogDropChance : logs.enemyLogDropChance) =
            chanceOffsetFromRoll < 0 ? std::nextafter(roll, 0.0f) : roll;
        logs.rolls = rolls;
        // Compared with the count before, because logs from earlier calls may still be lying
        // about.
        const int before = Count("log_drop");
        logs.TryDropLog(isBoss, player.Position() + Vec2{0, 6});
        return Count("log_drop") > before;
    }

    // Inactive objects are left out, since a pooled drop that has been taken may still exist.
    static std::vector<PlayerPrefDropped*> Lying(bool samples) {
        std::vector<PlayerPrefDropped*> lying;
        for (PlayerPrefDropped& drop : FindAll<PlayerPrefDropped>())
            if (drop.isBloodSample == samples && drop.Object().IsActive()) lying.push_back(&drop);
        return lying;
    }
    // Null when no sample lies there, which the tests use as the sign that nothing fell.
    static PlayerPrefDropped* LyingSample() {
        const auto samples = Lying(true);
        return samples.empty() ? nullptr : samples.front();
    }

    // These bind to objects of the running game, which the TargetRange base has built before any
    // member is initialised.
    Achievements& logs = *Achievements::instance;
    GameManager& manager = *GameManager::instance;
    const UnlockableSO& sample = Find<UnlockableSO>("lamento_sample");
};

TEST_F(UnlockDrops, ALogFallsWhenTheRollIsAtMostTheChanceOfItsKind) {
    EXPECT_FLOAT_EQ(logs.enemyLogDropChance, 0.002f);
    EXPECT_FLOAT_EQ(logs.bossLogDropChance, 0.1f);
    for (const bool isBoss : {false, true}) {
        SCOPED_TRACE(isBoss ? "boss" : "enemy");
        EXPECT_TRUE(DropsWithRollAt(isBoss, 0));
        EXPECT_FALSE(DropsWithRollAt(isBoss, -1));
    }
    const UnlockableSO* carried = Lying(false).front()->unlockable;
    EXPECT_THAT(logs.logs, testing::Contains(carried));
}

TEST_F(UnlockDrops, OnlyLogsNotFoundYetFallAndWithAllFoundNothingDoes) {
    logs.enemyLogDropChance = 1;
    // Starts at 1 so that the first log is the only one not found yet.
    for (size_t i = 1; i < logs.logs.size(); ++i) Preferences::SetInt(logs.logs[i]->playerPrefUnlocked, 1);
    for (int i = 0; i < 5; ++i) logs.TryDropLog(false, player.Position() + Vec2{0, 6});
    const auto lying = Lying(false);
    ASSERT_EQ(lying.size(), 5);
    // The same log may fall again and again until it is picked up; falling does not count as
    // finding.
    for (const PlayerPrefDropped* drop : lying) EXPECT_EQ(drop->unlockable, logs.logs.front());

    Preferences::SetInt(logs.logs.front()->playerPrefUnlocked, 1);
    logs.TryDropLog(false, player.Position());
    EXPECT_EQ(Count("log_drop"), 5);
}

TEST_F(UnlockDrops, AKillRollsForALogAndTheLogIsFoundByWalkingOverIt) {
    logs.enemyLogDropChance = 1;
    Target("target", {3, 0}).Die(false);
    ASSERT_EQ(Count("log_drop"), 1);
    const UnlockableSO* log = Lying(false).front()->unlockable;
    // Created after the kill, so it hears the pick-up and not the death.
    const SoundWatch sounds;
    player.Object().SetPosition(player.Position() + Vec2{3, 0});
    RunFrames(3);
    EXPECT_TRUE(log->IsUnlocked());
    EXPECT_EQ(Count("log_drop"), 0);
    EXPECT_THAT(sounds.names, testing::Contains("purchase"));
}

TEST_F(UnlockDrops, APickUpHomesInWithoutEverPassingThePlayer) {
    stats.flatChanceAutoAttract = 1;
    PlayerPrefDropped& drop =
        *SpawnPooled(Find<Template>("log_drop"), player.Position() + Vec2{0, 4}).Get<PlayerPrefDropped>();
    drop.canPickUp = false;  // so that it stays, and shows where it goes
    drop.unlockable = logs.logs.front();
    float distance = Distance(drop.Position(), player.Position());
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        const float now = Distance(drop.Position(), player.Position());
        // Checked on every frame, because a drop that overshot and came back would still end at
        // distance 0.
        ASSERT_LE(now, distance) << "frame " << frame;
        distance = now;
    }
    EXPECT_EQ(distance, 0);
}

TEST_F(UnlockDrops, LogsAndSamplesAreDrawnInFromOneUnitAway) {
    for (const char* name : {"log_drop", "blood_sample_drop"}) {
        SCOPED_TRACE(name);
        // One distance on each side of the one-unit limit. Chance attraction is off in this
        // fixture, so only nearness can move the drop.
        for (const float away : {1.2f, 0.9f}) {
            const Vec2 placed = player.Position() + Vec2{away, 0};
            PlayerPrefDropped& drop = *Instantiate(Find<Template>(name), placed).Get<PlayerPrefDropped>();
            drop.Carry(*logs.logs.front());
            drop.canPickUp = false;  // so that it stays, and shows whether it moved
            RunFrames(2);
            EXPECT_EQ(drop.Position() != placed, away < 1) << away;
            Destroy(drop.Object());
        }
    }
}

TEST_F(UnlockDrops, ALogLeftLyingBlinksOutUnfound) {
    logs.enemyLogDropChance = 1;
    logs.TryDropLog(false, player.Position() + Vec2{0, 6});
    RunSeconds(3);
    EXPECT_EQ(Count("log_drop"), 1);
    // Now 9.5 seconds after the fall. Together with the check at 3 seconds this brackets the log's
    // life.
    RunSeconds(6.5f);
    EXPECT_EQ(Count("log_drop"), 0);
    for (const UnlockableSO* log : logs.logs) EXPECT_FALSE(log->IsUnlocked());
}

TEST_F(UnlockDrops, TheSampleFallsOnlyBetweenTheDoctorsRequestAndTheVaccineAndOnceAVisit) {
    // The first row meets all the conditions, and each later row breaks exactly one of them, so a
    // refusal points to its cause.
    struct Case {
        const char* name;
        int talked, sampleKey, vaccine;
        bool dropped, allowed;
    };
    for (const Case& c :
         {Case{"asked for", 1, 0, 0, false, true}, Case{"never asked", 0, 0, 0, false, false},
          Case{"already his", 1, 1, 0, false, false}, Case{"vaccine made", 1, 0, 1, false, false},
          Case{"dropped this visit", 1, 0, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        Preferences::SetInt(SaveKeys::talkedAboutVaccine, c.talked);
        Preferences::SetInt(sample.playerPrefUnlocked, c.sampleKey);
        Preferences::SetInt(SaveKeys::theVaccineGot, c.vaccine);
        manager.alreadyDroppedBloodSample = c.dropped;
        EXPECT_EQ(manager.CanDropSample(sample), c.allowed);
    }
}

TEST_F(UnlockDrops, TheSampleWaitsOutADialogueThenLiesShowingItselfUntilItIsTaken) {
    // Hides the fixture's sample on purpose: its own icon and key show that the drop takes both
    // from what it is given.
    UnlockableSO sample;  // another boss's, whose blood the same vial must show
    sample.playerPrefUnlocked = "otherSample";
    sample.icon = &Find<Sprite>("log_seal");
    Preferences::SetInt(SaveKeys::talkedAboutVaccine, 1);
    manager.dialogueStarted = true;
    const Vec2 fell = player.Position() + Vec2{5, 1};
    manager.Start(manager.TryDropBlood(&sample, fell));
    // The routine has to keep waiting for as long as the dialogue flag is set, so a second passes
    // with nothing on the ground.
    RunSeconds(1);
    EXPECT_EQ(LyingSample(), nullptr);
    manager.dialogueStarted = false;
    RunSeconds(0.2f);
    PlayerPrefDropped* drop = LyingSample();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(manager.alreadyDroppedBloodSample);
    EXPECT_EQ(drop->Position(), fell);
    EXPECT_EQ(drop->spriteRenderer->sprite, sample.icon);

    manager.Start(manager.TryDropBlood(&sample, fell));
    // Three times as long as a log lasts. Finding the same pointer shows both that the first
    // stayed and that no other joined it.
    RunSeconds(30);  // no second one, and this one does not blink out
    ASSERT_EQ(LyingSample(), drop);
    EXPECT_TRUE(drop->spriteRenderer->IsEnabled());

    player.Object().SetPosition(fell);
    RunFrames(3);
    EXPECT_TRUE(sample.IsUnlocked());
    EXPECT_EQ(LyingSample(), nullptr);
}

TEST_F(UnlockDrops, LamentoSpillsItsBloodWhenItDies) {
    Preferences::SetInt(SaveKeys::talkedAboutVaccine, 1);
    // Compares addresses: the boss must refer to the very asset the fixture found, not to an equal
    // one.
    EXPECT_EQ(Find<EnemySO>("lamento").bloodSampleToDrop, &sample);
    Target("lamento", {4, 0}).Die(false);
    EXPECT_TRUE(RunUntil([&] { return LyingSample() != nullptr; }, 1));
}

}  // namespace
