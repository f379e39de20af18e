/*
 * Sends every sound through one shared `AudioSource`, in one of two ways. `PlaySound` plays at
 * normal pitch and drops quick repeats, while `PlayPitchIncreasingSound` never drops a clip but
 * raises its pitch. Each way keeps its own time of last play per clip, so the two do not disturb
 * each other's timing. Both end in `PlayAt`, which sets the source's pitch anew for each play.
 */
#include "core/PlaySoundGlobal.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "interface/settings/OptionsHandler.h"

namespace {

constexpr float minReplayDelay = 0.05f;  // real seconds
constexpr float pitchResetDelay = 1;     // game seconds
constexpr float pitchIncreaseStep = 0.1f;
constexpr float maxPitch = 3;

}  // namespace

void PlaySoundGlobal::Describe(Schema<PlaySoundGlobal>& schema) {
    schema.Field("audioSource", &PlaySoundGlobal::audioSource).Required();
    schema.Field("healSound", &PlaySoundGlobal::healSound).Required();
    schema.Field("randomFootsteps", &PlaySoundGlobal::randomFootsteps).Required();
    schema.Field("clotPickup", &PlaySoundGlobal::clotPickup).Required();
    schema.Field("jumpSFX", &PlaySoundGlobal::jumpSFX).Required();
    schema.Field("hurtSFX", &PlaySoundGlobal::hurtSFX).Required();
    schema.Field("lethalHurtSFX", &PlaySoundGlobal::lethalHurtSFX).Required();
    schema.Field("playerSpawnSFX", &PlaySoundGlobal::playerSpawnSFX).Required();
    schema.Field("healSFX", &PlaySoundGlobal::healSFX).Required();
    schema.Field("easyParticleSFX", &PlaySoundGlobal::easyParticleSFX).Required();
    schema.Field("playerDespawn", &PlaySoundGlobal::playerDespawn).Required();
    // Not required, and neither is `bulletMutation`: `PlaySound` returns at once for a null clip.
    schema.Field("enemySpawn", &PlaySoundGlobal::enemySpawn);
    schema.Field("playerDash", &PlaySoundGlobal::playerDash).Required();
    schema.Field("octopusSmokeScreen", &PlaySoundGlobal::octopusSmokeScreen).Required();
    schema.Field("playerLand", &PlaySoundGlobal::playerLand).Required();
    schema.Field("reload", &PlaySoundGlobal::reload).Required();
    schema.Field("pickUpWeapon", &PlaySoundGlobal::pickUpWeapon).Required();
    schema.Field("deny", &PlaySoundGlobal::deny).Required();
    schema.Field("purchase", &PlaySoundGlobal::purchase).Required();
    schema.Field("select", &PlaySoundGlobal::select).Required();
    schema.Field("bulletMutation", &PlaySoundGlobal::bulletMutation);
    schema.Field("sharkEat", &PlaySoundGlobal::sharkEat).Required();
    schema.Field("sharkSpit", &PlaySoundGlobal::sharkSpit).Required();
    schema.Field("melee", &PlaySoundGlobal::melee).Required();
    schema.Field("dragonbreath", &PlaySoundGlobal::dragonbreath).Required();
    schema.Field("owlGlare", &PlaySoundGlobal::owlGlare).Required();
    schema.Field("parry", &PlaySoundGlobal::parry).Required();
    schema.Field("boneEat", &PlaySoundGlobal::boneEat).Required();
}

void PlaySoundGlobal::OnFrame() {
    if (OptionsHandler::instance) audioSource->volume = OptionsHandler::instance->sfxVolume;
}

void PlaySoundGlobal::PlaySound(const Sound* clip) {
    if (!clip) return;
    double& last = LastPlaysOf(*clip).plain;
    // A dropped play leaves `last` alone, so a steady stream still sounds: of plays at 0, 0.03 and
    // 0.06 seconds, the first and third are heard. Real time keeps this working while the time
    // scale is 0. A clip's first play always passes, since its distance from `never` is infinite.
    if (Time::UnscaledNow() - last < minReplayDelay) return;
    last = Time::UnscaledNow();
    PlayAt(1, *clip);
}

void PlaySoundGlobal::PlayRandomFootsteps() {
    if (!randomFootsteps.empty()) PlaySound(Random::Pick(randomFootsteps));
}

void PlaySoundGlobal::PlayPitchIncreasingSound(const Sound* clip) {
    if (!clip) return;
    // The new time is stored even as the old one is read, so each play extends the run by another
    // second.
    const double last = std::exchange(LastPlaysOf(*clip).rising, Time::Now());
    const bool isRising = Time::Now() - last < pitchResetDelay;
    // Counts on from the pitch that the source was last given. With no other sound in between,
    // quick plays go 1, 1.1, 1.2 and so on, and stay at 3 once there.
    PlayAt(isRising ? std::min(audioSource->pitch + pitchIncreaseStep, maxPitch) : 1, *clip);
}

void PlaySoundGlobal::resetPitch(const Sound* clip) {
    // Makes the next play count as the first of a run, at pitch 1.
    if (clip) LastPlaysOf(*clip).rising = never;
}

PlaySoundGlobal::LastPlays& PlaySoundGlobal::LastPlaysOf(const Sound& clip) {
    // Growing may move the entries, so a reference from here must not be kept across a call for
    // another clip.
    if (clip.index >= std::ssize(lastPlays)) lastPlays.resize(clip.index + 1);
    return lastPlays[clip.index];
}

void PlaySoundGlobal::PlayAt(float pitch, const Sound& clip) {
    audioSource->pitch = pitch;
    audioSource->PlayOnce(clip);
}
