/*
 * Describes the enemy record to the content schema and checks that its clips and phases can work
 * in play. Describe binds each field to its name in the data and registers two checks, one for
 * attacks and one for the second phase and death. Both use Calls to look inside clips for methods
 * that the state machine depends on. AttackClips gathers the attacks for the attack check and for
 * AllClips, which the check of enemy objects uses in turn.
 */
#include "enemies/EnemySO.h"

#include "core/unlocks/UnlockableSO.h"
#include "engine/animation/Clip.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace {

/// Whether the clip, or one that follows it, calls the method.
bool Calls(const Clip* clip, std::string_view method) {
    // Remembers the clips already visited, because next may lead back: with A followed by B and B
    // by A, the loop stops at the second A.
    std::vector<const Clip*> seen;
    for (; clip && std::ranges::count(seen, clip) == 0; clip = clip->next) {
        seen.push_back(clip);
        for (const Clip::Call& call : clip->calls) {
            for (const Clip::Callee& callee : call.callees) {
                // A callee may have no method, so that is tested before its name is read.
                if (callee.method && callee.method->name == method) return true;
            }
        }
    }
    return false;
}

// Keeps null entries of the lists, so that CheckAttacks can report them. The single specialAttack
// is optional and is added only when set.
std::vector<const Clip*> AttackClips(const EnemySO& kind) {
    std::vector<const Clip*> clips;
    for (const auto* list :
         {&kind.attacks, &kind.meleeAttacks, &kind.attacks_secondPhase, &kind.meleeAttacks_secondPhase}) {
        clips.insert(clips.end(), list->begin(), list->end());
    }
    if (kind.specialAttack) clips.push_back(kind.specialAttack);
    return clips;
}

void CheckAttacks(const EnemySO& kind, Problems& problems) {
    const std::vector<const Clip*> attacks = AttackClips(kind);
    // PlayAnimationOnce ignores the clip it played last. The moving clip in between replaces that
    // memory, so attack A can follow attack A.
    problems.Unless(attacks.empty() || kind.movingClip,
                    "needs a movingClip between its attacks, or the same attack could not play twice");
    for (const Clip* attack : attacks) {
        // Stops here, since the lines below read the name of the clip.
        if (!attack) return problems.Add("lists an attack that is none");
        // Without the call the enemy would stay in its attack until Failsafe ends it after
        // atkStateDuration.
        problems.Unless(Calls(attack, "EndAttack"), "its attack " + attack->name + " never calls EndAttack");
        problems.Unless(!Calls(attack, "PelletSpawn") || !kind.pelletPack.empty(),
                        "needs a pelletPack, because " + attack->name + " calls PelletSpawn");
    }
    // MoveStep rolls an attack only if the ranged list has entries, so melee attacks alone would
    // never get a turn.
    problems.Unless(kind.meleeAttacks.empty() || !kind.attacks.empty(),
                    "needs attacks too, or its meleeAttacks are never chosen");
    // Enter passes specialAttack to BeginAttack when the Special state begins, so a condition
    // without a clip would start nothing playable.
    problems.Unless(kind.specialCondition == SpecialAttack::None || kind.specialAttack,
                    "has a specialCondition but no specialAttack");
}

void CheckPhasesAndDeath(const EnemySO& kind, Problems& problems) {
    // Concerns only records that switch at half health and have attacks to lose. Either a second
    // list of attacks or a whole second record satisfies it.
    problems.Unless(kind.secondPhase != EnemySO::SecondPhaseTriggers::HalfHP || kind.attacks.empty() ||
                        !kind.attacks_secondPhase.empty() || kind.secondPhaseReference,
                    "needs attacks_secondPhase, or it stops attacking at half health");
    // DyingStep plays the clip and then waits. If nothing in the clip called CallDeath, the enemy
    // would stay in Dying, unable to be targeted.
    problems.Unless(!kind.dieAnimation || Calls(kind.dieAnimation, "CallDeath"),
                    "its dieAnimation never calls CallDeath");
}

}  // namespace

