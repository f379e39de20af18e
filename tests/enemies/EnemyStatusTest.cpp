/*
 * Checks how long ailments last, how hard they tick and what they leave behind, on targets
 * supplied by TargetRange. Ticks are counted through the saved hitsinflicted preference, and
 * damage is read from the enemy's health.
 */
#include "core/unlocks/AchievementHandler.h"
#include "core/unlocks/UnlockableSO.h"
#include "interface/SaveKeys.h"
#include "support/TargetRange.h"

namespace {

void Burn(Enemy& enemy, int stacks) {
    while (stacks-- > 0) enemy.StartBurning();
}

TEST(EnemyStatus, EachAilmentRunsItsCourse) {
    // Each row gives bounds for the tick count and for the average damage per tick. The second
    // scratch asks for 90 yet may not pass 5 ticks, so it does not extend the first. Nine burns
    // tick for 0.9, while the tenth lifts that to 1.5.
    const struct {
        const char* name;
        void (*start)(Enemy&);
        int fewestTicks, mostTicks;  // after the first
        float leastDamage, mostDamage;
    } cases[] = {
        {"plague, restarted", [](Enemy& e) { e.StartPlague(), e.StartPlague(); }, 11, 11, 1, 3},
        {"a scratch", [](Enemy& e) { e.StartBleeding(false, 5), e.StartBleeding(false, 90); }, 2, 5, 1, 1},
        {"a laceration", [](Enemy& e) { e.StartBleeding(true, 30); }, 8, 11, 3, 3},
        {"ten burns", [](Enemy& e) { Burn(e, 10); }, 4, 8, 1.5f, 1.5f},
        {"nine burns", [](Enemy& e) { Burn(e, 9); }, 4, 8, 0.9f, 0.9f},
        {"a viral wound", [](Enemy& e) { e.StartViralDot(), e.StartViralDot(); }, 3, 10, 1, 1},
    };
    TargetRange range;
    range.stats.laceration = 2.9f;
    Enemy& enemy = range.Target();
    for (const auto& [name, start, fewestTicks, mostTicks, leastDamage, mostDamage] : cases) {
        SCOPED_TRACE(name);
        start(enemy);
        // Counter and health are both sampled after the start, which leaves an immediate first
        // tick out of the average.
        Preferences::SetInt(SaveKeys::hitsinflicted, 0);
        const float before = enemy.hp;
        // Must outlast every ailment, since the next case reuses this enemy.
        range.RunSeconds(13);
        const int ticks = Preferences::GetInt(SaveKeys::hitsinflicted);
        EXPECT_GE(ticks, fewestTicks);
        EXPECT_LE(ticks, mostTicks);
        const float perTick = (before - enemy.hp) / static_cast<float>(ticks);
        EXPECT_GE(perTick, leastDamage - 0.001f);
        EXPECT_LE(perTick, mostDamage + 0.001f);
        EXPECT_FALSE(enemy.status.plagued || enemy.status.bleeding || enemy.status.burned);
    }
}

TEST(EnemyStatus, APlagueKillBurstsAndLeavesNothingForTheNextLife) {
    TargetRange range;
    Preferences::SetInt(SaveKeys::plagueEnemiesDeath, 11);
    Enemy& victim = range.Target();
    Enemy& neighbour = range.Target("target", {1, 2});
    victim.StartBurning();
    // Lowered after the burn starts, so that the plague's immediate first tick makes the kill.
    // That raises the stored 11 deaths to 12 and unlocks ratMask before any time has passed.
    victim.hp = 0.5f;
    victim.StartPlague();
    EXPECT_TRUE(AchievementHandler::instance->ratMask->IsUnlocked());
    range.RunFrames(3);
    EXPECT_TRUE(neighbour.status.plagued);

    // The test means something only if the pool returns the victim's own object.
    ASSERT_EQ(&range.Target("target", {-3, 2}), &victim);
    range.RunSeconds(2);
    EXPECT_EQ(victim.hp, range.targetHealth);
    for (const char* visual : {"plagued", "burning"}) EXPECT_FALSE(victim.Object().Find(visual)->IsActive());
}

TEST(EnemyStatus, ViralStacksDrainAndEndFiveSecondsOfTicksAfterTheFirstHit) {
    TargetRange range;
    Preferences::SetInt(SaveKeys::viralAmplification, 1);
    Enemy& enemy = range.Target();
    enemy.status.viralCount = 1;
    // The shot lands just before five seconds are up, and the ailment must still end within 0.3 s,
    // so a new hit does not restart the timer.
    ASSERT_TRUE(range.RunUntil([&] { return enemy.status.viralTimer > 4.9f; }));
    DamageDealer& shot = range.Dealer();
    shot.isViral = true;
    const float hit = range.Strike(shot, enemy);
    range.RunSeconds(0.3f);
    EXPECT_FALSE(enemy.status.viral);
    EXPECT_FALSE(enemy.Object().Find("viral")->IsActive());
    EXPECT_NEAR(range.targetHealth - hit - enemy.hp, 0.5f, 0.02f);
}

}  // namespace
