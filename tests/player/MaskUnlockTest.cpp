/*
 * Checks that masks are unlocked by their deeds and not sooner. A table pairs each mask with a
 * preparation and a deed: every row gets a fresh fight, is prepared once and does its deed twice,
 * with the lock expected shut after the first and open after the second. The King's mask has a
 * test to itself, which follows a boss fight through its stages.
 */
#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "enemies/Enemy.h"
#include "interface/SaveKeys.h"
#include "items/drops/DropBehaviour.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/shop/ItemSelection.h"
#include "player/MaskedFight.h"
#include "support/TestGame.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr Vec2 aside{-3, 1};

/// Doing it once falls just short of the mask, and twice earns it.
struct Feat {
    const char* mask;
    void (*prepare)(MaskedFight& fight);
    // Runs twice in one fight, so it has to work again on what the first time left behind.
    void (*deed)(MaskedFight& fight);
};

// One deed reaches goal - 1 and the next the goal: 28, 29, 30 for hedgehog. A deed paired with
// this must therefore add exactly one to the tally. With the counter as a template argument, each
// use is a plain function that fits Feat.
template <int ResettableStats::*tally, int goal>
void TwoShortOf(MaskedFight& fight) {
    fight.stats.*tally = goal - 2;
}

void Shop(MaskedFight& fight) {
    ItemSelection::instance->AddItemFunction(fight.Find<ItemSO>("claws"));
}

template <float ResettableStats::*stat, int percentEach>
void RaiseAndShop(MaskedFight& fight) {
    // Raised before the item is taken, so that a check made on taking it sees the new value. The
    // rises add up: regenFlat gains 0.46 and then 0.92 in all, with the goal in between.
    fight.stats.*stat += percentEach / 100.0f;
    Shop(fight);
}

void Nothing(MaskedFight&) {}

void TakeAHit(MaskedFight& fight) {
    fight.player.ChangeHP(-1);
}

void Kill(MaskedFight& fight) {
    fight.Dummy(aside).Die(false);
}

void LandAShot(MaskedFight& fight) {
    SpawnPooled(fight.Find<Template>("bone_shot"), fight.Dummy(aside).Position());
    fight.RunSeconds(1.2f);
}

const Feat feats[] = {
    {"hare", Nothing, [](MaskedFight& fight) { ++fight.stats.jumpsBoost; }},
    {"hedgehog", TwoShortOf<&Stats::damageTakenTIMES, 30>, TakeAHit},
    {"turtle", TwoShortOf<&Stats::damagesTaken, 80>, TakeAHit},
    {"wolf", TwoShortOf<&Stats::enemiesKilledWithNoDamage, 20>, Kill},
    {"vulture", TwoShortOf<&Stats::enemiesKilledWhileAlmostDying, 20>,
     [](MaskedFight& fight) {
         fight.player.hp = 9;
         Kill(fight);
     }},
    {"dragon", TwoShortOf<&Stats::burningBossKilled, 3>,
     [](MaskedFight& fight) {
         // Boss and fire both have to be in place before it dies: the record comes from the yaml
         // given to the fight, and the burning starts first.
         Enemy& boss = fight.Dummy(aside);
         boss.reference = &fight.Find<EnemySO>("small_boss");
         boss.StartBurning();
         boss.Die(false);
     }},
    {"owl", TwoShortOf<&Stats::landedShots, 25>, LandAShot},
    {"shark", TwoShortOf<&Stats::hpRecoveredFromLifesteal, 100>,
     [](MaskedFight& fight) {
         fight.stats.lifeStealChance = 1;
         LandAShot(fight);
     }},
    {"barbed_owl", TwoShortOf<&Stats::bleedingInflicted, 30>,
     [](MaskedFight& fight) { fight.Dummy(aside).StartBleeding(false, 1); }},
    {"octopus", [](MaskedFight&) { GameManager::instance->critHit = 1; },
     [](MaskedFight& fight) { fight.Dummy(aside).hitReceiver->ApplyHit(1, true); }},
    {"cinder_viper", Nothing,
     [](MaskedFight& fight) {
         // Most of the time is added by hand and the rest has to come from real burning: 74.9 and
         // a little after the first deed, 149.8 and a little more after the second.
         fight.stats.secondsOfBurning += 74.9f;
         fight.Dummy(aside).StartBurning();
         fight.RunSeconds(2.1f);
     }},
    {"rat", [](MaskedFight&) { Preferences::SetInt(SaveKeys::plagueEnemiesDeath, 10); },
     [](MaskedFight& fight) {
         Enemy& enemy = fight.Dummy(aside);
         enemy.hp = 1;
         enemy.StartPlague();
     }},
    {"horse", [](MaskedFight& fight) { fight.stats.movingTime = 659.7f; },
     [](MaskedFight& fight) {
         // 659.7 + 0.2 falls just short of 660, and the second walk passes it.
         fight.Hold(Key::D);
         fight.RunSeconds(0.2f);
         fight.Release(Key::D);
     }},
    {"jellyfish", [](MaskedFight& fight) { fight.stats.dodgeChance = 1; },
     [](MaskedFight& fight) {
         // Halving gives 20 and then 10, so the dodged 15 would have been survived the first time
         // and lethal the second.
         fight.player.hp /= 2;
         fight.player.ChangeHP(-15);
     }},
    {"cat", [](MaskedFight&) { Preferences::SetInt(SaveKeys::phoenixPact, 1); },
     [](MaskedFight& fight) { fight.player.ChangeHP(-30); }},
    {"condor", TwoShortOf<&Stats::pickedupHearts, 20>,
     [](MaskedFight& fight) {
         DropBehaviour::SpawnHeart({}).Object().SetPosition(fight.player.Position());
         fight.RunSeconds(2);
     }},
    {"squid", TwoShortOf<&Stats::pickedUpWeapons, 5>,
     [](MaskedFight& fight) {
         // The chest goes back to the pool at the end, or the second deed would find two on the
         // same spot.
         SceneObject& chest = SpawnPooled(*Spawnables::instance->boxDrop, fight.player.Position());
         chest.Get<DropChestBehaviour>()->ForceWeapon();
         fight.RunSeconds(2);
         fight.Tap(Key::E);
         ReturnToPool(chest);
     }},
    {"lizard", Nothing, RaiseAndShop<&Stats::regenFlat, 46>},
    {"fox", Nothing, RaiseAndShop<&Stats::luckMulti, 15>},
    {"ostrich", Nothing, RaiseAndShop<&Stats::agilityMulti, 36>},
    {"widow", [](MaskedFight&) { GameManager::instance->droneCount = 1; },
     [](MaskedFight& fight) {
         ++GameManager::instance->droneCount;
         Shop(fight);
     }},
    {"axolotl", [](MaskedFight&) { Preferences::SetInt(SaveKeys::pickedupMutations, 38); },
     [](MaskedFight& fight) { ItemSelection::instance->ApplyBulletEffects(fight.Find<ItemSO>("claws")); }},
};

