/*
 * Picks what a character says and hands it to the DialogueSystem, along with the effects that go
 * with it. A request comes in through TriggerDialogue, waits, then chooses a dialogue and speaks
 * it, while ForceCall skips the wait and the choice. Separately, a loop started on the first frame
 * repeats the choice every second to keep the notification bubble up to date. The first trigger
 * can also start a camera shake and a particle spray, each a loop of its own. SpawnGems ends the
 * character's part by paying out gems and destroying the object.
 */
#include "interface/Dialogues/DialogueTrigger.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"

namespace {

constexpr float refreshSeconds = 1;
constexpr int gemsPerMedium = 4;
constexpr float gemBurst = 0.5f;
constexpr int fleshBits = 6;

// A null template spawns nothing. A spawned object that has no GemHandler still appears, but gets
// no push. The push is a random point in the unit circle times 0.5, so its length is at most 0.5.
void SpawnGem(const Template* gem, Vec2 position) {
    if (!gem) return;
    SceneObject& spawned = SpawnPooled(*gem, position);
    if (auto* handler = spawned.Get<GemHandler>())
        handler->forceDirection = Random::InsideUnitCircle() * gemBurst;
}

}  // namespace

void DialogueTrigger::Describe(Schema<DialogueTrigger>& schema) {
    schema.Field("checkableDialogues", &DialogueTrigger::checkableDialogues);
    schema.Field("randomDialogues", &DialogueTrigger::randomDialogues);
    schema.Field("dialogueStarted", &DialogueTrigger::dialogueStarted);
    schema.Field("watchPoint", &DialogueTrigger::watchPoint);
    schema.Field("playerMustBeVisible", &DialogueTrigger::playerMustBeVisible);
    schema.Field("objectToActivateAtEndOfDialogue", &DialogueTrigger::objectToActivateAtEndOfDialogue);
    schema.Field("flipToWatchPlayer", &DialogueTrigger::flipToWatchPlayer);
    schema.Field("watchPlayerSprite", &DialogueTrigger::watchPlayerSprite);
    schema.Field("mustSpeakNotificationBubble", &DialogueTrigger::mustSpeakNotificationBubble);
    schema.Field("gemsToSpawn", &DialogueTrigger::gemsToSpawn);
    schema.Field("shakeOnTrigger", &DialogueTrigger::shakeOnTrigger);
    schema.Field("spawnOnTrigger", &DialogueTrigger::spawnOnTrigger);
    schema.Field("spawn", &DialogueTrigger::spawn);
    schema.Field("shakePower", &DialogueTrigger::shakePower);
    schema.Field("spawnTimer", &DialogueTrigger::spawnTimer);
    schema.Field("sampleGive", &DialogueTrigger::sampleGive);
    schema.Field("spawnRange", &DialogueTrigger::spawnRange);
    schema.Field("shakeTimer", &DialogueTrigger::shakeTimer);
    schema.Field("shakeTimerRepeat", &DialogueTrigger::shakeTimerRepeat);
    schema.Field("spawnPoint", &DialogueTrigger::spawnPoint);
    schema.Method("SpawnGems", &DialogueTrigger::SpawnGems);
    schema.Method("TriggerDialogue", &DialogueTrigger::TriggerDialogue);
    schema.Check([](const DialogueTrigger& trigger, Problems& problems) {
        // Only a trigger that sprays must have a template, but the timer is checked on every
        // trigger, so a spawnTimer of 0 is reported even where spawnOnTrigger is off.
        problems.Unless(!trigger.spawnOnTrigger || trigger.spawn, "sprays, so it needs a spawn");
        problems.Unless(trigger.spawnTimer > 0, "needs a spawnTimer above 0");
    });
}

void DialogueTrigger::OnFirstFrame() {
    Start(Refresh());
}

Sequence DialogueTrigger::Refresh() {
    while (true) {
        // Called here for the bubble and the save; the returned dialogue is dropped, so a random
        // pick made in this pass has no effect on what is said later.
        CheckIfCanStartDialogue();
        co_await RealSeconds(refreshSeconds);
    }
}

// Takes the first entry that is not null and whose conditions hold, so order decides: if the
// second and third both hold, the second is chosen.
const DialogueData* DialogueTrigger::CheckIfCanStartDialogue() {
    const DialogueData* chosen = nullptr;
    for (const DialogueData* data : checkableDialogues) {
        if (data && data->ConditionsHold()) {
            chosen = data;
            break;
        }
    }
    // Set before the small talk is picked, so the bubble stays hidden when only a random dialogue
    // is available.
    if (mustSpeakNotificationBubble) mustSpeakNotificationBubble->SetActive(chosen != nullptr);
    if (!chosen && !randomDialogues.empty()) chosen = Random::Pick(randomDialogues);
    // This also stores values that were set earlier without a save of their own, such as the flag
    // from DialoguesCallback::FirstSpeakWithKing.
    Preferences::Save();
    return chosen;
}

