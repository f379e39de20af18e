/*
 * Plays enemies through attacks, parries, healing, spawning and death in a running TestGame, using
 * kinds and clips written as YAML text. The fixture builds the game from that text, then quiets
 * the arena and the player's weapon so that damage comes from the test. Each test places enemies
 * relative to the player, lets game time pass with the Run calls, and then reads their state or
 * counts what they spawned.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "enemies/AnimationHelper.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/animation/Animator.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Sprite.h"
#include "player/PlayerSO.h"
#include "support/TargetRange.h"

namespace {

// The crusher family builds on target, which stands still, does not regenerate and has no
// DamageDealer, so changes in place or health come from the step under test. Both clips must reach
// EndAttack at 0.3 s; slam also fires OnParrySuccesful at 0.1 s, which the parry test needs.
constexpr std::string_view troupe = R"(
records:
  target: {type: EnemySO, hp: 1, regen: 0, canMove: false, movingClip: weeper_fly}
  scavenger: {extends: crow, maskName: VULTURE}
  crusher: {extends: target, fatigue: 9, attacks: [jab], specialAttack: slam, specialCondition: PlayerIsUnder}
  lurker: {extends: crusher, specialCondition: PlayerIsUp}
  gambler: {extends: crusher, specialCondition: Chance_10}
  duellist: {extends: crusher, specialCondition: TryParry, spawnOnParry: riposte}
  lander: {extends: target, useGravity: true}
clips:
  jab: {length: 0.3, events: {0.3: EndAttack}}
  slam: {length: 0.3, events: {0.1: OnParrySuccesful, 0.3: EndAttack}}
templates:
  target: {extends: enemy, Enemy: {reference: target}, DamageDealer: none}
  blow: {DamageDealer: {damage: 10}}
  crusher: {extends: target, Enemy: {reference: crusher}}
  lurker: {extends: target, Enemy: {reference: lurker}}
  gambler: {extends: target, Enemy: {reference: gambler}}
  duellist: {extends: target, Enemy: {reference: duellist}}
  lander: {extends: ground_enemy, Enemy: {reference: lander}}
  escorted: {extends: target, Enemy: {alsoSpawnThis: target}}
  riposte: {DamageDealer: {isEnemy: true}}
  aura: {layer: PlayerShot, CircleCollider: {radius: 0.1, isTrigger: true}, DamageDealer: {damage: 10}}
  stage_point: {EnemyTPPoint: {}}
  conjurer:
    extends: target
    AnimationHelper: {referencePointToSpawn: muzzle, shakableObject: pose}
    children:
      pack: {active: false, DamageDealer: {isEnemy: true}}
)";

class EnemyActions : public testing::Test {
protected:
    // With no flat bonus, a multiplier of 1 and no critical bonus, a dealer with damage 10 takes
    // exactly 10.
    EnemyActions() {
        game.EnterQuietArena();
        Weapon::instance->SetEnabled(false);
        stats.critChanceMulti = stats.flatDamage = 0;
        stats.damageMulti = 1;
    }

    // Health is raised after the enemy leaves the pool, because the record's single point would
    // let the first blow kill it.
    Enemy& Place(std::string_view kind = "target", Vec2 offset = {0, 2}) {
        Enemy& enemy = *Enemy::FromPool(game.Find<Template>(kind), player.Position() + offset);
        enemy.hp = enemy.hpMax = 1000;
        return enemy;
    }

    // Waits for the attack state, then 0.1 s more so that the animator has moved on to the
    // attack's clip, which is still well short of its 0.3 s end.
    const Clip* FirstAttackOf(const Enemy& enemy) {
        const auto isAttacking = [&] { return enemy.state == Enemy::State::Atk; };
        EXPECT_TRUE(game.RunUntil(isAttacking));
        game.RunSeconds(0.1f);
        return enemy.anim->CurrentClip();
    }

    // Returns the first dealer whose createdBy is this enemy, or null if there is none, so callers
    // must have spawned an attack first.
    static DamageDealer* MadeBy(const Enemy& enemy) {
        for (DamageDealer& dealer : FindAll<DamageDealer>()) {
            if (dealer.createdBy.Get() == &enemy.Object()) return &dealer;
        }
        return nullptr;
    }

    // Must stay declared before the two references below, which read instances that exist once the
    // game is built.
    TestGame game{{.yaml = troupe}};
    Stats& stats = *Stats::instance;
    Player& player = *Player::instance;
};

TEST_F(EnemyActions, ASpecialAttackWaitsForItsConditionAndItsCooldown) {
    struct Case {
        const char* kind;
        Vec2 offset;
        const char* attack;
    };
    // The crusher needs the player below and nearly in line: 0.9 to the side gives slam, 1.1 gives
    // the ordinary jab. The lurker wants the player above, so it slams only from the offset of -2.
    for (const Case& c : {Case{"crusher", {0.9f, 2}, "slam"}, Case{"crusher", {1.1f, 2}, "jab"},
                          Case{"lurker", {0, 2}, "jab"}, Case{"lurker", {0, -2}, "slam"}}) {
        Enemy& enemy = Place(c.kind, c.offset);
        EXPECT_EQ(FirstAttackOf(enemy)->name, c.attack) << c.kind << " at " << c.offset.x;
        EXPECT_FALSE(enemy.CanUseSpecialAttackWithCooldown());
    }

    Enemy& gambler = Place("gambler");
    int granted = 0;
    // No time passes between the rolls, so a rest begun by the first success cannot run out; a
    // count of 1 means every later roll was refused.
    for (int roll = 0; roll < 200; ++roll) granted += gambler.CanUseSpecialAttack();
    EXPECT_EQ(granted, 1) << "a lucky roll must rest";
}

TEST_F(EnemyActions, AParryBluntsAWeaponForAMomentAndIsAnswered) {
    Enemy& duellist = Place("duellist");
    // The weapon's distance decides the parry: at 2.5 it is refused, at 2 it is allowed.
    DamageDealer& aura = *game.Spawn("aura", duellist.Position() + Vec2{0, 2.5f}).Get<DamageDealer>();
    EXPECT_FALSE(duellist.CanUseSpecialAttack());

    aura.Object().SetPosition(duellist.Position() + Vec2{0, 2});
    EXPECT_EQ(FirstAttackOf(duellist)->name, "slam");
    game.RunSeconds(0.3f);
    EXPECT_EQ(TargetRange::Count("riposte"), 1);
    // The parried weapon deals 0 at first and its full 10 a second later, so the blunting has to
    // be undone on the dealer itself.
    EXPECT_EQ(TargetRange::Strike(aura, duellist), 0);
    game.RunSeconds(1);
    EXPECT_EQ(TargetRange::Strike(aura, duellist), 10) << "a lasting weapon was ruined for good";
}

TEST_F(EnemyActions, ASegmentTrailsItsLeaderAndTurnsToIt) {
    const Enemy& head = Place("target", {0, 4});
    Enemy& segment = Place("target", {0, 2});
    segment.pointToFollow = &head.Object();
    segment.rotateToFollow = true;
    game.RunSeconds(0.5f);
    // Half a second is 30 steps at 60 per second, each closing 5% of the gap: 2 * 0.95^30 is about
    // 0.43. The leader is straight above, hence the 90 degrees.
    EXPECT_NEAR(Distance(segment.Position(), head.Position()), 2 * std::pow(0.95f, 30), 0.02f);
    EXPECT_NEAR(segment.Object().Rotation(), 90, 1);
}

TEST_F(EnemyActions, AHealerMendsOnlyOthersAndNeverPastFull) {
    Enemy& healer = Place();
    healer.hp = 100;
    // With no ally present this call must do nothing, which the last check confirms by finding the
    // healer still at 100. The ally then gains 0.6 of 1000, going from 100 to 700, and the next
    // heal stops at 1000 instead of 1300.
    healer.TryHeal(0.6f);
    Enemy& ally = Place();
    ally.hp = 100;
    healer.TryHeal(0.6f);
    EXPECT_FLOAT_EQ(ally.hp, 700);
    healer.TryHeal(0.6f);
    EXPECT_EQ(ally.hp, ally.hpMax);
    EXPECT_EQ(healer.hp, 100);
}

TEST_F(EnemyActions, APinnedAttackFollowsItsMakerForOneLife) {
    Enemy& enemy = Place();
    enemy.SetCopySpawnPointPosition(0);
    enemy.Spawn(game.Find<Template>("riposte"));
    SceneObject& attack = MadeBy(enemy)->Object();
    const Vec2 start = enemy.Position();
    const Vec2 aside = start + Vec2{1, 0};
    enemy.Object().SetPosition(aside);
    game.RunFrames();
    EXPECT_LT(Distance(attack.Position(), aside), 0.01f);

    // The pool is expected to hand the same object back, which the assertion below confirms. The
    // new life must stay where it was spawned, although its previous life followed the enemy.
    ReturnToPool(attack);
    enemy.Spawn(game.Find<Template>("riposte"));
    ASSERT_TRUE(attack.IsActive());
    enemy.Object().SetPosition(start);
    game.RunFrames();
    EXPECT_LT(Distance(attack.Position(), aside), 0.01f);
}

TEST_F(EnemyActions, CompanyComesAtBirthOnLandingAndWhenConjured) {
    Place("escorted");
    Place("lander", {2, 2}).Get<AnimationHelper>()->EnableOnGroundSpawn(game.Find<Template>("riposte"));
    // The lander is still falling at this point, so its riposte must not have appeared yet.
    game.RunSeconds(0.2f);
    EXPECT_EQ(TargetRange::Count("riposte"), 0);
    game.RunSeconds(2);
    EXPECT_EQ(TargetRange::Count("riposte"), 1);
    EXPECT_EQ(TargetRange::Count("target"), 1);

    Place("conjurer").Get<AnimationHelper>()->SpawnEnemyInstant(game.Find<Template>("target"));
    int minions = 0;
    // Only the conjured enemy carries the flag; the escort that came with its owner does not.
    for (const Enemy& enemy : FindAll<Enemy>()) minions += enemy.dontContribuiteAtWaveIncrease;
    EXPECT_EQ(minions, 1);
}

TEST_F(EnemyActions, APackCopyIsArmedAndLedAndTheCameraComesBack) {
    Enemy& enemy = Place("conjurer");
    AnimationHelper& helper = *enemy.Get<AnimationHelper>();
    helper.SetPositionCopy(&enemy.Object());
    // The pack is the last child because conjurer adds it, and it is inactive in the template, so
    // the copy is what gets counted below.
    helper.CreateParticlePackCopy(enemy.Object().Children().back());
    const Vec2 point = game.Spawn("stage_point", {3, 2}).Position();
    helper.TeleportToRandomStagePoint(0.5f);
    game.RunFrames(2);
    EXPECT_LE(Distance(enemy.Position(), point), 0.5f);
    int armedAndLed = 0;
    for (const DamageDealer& dealer : FindAll<DamageDealer>())
        armedAndLed += dealer.BaseDamage() == enemy.damageFlat && dealer.Position() == enemy.Position();
    EXPECT_EQ(armedAndLed, 1);

    const Ref<SceneObject>& followed = GameManager::instance->virtualCamera->target;
    helper.SetCameraToMe();
    // The second call must not record the enemy as the target to go back to, or its death would
    // leave the camera on it.
    helper.SetCameraToMe();
    EXPECT_EQ(followed.Get(), &enemy.Object());
    enemy.Die(false);
    EXPECT_EQ(followed.Get(), &player.Object());
}

TEST_F(EnemyActions, OnlyTheVultureEatsACorpseAndNotAtOnce) {
    const auto leaveCorpse = [&] {
        return LifeRef<ProceduralCorpse>(
            &ProceduralCorpse::Leave(game.Find<Sprite>("weeper_corpse"), player.Position(), {1, 1}, {}));
    };
    const LifeRef<ProceduralCorpse> spurned = leaveCorpse();
    game.RunSeconds(1);
    ASSERT_TRUE(spurned);
    // Clears the first corpse before the character changes, so that it cannot be eaten too and
    // raise the count to 2.
    spurned->Die();

    player.character = &game.Find<PlayerSO>("scavenger");
    player.hp = 20;
    stats.lifeAddHearts = 5;
    const LifeRef<ProceduralCorpse> meal = leaveCorpse();
    game.RunSeconds(0.35f);
    EXPECT_TRUE(meal);
    game.RunSeconds(0.2f);
    EXPECT_FALSE(meal);
    EXPECT_NEAR(player.hp, 23, 0.3f);
    EXPECT_EQ(GameManager::instance->vultureCorpseEaten, 1);
}

TEST_F(EnemyActions, ABlackHoleGnawsAtWhatItOpenedOnAndCloses) {
    Enemy& enemy = Place();
    DamageDealer& dealer = *game.Spawn("blow").Get<DamageDealer>();
    dealer.dotType = {DotDamage::DotType::Blackhole};
    TargetRange::Strike(dealer, enemy);
    game.RunSeconds(1.6f);
    // The blow takes 10 and the hole 6 more, leaving 984 of 1000.
    EXPECT_EQ(enemy.hp, enemy.hpMax - 10 - 2 * 3);
    EXPECT_EQ(TargetRange::Count("black_hole"), 0);
}

}  // namespace