// The strings are the keys that content files use, so they must stay as they are even where a
// member is renamed. Fields left out of the data have defaults in the struct.
void EnemySO::Describe(Schema<EnemySO>& schema) {
    schema.Field("enemyName", &EnemySO::enemyName);
    schema.Field("showBossBar", &EnemySO::showBossBar);

    schema.Field("hp", &EnemySO::hp);
    schema.Field("hpPerDifficulty", &EnemySO::hpPerDifficulty);
    schema.Field("regen", &EnemySO::regen);
    schema.Field("knockbackResistance", &EnemySO::knockbackResistance);

    schema.Field("canMove", &EnemySO::canMove);
    schema.Field("useGravity", &EnemySO::useGravity);
    schema.Field("gravityScale", &EnemySO::gravityScale);
    schema.Field("moveSpeed", &EnemySO::moveSpeed);
    schema.Field("moveSpeedPerLevel", &EnemySO::moveSpeedPerLevel);
    schema.Field("repathRate", &EnemySO::repathRate);
    schema.Field("moveRandomRange", &EnemySO::moveRandomRange);
    schema.Field("randomToOriginPosition", &EnemySO::randomToOriginPosition);
    schema.Field("followPlayer", &EnemySO::followPlayer);
    schema.Field("followOnlyX", &EnemySO::followOnlyX);
    schema.Field("followOnlyY", &EnemySO::followOnlyY);
    schema.Field("stopWhileAttacking", &EnemySO::stopWhileAttacking);

    schema.Field("damage", &EnemySO::damage);
    schema.Field("damagePerLevel", &EnemySO::damagePerLevel);
    schema.Field("damageOverPlayerHPMulti", &EnemySO::damageOverPlayerHPMulti);
    schema.Field("reflectDamageOnStomp", &EnemySO::reflectDamageOnStomp);
    schema.Field("fatigue", &EnemySO::fatigue);
    schema.Field("fatigueReduxPerLevel", &EnemySO::fatigueReduxPerLevel);
    schema.Field("attacks", &EnemySO::attacks);
    schema.Field("meleeAttacks", &EnemySO::meleeAttacks);
    schema.Field("meleeRadius", &EnemySO::meleeRadius);
    schema.Field("specialAttack", &EnemySO::specialAttack);
    schema.Field("specialAttackCooldown", &EnemySO::specialAttackCooldown);
    schema.Field("specialCondition", &EnemySO::specialCondition);
    schema.Field("pelletPack", &EnemySO::pelletPack);
    schema.Field("spawnOnParry", &EnemySO::spawnOnParry);

    schema.Field("secondPhase", &EnemySO::secondPhase);
    schema.Field("secondPhaseReference", &EnemySO::secondPhaseReference);
    schema.Field("movingClipSecondPhase", &EnemySO::movingClipSecondPhase);
    schema.Field("attacks_secondPhase", &EnemySO::attacks_secondPhase);
    schema.Field("meleeAttacks_secondPhase", &EnemySO::meleeAttacks_secondPhase);
    schema.Field("pelletPack_secondPhase", &EnemySO::pelletPack_secondPhase);

    schema.Field("movingClip", &EnemySO::movingClip);
    schema.Field("fallingclip", &EnemySO::fallingclip);
    schema.Field("speakAnimation", &EnemySO::speakAnimation);
    schema.Field("dieAnimation", &EnemySO::dieAnimation);
    schema.Field("spawnSound", &EnemySO::spawnSound);
    schema.Field("hitSound", &EnemySO::hitSound);
    schema.Field("attackSound", &EnemySO::attackSound);
    schema.Field("dieSound", &EnemySO::dieSound);
    schema.Field("myOST", &EnemySO::myOST);

    schema.Field("canSpawnGems", &EnemySO::canSpawnGems);
    schema.Field("gemsMultiplier", &EnemySO::gemsMultiplier);
    schema.Field("corpse", &EnemySO::corpse);
    schema.Field("deathExplosion", &EnemySO::deathExplosion);
    schema.Field("spawnOnDeath", &EnemySO::spawnOnDeath);
    schema.Field("talkingObject", &EnemySO::talkingObject);
    schema.Field("achievementOnKill", &EnemySO::achievementOnKill);
    schema.Field("bloodSampleToDrop", &EnemySO::bloodSampleToDrop);

    schema.Field("spawnCost", &EnemySO::spawnCost);
    schema.Field("intensityCost", &EnemySO::intensityCost);
    schema.Field("weight", &EnemySO::weight);
    schema.Field("earliestWave", &EnemySO::earliestWave);
    schema.Field("maxAliveAtOnce", &EnemySO::maxAliveAtOnce);
    schema.Field("key", &EnemySO::key);

    // The checks look at several fields together, such as a condition and its clip, which no
    // single field could judge.
    schema.Check(CheckAttacks);
    schema.Check(CheckPhasesAndDeath);
}

// Suits callers that use every clip without a test, as CheckFit does, because null entries are
// gone. A clip used both as an attack and as a special attack appears twice.
std::vector<const Clip*> EnemySO::AllClips() const {
    std::vector<const Clip*> clips = AttackClips(*this);
    clips.insert(clips.end(), {movingClip, movingClipSecondPhase, fallingclip, speakAnimation, dieAnimation});
    // Clears the unset clips inserted above as well as null entries from the attack lists.
    std::erase(clips, nullptr);
    return clips;
}