void DialogueTrigger::TriggerDialogue(float seconds) {
    // The choice is made when the delay is over, so conditions that change during the wait count.
    CallAfter(seconds, &DialogueTrigger::TriggerDialogueInvoke);
}

void DialogueTrigger::TriggerDialogueInvoke() {
    const DialogueData* chosen = CheckIfCanStartDialogue();
    if (chosen && !dialogueStarted) {
        Speak(*chosen);
    } else if (!DialogueSystem::IsPlaying()) {
        // The zone closed the gate when it asked; with nothing said nobody else would open it, and the
        // request has had its answer.
        if (GameManager::instance) GameManager::instance->dialogueStarted = false;
        if (DialogueSystem::instance) DialogueSystem::instance->clickedInteract = false;
    }
    // Shake and spray start whether or not anything was said. The handles keep a second trigger
    // from starting a second loop beside the first.
    if (shakeOnTrigger && !shaking.IsRunning()) shaking = Start(ShakeLoop());
    if (spawnOnTrigger && !spraying.IsRunning()) spraying = Start(SprayLoop());
}

void DialogueTrigger::Speak(const DialogueData& data) {
    // Detached from its parent before the dialogue starts, and only when a watch point is set too.
    if (watchPoint && objectToActivateAtEndOfDialogue) objectToActivateAtEndOfDialogue->SetParent(nullptr);
    WatchPlayer();
    DialogueSystem::instance->currentTrigger = this;
    DialogueSystem::instance->StartDialogue(&data, watchPoint.Get());
}

void DialogueTrigger::WatchPlayer() {
    if (!flipToWatchPlayer || !watchPlayerSprite || !Player::instance) return;
    // Flipped when the player is to the left: a player at x 2 and a sprite at x 5 give true, and
    // equal positions give false.
    watchPlayerSprite->flipX = Player::instance->Position().x < watchPlayerSprite->Position().x;
}

void DialogueTrigger::ResetWatch() {
    if (flipToWatchPlayer && watchPlayerSprite) watchPlayerSprite->flipX = false;
}

// Sets the GameManager flag itself, as no zone has done so on this path. It ignores this trigger's
// own dialogueStarted and does not turn the sprite to the player.
void DialogueTrigger::ForceCall(const DialogueData* data) {
    if (!data || !DialogueSystem::instance) return;
    if (GameManager::instance) GameManager::instance->dialogueStarted = true;
    DialogueSystem::instance->currentTrigger = this;
    DialogueSystem::instance->StartDialogue(data, watchPoint.Get());
}

Sequence DialogueTrigger::ShakeLoop() {
    while (true) {
        if (shakeOnTrigger && GameManager::instance) {
            GameManager::instance->ShakeCamera(shakePower, shakePower, shakeTimer);
        }
        // The wait stands outside the condition so that each pass yields even when there is
        // nothing to shake. Clearing shakeOnTrigger silences the loop without ending it.
        co_await Seconds(shakeTimerRepeat);
    }
}

Sequence DialogueTrigger::SprayLoop() {
    while (true) {
        if (spawnOnTrigger && spawn) {
            // Read anew on each pass, so the spray follows a moving spawn point, or the character
            // itself when none is set.
            const Vec2 centre = spawnPoint ? spawnPoint->Position() : Position();
            SpawnEffectOrPooled(*spawn, centre + Random::InsideUnitCircle() * spawnRange);
        }
        co_await Seconds(spawnTimer);
    }
}

void DialogueTrigger::SpawnGems() {
    if (gemsToSpawn <= 0) return;
    const Spawnables* spawnables = Spawnables::instance.Get();
    if (spawnables) {
        // The remainder is paid in gemS and the rest in gemM, each worth four: 11 gives 3 of the
        // first and 2 of the second, and 3 + 2 * 4 = 11.
        for (int i = 0; i < gemsToSpawn % gemsPerMedium; ++i) SpawnGem(spawnables->gemS, Position());
        for (int i = 0; i < gemsToSpawn / gemsPerMedium; ++i) SpawnGem(spawnables->gemM, Position());
        for (int i = 0; i < fleshBits; ++i) SpawnEffect(spawnables->fleshLittle, Position());
    }
    // Comes last because the spawns above use this object's position. It runs even when there is
    // no Spawnables instance, so the character leaves without paying.
    Destroy(Object());
}
