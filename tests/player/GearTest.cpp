/*
 * Gives the player items or spawns gear directly, and checks what practice enemies lose, where
 * they are drawn and when an effect ends. The main test walks a table: each row sets up an enemy,
 * takes the item, provokes it and bounds the first loss of health. Its rows share one range, so
 * the stats are written back and enemies, drones and bullets cleared away after each row, or
 * leftovers could wound the next target. The remaining tests build a range of their own.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/Spawnables.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Scene.h"
#include "items/ItemSO.h"
#include "items/shop/ItemEffects.h"
#include "player/allies/Decoy.h"
#include "player/allies/DroneAI.h"
#include "player/gear/Harpoon.h"
#include "player/gear/ItemShooters.h"
#include "player/gear/PlaguedMine.h"
#include "player/gear/SapSplinter.h"
#include "support/TargetRange.h"
#include "weapons/projectiles/Bullet.h"

namespace {

/// A range on which the player can take items.
class GearRange : public TargetRange {
public:
    void Take(std::string_view item, int copies = 1) {
        for (int i = 0; i < copies; ++i) ApplyNamedEffect(Find<ItemSO>(item));
    }

    /// What the enemy loses in the first frame in which it loses anything; 0 if none comes in time.
    float NextWound(const Enemy& enemy, float seconds) {
        // Health is sampled before the first frame runs, so damage already dealt does not count,
        // and hits landing in the same frame are summed. Without a wound the full time passes.
        const float before = enemy.hp;
        return RunUntil([&] { return enemy.hp < before; }, seconds) ? before - enemy.hp : 0;
    }

    /// Puts the enemy back in the pool and takes it out again.
    void Recycle(Enemy& enemy) {
        ReturnToPool(enemy.Object());
        // The tests need one object to live twice, so the same address has to come back. A failed
        // ASSERT leaves just this helper, not the calling test.
        ASSERT_EQ(&Target(), &enemy);
    }
};

struct GearCase {
    const char* item;
    int copies;
    Vec2 targetOffset;
    // Lower bound of the loss; the upper one is wound + plague, so with plague at 0 the match is
    // exact. Zero demands that no health is lost in time.
    float wound;   // of its first hit
    float within;  // seconds
    void (*provoke)(GearRange& range, Enemy& target) = [](GearRange&, Enemy&) {};
    float plague = 0;  // the most that its first tick adds
};

// Sums and products show the parts of a wound: shackle_ball expects 6 * 1.5 = 9 under a
// gravityMultiplier of 1.5. The two urn_of_souls rows bracket its reach, with 3 lost at an offset
// of 2.9 and nothing at 3.2.
const GearCase gearCases[] = {
    {"drone", 1, {0, 2}, 3 + 2, 1, [](GearRange& range, Enemy&) { range.stats.soulManipulation = 2; }},
    {"drone_v2", 1, {0, 2}, 3, 1, [](GearRange& range, Enemy&) { range.stats.soulManipulation = 0; }},
    {"urn_of_souls", 1, {0, 2.9f}, 3, 0.6f},
    {"urn_of_souls", 1, {0, 3.2f}, 0, 0.6f},
    {"evil_aura_gem", 2, {0, 2}, 4, 2.1f},
    {"doomfall", 2, {0, 2}, 3 + 2, 2.3f, [](GearRange& range, Enemy&) { range.player.level = 5; }},
    {"crimson_reaper", 1, {0, 1.7f}, 3 + 1, 1.7f},  // with the first tick of bleeding
    {"sap_splinter",
     1,
     {0, 2},
     3,
     0.5f,
     [](GearRange&, Enemy&) { SapSplinter::instance->CallSplinterSpawn(); }},
    {"shackle_ball",
     1,
     {-1.5f, 0},
     6 * 1.5f,
     0.5f,
     [](GearRange& range, Enemy&) { range.stats.gravityMultiplier = 1.5f; }},
    {"leechshot",
     1,
     {0, 2},
     3,
     0.5f,
     [](GearRange& range, Enemy& target) {
         DamageDealer& dealer = range.Dealer();
         dealer.lifesteal = 2;
         range.Strike(dealer, target);
     }},
    {"primordial_skulls",
     1,
     {0, 2},
     0,
     1,
     [](GearRange& range, Enemy&) { range.player.ChangeHP(2); }},  // regeneration adds a little
    {"primordial_skulls",
     1,
     {0, 2},
     4 + 2 * 1,
     1,
     [](GearRange& range, Enemy& target) {
         range.stats.regenFlat = 1;
         target.Object().SetLocalScale({3, 3});  // skulls start anywhere around the player
         range.player.ChangeHP(1);
     }},
    {"harpoons",
     1,
     {0, 2},
     0.75f * 10,
     0.5f,
     [](GearRange& range, Enemy&) {
         // A second enemy takes the strikes, so that the row's own target is wounded by the
         // harpoon and not by them. The loop ends once harpoonsCooldown is set.
         Enemy& struck = range.Target("target", {4, 2});
         while (!range.stats.harpoonsCooldown) range.Strike(range.Dealer(), struck);
     }},
    {"plagued_mines",
     1,
     {0, 8},
     8,
     0.2f,
     [](GearRange& range, Enemy& target) {
         // The target starts out of the way and is moved onto the first mine to appear. If none
         // does, the ASSERT leaves the lambda before the mine is dereferenced. With plague at 3
         // the row accepts a loss from 8 to 11.
         ASSERT_TRUE(range.RunUntil([] { return FindFirst<PlaguedMine>(); }, 6.1f));
         target.Object().SetPosition(FindFirst<PlaguedMine>()->Position());
     },
     3},
    {"vital_destruction",
     1,
     {0, 2},
     8 + 20,
     0.2f,
     [](GearRange& range, Enemy&) {
         range.player.hpMax = 100;
         range.Spawn("vital_blast", range.player.Position());
     }},
    {"toxic_wake",
     3,
     {3, 3},
     3,
     2,
     [](GearRange& range, Enemy& target) {
         Weapon::instance->nearestEnemy = &target.Object();
         range.Press(Key::Space);
     }},
    {"suppression_fire",
     15,
     {0, 2},
     15 * 6,
     1,  // so many that every roll succeeds
     [](GearRange& range, Enemy&) {
         RocketLauncherHelper::instance->IncreaseShot();
         EXPECT_EQ(range.Count("suppression_rocket"), 0) << "rockets are not pooled";
     }},
};

void ClearAway() {
    for (Enemy& enemy : FindAll<Enemy>()) ReturnToPool(enemy.Object());
    for (DroneAI& drone : FindAll<DroneAI>()) drone.Die();
    for (Bullet& bullet : FindAll<Bullet>()) bullet.Die();
}

TEST(Gear, EachItemWoundsByItsNumbers) {
    GearRange range;
    // Each copy keeps one base part of the stats. Fields of the player are in neither, so the
    // level of 5 and the hpMax of 100 that rows set carry over to later rows.
    const ResettableStats bare = range.stats;
    const LastingStats lasting = range.stats;
    for (const GearCase& row : gearCases) {
        SCOPED_TRACE(row.item);
        Enemy& target = range.Target("target", row.targetOffset);
        range.Take(row.item, row.copies);
        row.provoke(range, target);
        const float wound = range.NextWound(target, row.within);
        EXPECT_GE(wound, row.wound);
        EXPECT_LE(wound, row.wound + row.plague);
        static_cast<ResettableStats&>(range.stats) = bare;
        static_cast<LastingStats&>(range.stats) = lasting;
        ClearAway();
        range.RunSeconds(1);
    }
    EXPECT_THAT(range.log.warnings, testing::IsEmpty());
}

TEST(Gear, TheBeltSparesAmmunitionForItsSpell) {
    GearRange range;
    range.Take("overload_belt", 2);
    ASSERT_TRUE(range.RunUntil([&] { return range.stats.negatesAmmoConsumption; }, 6.1f));
    // The times add up from the moment ammunition becomes free: still free at 2.9 s, paid for at
    // 3.1 s and 8.9 s, free again at 9.1 s. That makes three free seconds in a cycle of about
    // nine.
    for (const auto& [seconds, isFree] :
         {std::pair{2.9f, true}, {0.2f, false}, {5.8f, false}, {0.2f, true}}) {
        range.RunSeconds(seconds);
        EXPECT_EQ(range.stats.negatesAmmoConsumption, isFree);
    }
}

TEST(Gear, RocketsFollowAPullOfTheTrigger) {
    GearRange range;
    range.Take("suppression_fire", 15);
    const Enemy& target = range.Target();
    Weapon::instance->SetEnabled(true);
    EXPECT_TRUE(range.RunUntil([&] { return target.hp < range.targetHealth - 15 * 6; }, 2));
}

TEST(Gear, TheBallStaysOnItsChain) {
    GearRange range;
    range.Take("shackle_ball");
    for (const Key key : {Key::D, Key::A, Key::A, Key::D}) {
        range.Hold(key);
        for (int jump = 0; jump < 4; ++jump) {
            range.Press(Key::Space);
            range.RunSeconds(0.35f);
            range.Release(Key::Space);
            range.RunFrames();
            EXPECT_LT(Distance(range.Object("ball").Position(), range.player.Position()), 3);
        }
        range.Release(key);
    }
}

TEST(Gear, ATetherAMarkAndADrainEndWithTheLifeTheyWereFor) {
    GearRange range;
    Enemy& target = range.Target();
    range.stats.huntsmanAim = 2;
    range.stats.urn = 1;
    range.player.hp = 10;
    range.RunFrames(3);
    ASSERT_TRUE(target.hitReceiver->marked);
    ASSERT_TRUE(range.Object("soul_drain").IsActive());
    EXPECT_GE(range.player.hp, 10.5f);
    // No new drain may start, or it would wound the second life. huntsmanAim stays at 2, since the
    // mark is expected back.
    range.stats.urn = 0;
    Harpoon& harpoon = *SpawnPooled(range.Find<Template>("harpoon"), {}).Get<Harpoon>();
    harpoon.damage = 5;
    harpoon.nearbyEnemy = &target;

    range.Recycle(target);
    // With no wound this takes its whole second, so the later checks of the mark fall 6.1 s and
    // 9.1 s into the new life.
    EXPECT_EQ(range.NextWound(target, 1), 0);
    EXPECT_FALSE(target.hitReceiver->marked);
    EXPECT_FALSE(range.Object("soul_drain").IsActive());
    EXPECT_EQ(range.Count("harpoon") + range.Count("hunt_mark"), 0);

    range.RunSeconds(5.1f);
    EXPECT_TRUE(target.hitReceiver->marked) << "the next cycle";
    range.RunSeconds(3);
    EXPECT_FALSE(target.hitReceiver->marked);
}

TEST(Gear, ABlackHoleHoldsOneLifeOfAnEnemyAndLetsGo) {
    GearRange range;
    Enemy& held = range.Target("weeper", {2, 2});
    Enemy& recycled = range.Target("weeper", {-2, 2});
    Enemy& struck = range.Target();
    DamageDealer& dealer = range.Dealer();
    dealer.dotType = {DamageDealer::DotType::Blackhole};
    range.Strike(dealer, struck);
    EXPECT_EQ(range.Count("black_hole"), 2);
    range.RunSeconds(0.7f);
    EXPECT_LT(Distance(held.Position(), struck.Position()), 0.3f);

    ReturnToPool(recycled.Object());
    // Taken out again farther off, the object is the same but its life is new, and the hole that
    // held it must not drag it to the struck enemy.
    ASSERT_EQ(&range.Target("weeper", {6, 2}), &recycled);
    range.RunSeconds(0.5f);
    EXPECT_GT(Distance(recycled.Position(), struck.Position()), 5);
    range.RunSeconds(0.4f);
    EXPECT_TRUE(held.pathAgent->IsEnabled());
    EXPECT_EQ(range.Count("black_hole"), 0);
}

TEST(Decoy, TheFirstOneDrawsEnemiesAndTheirShotsUntilItsTimeIsUp) {
    GearRange range;
    Enemy& enemy = range.Target();
    const Template& lure = *Spawnables::instance->lizardTail;
    const SceneObject& decoy = Instantiate(lure, enemy.Position() + Vec2{3, 0});
    const float life = decoy.Get<Decoy>()->timer;
    Bullet& shot = *SpawnPooled(range.Find<Template>("bullet_first"), enemy.Position()).Get<Bullet>();
    shot.damageDealer->isEnemy = true;
    shot.RedirectBullet();
    EXPECT_NEAR(shot.velocity.Angle(), 0, 0.1f);

    // The second decoy is younger and has a second longer to last. The checks fall 0.1 s before
    // and 0.1 s after the first one's time: the enemy stays with the first, then turns to the
    // player and not to the second.
    range.RunSeconds(1);
    Instantiate(lure, range.player.Position());
    range.RunSeconds(life - 1.1f);
    EXPECT_EQ(&enemy.GetTarget(), &decoy);
    range.RunSeconds(0.2f);
    EXPECT_EQ(&enemy.GetTarget(), &range.player.Object());
}

}  // namespace
