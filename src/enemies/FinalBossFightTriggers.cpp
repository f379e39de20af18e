/*
 * Decides at creation whether the gate stands, and leads from it into the boss wave. OnCreate
 * reads the vaccine preference and either holds the boss back or hides the gate. TransformToFade
 * plays the change, jumps to the boss wave and fades, then ends in Close, which can also be called
 * alone and lets the boss come.
 */
#include "enemies/FinalBossFightTriggers.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/presentation/Fader.h"
#include "core/run/WaveHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"

void FinalBossFightTriggers::Describe(Schema<FinalBossFightTriggers>& schema) {
    schema.Field("anim", &FinalBossFightTriggers::anim).Required();
    schema.Field("defaultanim", &FinalBossFightTriggers::defaultanim).Required();
    schema.Field("trasformAnim", &FinalBossFightTriggers::trasformAnim).Required();
}

void FinalBossFightTriggers::OnCreate() {
    instance = this;
    if (anim && defaultanim) anim->Play(*defaultanim);
    // The wave handler must exist before this object, as its instance is dereferenced at once.
    WaveHandler& waves = *WaveHandler::instance;
    if (Preferences::GetInt(SaveKeys::theVaccineGot) > 0) {
        waves.stopFromSpawningBoss = true;
        return;
    }
    Object().SetActive(false);
    waves.stopFromSpawningBoss = false;
}

void FinalBossFightTriggers::TransformToFade() {
    Start(FadeToBoss());
}

Sequence FinalBossFightTriggers::FadeToBoss() {
    WaveHandler& waves = *WaveHandler::instance;
    waves.waveTimer = 0;
    waves.currentWave = WaveHandler::bossWave;
    if (anim && trasformAnim) anim->Play(*trasformAnim);
    co_await Seconds(1);

    Fader::instance->StartFade(false, false, false, true);
    co_await Seconds(2);

    Fader::instance->StartFade(true, false, false, true);
    waves.useFinalBoss = true;
    // Has to stay the last step, since it deactivates the object this sequence was started on.
    Close(true);
}

void FinalBossFightTriggers::Close(bool useFinalBoss) {
    WaveHandler& waves = *WaveHandler::instance;
    waves.stopFromSpawningBoss = false;
    waves.useFinalBoss = useFinalBoss;
    SpawnEffect(Spawnables::instance->dust, Position());
    Object().SetActive(false);
}
