/*
 * Checks how bosses change when their second phase starts or another boss dies, and how the gate
 * and entrance of the final boss steer the wave director. The BossTriggersTest fixture places
 * bosses from the small records below in a quiet arena, and its tests then set hp or inSecondPhase
 * by hand and let a few frames run. The FinalBossGate tests build a game of their own instead,
 * since the saved preferences must be in place before the gate is spawned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/run/WaveHandler.h"
#include "enemies/BossTriggers.h"
#include "enemies/Enemy.h"
#include "enemies/FinalBossFightTriggers.h"
#include "enemies/RandomSpawnInMap.h"
#include "enemies/TrueFinalBossSpawner.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueActions.h"
#include "interface/SaveKeys.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"

namespace {

using State = Enemy::State;
using testing::ElementsAreArray;

// The bosses descend from `rock`, so they neither regenerate nor move, and a change in hp comes
// from the test or the trigger under test. The EndAttack events set how long an attack lasts: 1
// second for `strike` and 0.5 for `special`.
constexpr std::string_view bosses = R"(
records:
  rock: {type: EnemySO, hp: 5, regen: 0, canMove: false, movingClip: weeper_fly}
  rock_boss: {extends: rock, showBossBar: true, hp: 20}
  mourner: {extends: rock_boss, secondPhase: HalfHP}
  turned: {extends: rock_boss, hp: 30}
  twin: {extends: rock_boss, secondPhase: OtherBossDied, secondPhaseReference: turned}
  rib: {type: EnemySO, hp: 5, regen: 0}
  striker: {extends: rock_boss, fatigue: 0.2, attacks: [strike], specialAttack: special}
templates:
  drop_a: {}
  drop_b: {}
  drop_c: {}
  cloud: {RandomSpawnInMap: {objectsToSpawn: [drop_a, drop_b, drop_c], spawnAreaMin: [-3, 1], spawnAreaMax: [3, 2]}}
  mourner: {extends: flying_enemy, Enemy: {reference: mourner}, BossTriggers: {boss: Lamento, rain: cloud}}
  twin:
    extends: flying_enemy
    Enemy: {reference: twin}
    BossTriggers: {boss: None, checkOtherBoss: true, boostSpeedAdd: 1, boostFatigueAdd: 2}
  lone: {extends: flying_enemy, Enemy: {reference: rock_boss}, BossTriggers: {checkOtherBoss: true}}
  crowd: {extends: flying_enemy, Enemy: {reference: striker}, BossTriggers: {boss: Folla}}
  regret: {extends: flying_enemy, Enemy: {reference: striker}, BossTriggers: {boss: Fatica}}
  carcass:
    extends: flying_enemy
    Enemy: {reference: rock_boss}
    BossTriggers:
      boss: Carcassa
      killEnemies: true
      triggerSecondPhaseTo: [crawler]
      enemiesToKillOnDeath: [crawler]
      activateObjects: [wound]
    children:
      wound: {}
      crawler:
        extends: flying_enemy
        position: [1, 0]
        rotation: 30
        Enemy: {reference: rib, cantMove: true, donGetPooledDestroy: true, graphic: legs, spawnPoint: legs}
        HitFlash: {graphic: legs}
        children: {pose: none, legs: {SpriteRenderer: {}}}
  gate:
    Animator: {}
    FinalBossFightTriggers: {anim: self, defaultanim: shut, trasformAnim: opening}
  entrance_stage:
    TrueFinalBossSpawner: {animator: entrance}
    children:
      entrance: {active: false}
clips:
  strike: {length: 1, events: {1: EndAttack}}
  special: {length: 0.5, events: {0.5: EndAttack}}
  shut: {length: 1, loop: true}
  opening: {length: 1}
)";

// Looks at root objects only and keeps their order, which the rain test reads as the order in
// which the drops came.
std::vector<std::string> DropNames() {
    std::vector<std::string> names;
    for (SceneObject* root : SceneRoots()) {
        if (root->name.starts_with("drop_")) names.push_back(root->name);
    }
    return names;
}

class BossTriggersTest : public testing::Test {
protected:
    // With a quiet arena and the weapon off, neither new waves nor the player's shots disturb the
    // bosses that a test places.
    BossTriggersTest() {
        game.EnterQuietArena();
        Weapon::instance->SetEnabled(false);
    }

    Enemy& Place(std::string_view name, Vec2 offset = {3, 0.25f}) {
        return *Enemy::FromPool(game.Find<Template>(name), Player::instance->Position() + offset);
    }

    static RandomSpawnInMap* Rain() { return FindFirst<RandomSpawnInMap>(); }

    TestGame game{{.yaml = bosses}};
};

TEST_F(BossTriggersTest, LamentoRainsTenDropsInTurnWhenHalfDeadAndTakesItsRainWithIt) {
    Enemy& boss = Place("mourner");
    game.RunSeconds(1);
    EXPECT_EQ(Rain(), nullptr);

    GameManager::instance->dialogueStarted = true;
    // Exactly half is already enough to start the phase, as the rain after the dialogue shows. The
    // flag is set before the hp drops so that no frame sees the low hp without a dialogue.
    boss.hp = 0.5f * boss.hpMax;
    game.RunSeconds(0.5f);
    EXPECT_EQ(Rain(), nullptr) << "a dialogue holds the phase change back";
    GameManager::instance->dialogueStarted = false;
    game.RunSeconds(0.2f);
    ASSERT_NE(Rain(), nullptr);
    EXPECT_TRUE(boss.Get<BossTriggers>()->triggered);
    EXPECT_EQ(DropNames().size(), 1u);

    game.RunSeconds(12);
    // The three templates are taken in turn, so the tenth drop is `drop_a` again. The 12 seconds
    // leave time for an eleventh, which must not come.
    EXPECT_THAT(DropNames(),
                ElementsAreArray<std::string>({"drop_a", "drop_b", "drop_c", "drop_a", "drop_b", "drop_c",
                                               "drop_a", "drop_b", "drop_c", "drop_a"}));
    for (SceneObject* root : SceneRoots()) {
        if (!root->name.starts_with("drop_")) continue;
        EXPECT_GE(root->Position().x, -3);
        EXPECT_LE(root->Position().y, 2);
    }

    boss.Die(false);
    game.RunFrames(2);
    EXPECT_EQ(Rain(), nullptr);
}

TEST_F(BossTriggersTest, TheDeathOfOneTwinTurnsTheOtherIntoItsSecondRecord) {
    Enemy& survivor = Place("twin");
    Enemy& fallen = Place("lone", {-3, 0.25f});
    game.RunSeconds(1);
    survivor.hp = 1;
    const float speed = survivor.speed;
    const float fatigue = survivor.fatigue;

    fallen.Die(false);
    game.RunSeconds(0.1f);
    EXPECT_EQ(survivor.reference, &game.Find<EnemySO>("turned"));
    // Two heals add up on the 1 hp left: 0.33 of the survivor's maximum, and 0.33 of the 30 hp in
    // the second record, which is 9.9.
    EXPECT_FLOAT_EQ(survivor.hp, 1 + 0.33f * survivor.hpMax + 0.33f * 30);
    // Each raise goes to the other's field.
    EXPECT_FLOAT_EQ(survivor.speed, speed + 2);
    EXPECT_NEAR(survivor.fatigue, fatigue + 1, 0.1f);

    // Once is all: a second death changes nothing more.
    Enemy& another = Place("lone", {-3, 0.25f});
    game.RunSeconds(1);
    const float hp = survivor.hp;
    another.Die(false);
    game.RunSeconds(0.1f);
    // The heal of 0.33 of the maximum comes with this death too. Only the share from the second
    // record, and the turn itself, are not repeated.
    EXPECT_FLOAT_EQ(survivor.hp, hp + 0.33f * survivor.hpMax);
}

TEST_F(BossTriggersTest, FollaTurnedMidAttackStrikesItsSpecialAtTheNextWalk) {
    Enemy& boss = Place("crowd");
    ASSERT_TRUE(game.RunUntil([&] { return boss.state == State::Atk; }, 3));
    // Set in the middle of `strike`, which goes on until its EndAttack event. Until then
    // useInitialTrigger keeps the request, and the special that answers it clears the flag.
    boss.inSecondPhase = true;
    game.RunSeconds(0.1f);
    EXPECT_EQ(boss.state, State::Atk);
    EXPECT_TRUE(boss.Get<BossTriggers>()->useInitialTrigger);

    ASSERT_TRUE(game.RunUntil([&] { return boss.state != State::Atk; }, 2));
    game.RunSeconds(0.07f);
    EXPECT_EQ(boss.state, State::Special);
    EXPECT_FALSE(boss.Get<BossTriggers>()->useInitialTrigger);
}

TEST_F(BossTriggersTest, FaticaForcesItsSpecialAttackAtOnce) {
    Enemy& boss = Place("regret");
    game.RunSeconds(0.8f);
    boss.inSecondPhase = true;
    // A few frames only, so the special has to start at once. The clip is compared as well as the
    // state, which shows that the animation was really switched.
    game.RunSeconds(0.07f);
    EXPECT_EQ(boss.state, State::Special);
    EXPECT_EQ(boss.anim->CurrentClip(), &game.Find<Clip>("special"));
    EXPECT_TRUE(boss.Get<BossTriggers>()->playedAnimation);
}

TEST_F(BossTriggersTest, CarcassaLetsItsPartsGoAndTakesThemWhenItDies) {
    Enemy& boss = Place("carcass");
    // Both parts are looked up now, while they are still children of the boss. After the second
    // phase the crawler has no parent and could not be found from here.
    SceneObject& wound = *boss.Object().Find("wound");
    Enemy& crawler = *boss.Object().Find("crawler")->Get<Enemy>();
    game.RunSeconds(1);
    // The template does not switch `wound` off, so the boss itself must have hidden it until the
    // second phase.
    EXPECT_FALSE(wound.IsActiveSelf());

    boss.inSecondPhase = true;
    // On release the crawler must be able to act alone: it loses its parent, its cantMove flag and
    // its tilt of 30 degrees, enters the second phase, and gets a destination named after its own
    // instance number.
    game.RunSeconds(0.1f);
    EXPECT_TRUE(wound.IsActiveSelf());
    EXPECT_EQ(crawler.Object().Parent(), nullptr);
    EXPECT_FALSE(crawler.cantMove);
    EXPECT_TRUE(crawler.inSecondPhase);
    EXPECT_FLOAT_EQ(crawler.speed, 2);
    EXPECT_FLOAT_EQ(crawler.Object().Rotation(), 0);
    ASSERT_TRUE(crawler.destinationObj);
    EXPECT_EQ(crawler.destinationObj->name,
              fmt::format("TempDestination{}", crawler.Object().InstanceNumber()));

    boss.Die(false);
    // No frame has run since the boss died, so the crawler must die within the same call.
    EXPECT_TRUE(crawler.dead);
}

TEST(FinalBossGate, StandsOnlyForThePlayerWhoHasTheVaccine) {
    for (const int vaccine : {0, 1}) {
        TestGame game({.preferences = {{SaveKeys::theVaccineGot, vaccine}}, .yaml = bosses});
        WaveHandler& waves = *WaveHandler::instance;
        // Starts as the opposite of what is expected, so the check passes only if spawning the
        // gate wrote the flag in both cases.
        waves.stopFromSpawningBoss = !vaccine;
        SceneObject& gate = game.Spawn("gate");
        EXPECT_EQ(gate.IsActiveSelf(), vaccine == 1);
        EXPECT_EQ(waves.stopFromSpawningBoss, vaccine == 1);
    }
}

TEST(FinalBossGate, ItsDialogueChoosesTheFinalBossOrTheUsualOne) {
    for (const bool final : {true, false}) {
        TestGame game({.preferences = {{SaveKeys::theVaccineGot, 1}}, .yaml = bosses});
        WaveHandler& waves = *WaveHandler::instance;
        // Any value but 0 would serve; it makes the reset by the final fight visible.
        waves.waveTimer = 12;
        SceneObject& gate = game.Spawn("gate");
        game.RunFrames();
        ASSERT_TRUE(RunDialogueAction(final ? "TriggerFinalBossFight" : "TriggerFinalBossFight_Disappear"));
        if (final) {
            EXPECT_EQ(waves.currentWave, WaveHandler::bossWave);
            EXPECT_EQ(waves.waveTimer, 0);
            // The final choice frees the boss between 2.5 and 3.5 seconds after the action. The
            // other choice must do so at once, since no frame runs before its checks.
            game.RunSeconds(2.5f);
            EXPECT_TRUE(waves.stopFromSpawningBoss) << "the gate holds until the white fade is over";
            game.RunSeconds(1);
        }
        EXPECT_FALSE(waves.stopFromSpawningBoss);
        EXPECT_EQ(waves.useFinalBoss, final);
        EXPECT_FALSE(gate.IsActiveSelf());
    }
}

TEST(FinalBossGate, TheDoctorsLastWordsBringThePlagueOn) {
    TestGame game({.yaml = bosses});
    SceneObject& stage = game.Spawn("entrance_stage");
    // The action must empty the meter within the call, and switch on the entrance, which the
    // template starts inactive.
    WaveHandler::instance->waveTimer = 300;
    ASSERT_TRUE(RunDialogueAction("SpawnPlague"));
    EXPECT_EQ(WaveHandler::instance->waveTimer, 0);
    EXPECT_TRUE(stage.Find("entrance")->IsActiveSelf());
}

}  // namespace
