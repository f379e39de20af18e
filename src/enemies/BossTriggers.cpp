/*
 * Watches a boss on every tick and, once its second phase begins or another boss has died, changes
 * it in two steps. The first step depends on the boss's identity; the second is common to all and
 * swaps records, shows hidden objects, passes the phase on to companions and raises speed and
 * fatigue. The `triggered` flag is set in the second step and keeps later ticks from repeating the
 * change. Deaths are handled apart from this, through `OnDeathTrigger`.
 */
#include "enemies/BossTriggers.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/TickSystem.h"
#include "enemies/DestinationHandler.h"
#include "enemies/Enemy.h"
#include "enemies/RandomSpawnInMap.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

using Boss = BossTriggers::Boss;
using State = Enemy::State;

constexpr float releasedSpeed = 2;
constexpr float healthOfNewRecord = 0.33f;  // of its base health, which is a tenth of what it scales to

// An enemy counts as gone once it is marked dead, even if its object is still there.
bool Exists(const Ref<Enemy>& enemy) {
    return enemy && !enemy->dead;
}

// Asks for just what the chosen identity will use later. An enemy without a record passes the
// tests on the record, but one without an `Enemy` stops here.
void CheckIdentity(const BossTriggers& triggers, Problems& problems) {
    const Enemy* enemy = triggers.Get<Enemy>();
    if (!enemy) return problems.Add("needs an Enemy on its object");
    const EnemySO* kind = enemy->reference;
    const bool forcesSpecial = triggers.boss == Boss::Rimpianto || triggers.boss == Boss::Fatica;
    problems.Unless(!forcesSpecial || !kind || kind->specialAttack,
                    "needs a specialAttack on its record, which its phase change forces");
    if (triggers.boss == Boss::Lamento) {
        problems.Unless(triggers.rain && triggers.rain->Root().GetInChildren<RandomSpawnInMap>(),
                        "needs a rain with a RandomSpawnInMap");
    }
    problems.Unless(triggers.boss != Boss::Piaga || !kind || kind->secondPhaseReference,
                    "needs a secondPhaseReference on its record, to change into");
}

}  // namespace

void BossTriggers::Describe(Schema<BossTriggers>& schema) {
    schema.Field("rain", &BossTriggers::rain);
    schema.Field("useInitialTrigger", &BossTriggers::useInitialTrigger);
    schema.Field("boss", &BossTriggers::boss);
    schema.Field("killEnemies", &BossTriggers::killEnemies);
    schema.Field("killALLEnemies_noBosses", &BossTriggers::killALLEnemies_noBosses);
    schema.Field("triggerSecondPhaseTo", &BossTriggers::triggerSecondPhaseTo);
    schema.Field("enemiesToKillOnDeath", &BossTriggers::enemiesToKillOnDeath);
    schema.Field("activateObjects", &BossTriggers::activateObjects);
    schema.Field("checkOtherBoss", &BossTriggers::checkOtherBoss);
    schema.Field("currentBoostSpeed", &BossTriggers::currentBoostSpeed);
    schema.Field("currentBoostFatigue", &BossTriggers::currentBoostFatigue);
    schema.Field("boostSpeedAdd", &BossTriggers::boostSpeedAdd);
    schema.Field("boostFatigueAdd", &BossTriggers::boostFatigueAdd);
    schema.Method("Boost", &BossTriggers::Boost);
    schema.Method("InitialTrigger", &BossTriggers::InitialTrigger);
    schema.Check(CheckIdentity);
}

void BossTriggers::OnCreate() {
    for (const Ref<SceneObject>& hidden : activateObjects) {
        if (hidden) hidden->SetActive(false);
    }
    enem = Get<Enemy>();
}

void BossTriggers::OnEnable() {
    // Reset at each enabling, unlike `triggered`, which stays set when the object is switched off
    // and on.
    playedAnimation = false;
    TickSystem::OnTickAction.Subscribe<&BossTriggers::Tick>(*this, tick);
}

void BossTriggers::Tick() {
    if (!enem) return;
    if (!triggered && enem->inSecondPhase) Trigger();
    // Tests `triggered` again because the line above may just have set it; a boss with both causes
    // still turns once.
    if (checkOtherBoss && !triggered && enem->otherBossDied) Trigger();
    // Comes last, so a Folla that has turned in this very tick can start its attack at once if it
    // is walking.
    if (useInitialTrigger && boss == Boss::Folla) InitialTrigger();
}

void BossTriggers::Trigger() {
    if (GameManager::instance->dialogueStarted) return;
    // The identity goes first, so a forced special attack plays the clip of the current record,
    // before `CommonSteps` may swap that record.
    ByIdentity();
    CommonSteps();
}