TEST(MaskUnlockTest, EachFeatUnlocksItsOwnMaskAndNoSooner) {
    for (const Feat& feat : feats) {
        SCOPED_TRACE(feat.mask);
        // A new fight for each row keeps the tallies of one mask from helping another.
        MaskedFight fight("crow", {.yaml = "records: {small_boss: {extends: weeper, showBossBar: true}}"});
        const UnlockableSO* lock = fight.Find<PlayerSO>(feat.mask).needsToUnlock;
        ASSERT_NE(lock, nullptr);
        feat.prepare(fight);
        for (const bool isEarned : {false, true}) {
            feat.deed(fight);
            fight.RunFrames(2);
            EXPECT_EQ(lock->IsUnlocked(), isEarned);
        }
    }
}

/// The mask falls from the King himself, by his own death scene, and not from hurting him or from his rising.
TEST(MaskUnlockTest, KillingTheKingEarnsHisMask) {
    TestGame game;
    game.EnterQuietArena();
    Weapon::instance->SetEnabled(false);
    const UnlockableSO& lock = *game.Find<PlayerSO>("king").needsToUnlock;
    Enemy& king = game.SpawnEnemy("king", Player::instance->Position() + Vec2{5, 3});
    // A boss takes only so much in one blow, so he is worn down a little on every frame.
    const LifeRef<Enemy> life = &king;
    // Called inside the conditions of RunUntil, this deals a fiftieth of his health each time they
    // are tested. The player is healed first to outlive the King, and life is tested because his
    // object may already be back in the pool.
    const auto wearDown = [&life] {
        Player::instance->hp = Player::instance->hpMax;
        if (life && !life->dead) life->hitReceiver->ApplyHit(life->hpMax / 50, false);
    };
    ASSERT_TRUE(game.RunUntil([&] { return !king.untargettable; }));

    ASSERT_TRUE(game.RunUntil([&] { return wearDown(), king.inSecondPhase; }));
    EXPECT_FALSE(lock.IsUnlocked());

    ASSERT_TRUE(game.RunUntil([&] { return wearDown(), king.state == Enemy::State::Dying; }));
    EXPECT_FALSE(lock.IsUnlocked());  // while he is still dying
    // The reference turns false when his life has ended; by then, and not at the start of dying,
    // the mask must be earned.
    ASSERT_TRUE(game.RunUntil([&] { return wearDown(), !life; }));
    EXPECT_TRUE(lock.IsUnlocked());
}

}  // namespace
