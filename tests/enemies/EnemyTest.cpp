/*
 * Follows an enemy from spawning through scaling, attacking and summoning to death and reuse from
 * the pool, and checks that faulty content is reported. The fixture starts a quiet game with the
 * weapon off and elites ruled out, so a test that wants elites has to switch them on before
 * placing its enemy. Pooled objects return in later lives, which is why several tests compare
 * addresses or look for state left over from an earlier one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "core/run/WaveHandler.h"
#include "enemies/DestinationHandler.h"
#include "enemies/Enemy.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"
#include "support/TestGame.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/damage/Knockback.h"
#include "weapons/gun/Weapon.h"

namespace {

using State = Enemy::State;
using testing::ElementsAre;
using testing::HasSubstr;

// Dummies stand still and do not regenerate, so movement and healing stem from the test. The
// linger clip calls CallDeath only at 1 s, which leaves a dying phase to inspect, and dawdle
// switches its own animator off at 0 s, so its EndAttack at 0.5 s is never reached.
constexpr std::string_view dummies = R"(
records:
  dummy: {type: EnemySO, hp: 5, regen: 0, damage: 10, canMove: false, movingClip: weeper_fly, corpse: weeper_corpse}
  dummy_boss: {extends: dummy, showBossBar: true}
  lingerer: {extends: dummy, dieAnimation: linger}
  sitter: {extends: dummy, useGravity: true}
  gunner: {extends: dummy, fatigue: 9, attacks: [weeper_spit], pelletPack: [weeper_tear]}
  dawdler: {extends: dummy, fatigue: 9, attacks: [dawdle]}
templates:
  dummy: {extends: flying_enemy, Enemy: {reference: dummy}}
  dummy_boss: {extends: flying_enemy, Enemy: {reference: dummy_boss}}
  lingerer: {extends: flying_enemy, Enemy: {reference: lingerer}}
  sitter: {extends: ground_enemy, Enemy: {reference: sitter}}
  gunner: {extends: flying_enemy, Enemy: {reference: gunner}}
  dawdler: {extends: flying_enemy, Enemy: {reference: dawdler}}
clips:
  linger: {length: 1, events: {1: CallDeath}}
  dawdle: {length: 0.5, events: {0: Animator.SetEnabled(false), 0.5: EndAttack}}
)";

template <class T>
int Count() {
    int count = 0;
    for ([[maybe_unused]] const T& found : FindAll<T>()) ++count;
    return count;
}

class EnemyTest : public testing::Test {
protected:
    EnemyTest() {
        game.EnterQuietArena();
        Weapon::instance->SetEnabled(false);
        MakeElites(false);
    }

    // Values of 1 and -1 put the elite chance beyond doubt either way, so no test depends on a
    // roll.
    static void MakeElites(bool all) { Stats::instance->infection = all ? 1 : -1; }

    // Every enemy lands on the same spot beside the player, drawn from the pool, so a second call
    // may return an object that has already died once.
    Enemy& Place(std::string_view name) {
        return *Enemy::FromPool(game.Find<Template>(name), Player::instance->Position() + Vec2{3, 0.25f});
    }

    TestGame game{{.yaml = dummies}};
};

// Damage starts at 10 and gains 2 per enemy level, giving 14 at level 2; the hard difficulty adds
// 2 more, giving 16. The elite row also shows 16, so being elite raises health but not contact
// damage.
TEST_F(EnemyTest, ScalesWithTheRun) {
    struct Case {
        const char* name;
        bool hard, elite;
        float health, damage;
    };
    DifficultyHandler::instance->currentEnemyLevel = 2;
    WaveHandler::instance->currentLevel = 1;
    for (const Case& c : {Case{"dummy", false, false, 52.7f, 14}, Case{"dummy_boss", true, false, 82.46f, 16},
                          Case{"dummy", true, true, 52.7f * 1.5f * 1.33f, 16}}) {
        // Difficulty and elite chance have to be set before Place, because the figures are checked
        // straight after spawning.
        GameManager::instance->difficulty = c.hard ? 2 : 1;
        MakeElites(c.elite);
        const Enemy& enemy = Place(c.name);
        EXPECT_NEAR(enemy.hpMax, c.health, 0.01f);
        EXPECT_EQ(enemy.damageDealer->BaseDamage(), c.damage);
    }
}

// At level 3 a shot carries 10 + 3 * 2 = 16. With the hard bonus that contact damage receives it
// would be 18.
TEST_F(EnemyTest, ShotsCarryScaledDamageWithoutTheHardBonus) {
    DifficultyHandler::instance->currentEnemyLevel = 3;
    GameManager::instance->difficulty = 2;
    const Enemy& gunner = Place("gunner");
    const DamageDealer* shot = nullptr;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const DamageDealer& dealer : FindAll<DamageDealer>()) {
            // Shots are recognised by their maker, which keeps other dealers in the scene out of
            // the search.
            if (dealer.createdBy.Get() == &gunner.Object()) shot = &dealer;
        }
        return shot != nullptr;
    }));
    EXPECT_EQ(shot->BaseDamage(), 16);
    EXPECT_TRUE(shot->isEnemy);
}

// Loads the first life with everything that could survive it: elite looks, a buff, a stun, the
// minion flag and a teleport still under way. It then takes the same object from the pool and
// expects a plain, newly spawned enemy.
TEST_F(EnemyTest, NothingLeaksIntoItsNextLife) {
    MakeElites(true);
    Enemy& first = Place("lingerer");
    Enemy& summoner = Place("dummy");
    game.RunSeconds(1);
    summoner.TryBuff(1);
    first.dontContribuiteAtWaveIncrease = true;
    first.status.stunnedDuration = 9;
    first.CustomTeleport(3);
    first.hitReceiver->ApplyHit(999, false);
    // The lethal hit only starts the linger clip; the object goes back to the pool when CallDeath
    // fires about a second later.
    ASSERT_TRUE(game.RunUntil([&] { return !first.Object().IsActive(); }));

    MakeElites(false);
    Enemy& second = Place("lingerer");
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.state, State::Spawned);
    EXPECT_FALSE(second.damageDealer->IsEnabled());
    EXPECT_FALSE(second.dontContribuiteAtWaveIncrease || second.buffed || second.status.stunnedDuration > 0);
    EXPECT_EQ(second.graphic->color, Color::white);
    EXPECT_EQ(second.Object().LocalScale().x, 1);
    EXPECT_TRUE(second.graphic->IsEnabled());

    const Vec2 place = second.Position();
    // Long enough for the spawn delay to end, so the same wait shows that the old teleport is gone
    // and that the enemy wakes normally.
    game.RunSeconds(3);
    EXPECT_EQ(second.Position(), place) << "the last life's teleport moved it";
    EXPECT_EQ(second.state, State::Move);
    EXPECT_TRUE(second.damageDealer->IsEnabled() && !second.untargettable);
    // The summoner and the reborn enemy; a life that stayed registered after death would make it
    // 3.
    EXPECT_EQ(WaveHandler::instance->enemies.size(), 2u);
}

TEST_F(EnemyTest, DyingIsFinal) {
    Enemy& enemy = Place("lingerer");
    enemy.hitReceiver->ApplyHit(999, false);  // before its spawn delay is over
    // Neither a late EndAttack nor a dialogue may pull the enemy out of Dying. CallDeath comes at
    // 1 s, so it is still dying at 0.9 s and gone by 1.2 s.
    enemy.EndAttack();
    GameManager::instance->dialogueStarted = true;
    game.RunSeconds(0.9f);
    EXPECT_EQ(enemy.state, State::Dying);
    EXPECT_TRUE(enemy.untargettable);
    game.RunSeconds(0.3f);
    EXPECT_FALSE(enemy.Object().IsActive());
}

TEST_F(EnemyTest, ADialogueHoldsItsFire) {
    const Enemy& gunner = Place("gunner");
    GameManager::instance->dialogueStarted = true;
    // The spawn delay must stand still during a dialogue: 3.9 s pass in all and the gunner is
    // still in Spawned, then attacks within 2 s more.
    game.RunSeconds(2);
    GameManager::instance->dialogueStarted = false;
    game.RunSeconds(1.9f);
    EXPECT_EQ(gunner.state, State::Spawned);
    EXPECT_TRUE(game.RunUntil([&] { return gunner.state == State::Atk; }, 2));
}

TEST_F(EnemyTest, TheFailsafeEndsAnAttackThatHangs) {
    const Enemy& enemy = Place("dawdler");
    game.RunSeconds(3);
    EXPECT_EQ(enemy.state, State::Move);
    // ElementsAre with one matcher demands exactly one warning, so the failsafe may not fire
    // repeatedly or for another attack.
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("Failsafe: attacco dawdle")));
}

TEST_F(EnemyTest, WallsStopWhatIsPushed) {
    for (const char* name : {"sitter", "dummy"}) {
        Enemy& enemy = Place(name);
        game.RunSeconds(2);
        // Repeated pushes in one direction drive the enemy up against the wall and keep pressing.
        // The position is tested while each push runs, so entering the wall briefly also fails.
        for (int push = 0; push < 12; ++push) {
            enemy.knockback->ApplyKnockback({1, 0}, 30, 0.4f);
            const auto isInWall = [&] { return Physics::OverlapPoint(enemy.Position(), Layers::ground); };
            ASSERT_FALSE(game.RunUntil(isInWall, 0.6f)) << name;
        }
    }
}

// A boss's weak point is an enemy of its own that cannot move, and must keep to the boss's chest however the
// boss moves and whatever runs into it.
TEST_F(EnemyTest, AWeakPointKeepsToItsBoss) {
    // Keeps the player alive through 30 s of the boss's attacks.
    Player::instance->untouchable = true;
    Enemy& boss = Place("rovina");
    const SceneObject& keystone = *boss.Object().Find("keystone");
    const Vec2 held = keystone.Position() - boss.Position();
    float farthest = 0;
    for (float seconds = 0; seconds < 30; seconds += 0.1f) {
        game.RunSeconds(0.1f);
        // Keeps the largest drift seen, since a weak point that strays and returns would pass a
        // check made only at the end.
        farthest = std::max(farthest, Distance(keystone.Position() - boss.Position(), held));
    }
    constexpr float sway = 1;  // the heap's poses rock its chest
    EXPECT_LT(farthest, sway);
}

// The second Die must change nothing. The gem counts fit a medium gem worth 4: 5 * 1.2 = 6 leaves
// 2 small ones, and 6 * 1.2 = 7.2 leaves 3.2, rounded up to 4.
TEST_F(EnemyTest, DeathPaysAndCountsOnce) {
    Enemy& enemy = Place("dummy");
    WaveHandler& waves = *WaveHandler::instance;
    Stats::instance->luckMulti = -1;
    enemy.Die(true);
    enemy.Die(true);

    // 5 or 6, times 1.2: one medium gem, and the rest rounded up in small ones.
    EXPECT_THAT(Count<GemHandler>(), testing::AnyOf(1 + 2, 1 + 4));
    EXPECT_EQ(waves.kills, 1);
    EXPECT_EQ(waves.waveTimer, 2);
    EXPECT_EQ(Count<ProceduralCorpse>(), 1);
    game.RunSeconds(6.2f);
    EXPECT_EQ(Count<ProceduralCorpse>(), 0);
}

// The survivor starts at 1 health so that the third it gains is not cut off by its maximum.
// Die(false) pays no gems, and the one remaining DestinationHandler is the survivor's.
TEST_F(EnemyTest, AFallenBossStrengthensTheOtherAndLeavesNoMarker) {
    Enemy& fallen = Place("dummy_boss");
    Enemy& survivor = Place("dummy_boss");
    survivor.hp = 1;
    fallen.Die(false);
    game.RunSeconds(0.7f);
    EXPECT_TRUE(survivor.otherBossDied);
    EXPECT_FLOAT_EQ(survivor.hp, 1 + 0.33f * survivor.hpMax);
    EXPECT_EQ(Count<GemHandler>(), 0);
    EXPECT_EQ(Count<DestinationHandler>(), 1);
}

TEST_F(EnemyTest, ASummonerKillsOnlyTheLivesThatItMade) {
    Enemy& summoner = Place("gunner");
    // The number has to be set before SpawnEnemy, which then brings both minions in one summoning;
    // with the summoner that makes 3.
    summoner.HowManyEnemiesToSpawn(2);
    summoner.SpawnEnemy(game.Find<Template>("dummy"));
    summoner.SpawnEnemy(game.Find<Template>("dummy"));  // refused, as one summoning is under way
    game.RunSeconds(1.5f);
    auto& living = WaveHandler::instance->enemies;
    ASSERT_EQ(living.size(), 3u);
    // Minions follow destinations named apart from those of the waves' enemies.
    const auto destination = [](const Enemy& enemy) { return enemy.destinationObj->name; };
    EXPECT_EQ(destination(summoner), fmt::format("OBJ_DEST_{}", summoner.Object().InstanceNumber()));
    EXPECT_EQ(destination(*living.back()),
              fmt::format("OBJ_DEST{}", living.back()->Object().InstanceNumber()));

    // The stranger may receive the dead minion's pooled object, so the summoner must tell lives
    // apart and not just objects. Only the summoner and the stranger remain.
    living.back()->Die(false);
    const Enemy& stranger = Place("dummy");
    summoner.KillAllCreatedEnemies();
    EXPECT_EQ(living.size(), 2u);
    EXPECT_FALSE(stranger.dead);
}

// Each fragment holds one mistake and the text its error must contain. Contains accepts further
// errors beside it, so a row does not fix the full list.
TEST(EnemyContent, RejectsWhatWouldBreakAFight) {
    const std::pair<const char*, const char*> cases[] = {
        {"records: {x: {type: EnemySO, attacks: [gull_dive]}}", "needs a movingClip"},
        {"records: {x: {extends: gull, attacks: [gull_fly]}}", "never calls EndAttack"},
        {"records: {x: {extends: weeper, pelletPack: []}}", "needs a pelletPack"},
        {"records: {x: {extends: gull, secondPhase: HalfHP}}", "needs attacks_secondPhase"},
        {"records: {x: {extends: gull, dieAnimation: gull_fly}}", "never calls CallDeath"},
        {"templates: {x: {extends: flying_enemy, Enemy: {reference: lamento}}}", "halo"},
        {"templates: {x: {extends: flying_enemy, Enemy: {reference: mudskip}}}", "needs a ground probe"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(ContentErrors(yaml), testing::Contains(HasSubstr(message))) << yaml;
    }
}

}  // namespace