void BossTriggers::ByIdentity() {
    switch (boss) {
        case Boss::Lamento: return MakeRain();
        case Boss::Carcassa: return ReleaseParts();
        case Boss::Folla: useInitialTrigger = true; return;
        case Boss::Rimpianto: return ForceSpecialAttack();
        case Boss::Fatica:
            // The exchange returns the old value, so the attack is forced the first time and
            // skipped until the next enabling.
            if (!std::exchange(playedAnimation, true)) ForceSpecialAttack();
            return;
        case Boss::Piaga:
            // Changes the record alone; the health the boss has left stays as it is.
            if (const EnemySO* next = enem->reference->secondPhaseReference) enem->reference = next;
            return;
        case Boss::Miasma:
        case Boss::Rovina:
        case Boss::TESK10:
        case Boss::None:
        case Boss::Doctor: return;
    }
}

void BossTriggers::MakeRain() {
    if (!rain) return;
    SceneObject& made = Instantiate(*rain);
    if (auto* falling = made.GetInChildren<RandomSpawnInMap>()) falling->createdBY = &Object();
}

void BossTriggers::ReleaseParts() {
    for (const Ref<Enemy>& part : triggerSecondPhaseTo) {
        if (!Exists(part)) continue;
        SceneObject& object = part->Object();
        part->speed = releasedSpeed;
        // It goes with the part, as every other place an enemy heads for does.
        SceneObject& destination = CreateObject(fmt::format("TempDestination{}", object.InstanceNumber()));
        // The destination starts where the part stands, so the part has no distance to cover when
        // it is let go.
        destination.SetPosition(object.Position());
        destination.Add<DestinationHandler>().enemy = part.Get();
        part->destinationObj = &destination;
        object.SetParent(nullptr);
        part->cantMove = false;
        object.SetRotation(0);
    }
}

void BossTriggers::ForceSpecialAttack() {
    const Clip* special = enem->reference->specialAttack;
    if (!special) return;
    enem->Enter(State::Special);
    // A boss that is already dying goes on dying: its death clip is what ends it.
    if (enem->state != State::Special) return;
    if (enem->anim) enem->anim->Play(*special);
    // Set after the state check, so a boss that refused the new state is not left with a pending
    // special attack.
    enem->mustUseSpecialAbility = true;
}

void BossTriggers::CommonSteps() {
    const EnemySO& current = *enem->reference;
    if (current.secondPhaseReference && current.secondPhase == EnemySO::SecondPhaseTriggers::OtherBossDied) {
        enem->reference = current.secondPhaseReference;
        // Reads the new record, swapped in just above, and adds to the health that is left: with
        // 50 left and a record of 1000, the boss goes on with 50 + 330 = 380.
        enem->hp += healthOfNewRecord * enem->reference->hp;
    }
    for (const Ref<SceneObject>& shown : activateObjects) {
        if (shown) shown->SetActive(true);
    }
    for (const Ref<Enemy>& part : triggerSecondPhaseTo) {
        // A part with its own `BossTriggers` sees this flag at its next tick and goes through its
        // own change.
        if (Exists(part)) part->inSecondPhase = true;
    }
    triggered = true;
    Boost();
}

// Adds on every call, so a clip that calls it after the phase change raises both figures a second
// time.
void BossTriggers::Boost() {
    enem->speed += boostFatigueAdd;
    enem->fatigue += boostSpeedAdd;
}

void BossTriggers::InitialTrigger() {
    // While the boss is in another state the request stays set, and `Tick` tries again until it
    // walks.
    if (boss != Boss::Folla || !enem || enem->state != State::Move) return;
    useInitialTrigger = false;
    enem->Enter(State::Special);
}

void BossTriggers::OnDeathTrigger() {
    if (killEnemies) KillEnemies();
    if (killALLEnemies_noBosses) KillAllEnemies();
}

// Kills the listed companions whether or not they are bosses, while `KillAllEnemies` spares
// bosses.
void BossTriggers::KillEnemies() {
    for (const Ref<Enemy>& companion : enemiesToKillOnDeath) {
        if (companion) companion->Die(true);
    }
}

void BossTriggers::KillAllEnemies() {
    // Deaths may bring more enemies, so the list is taken first.
    std::vector<Ref<Enemy>> doomed;
    for (Enemy& enemy : FindAll<Enemy>()) {
        if (!enemy.IsBoss()) doomed.emplace_back(&enemy);
    }
    for (const Ref<Enemy>& enemy : doomed) {
        // Tested again because an earlier death in this loop may have removed a later enemy.
        if (enemy) enemy->Die(true);
    }
}
