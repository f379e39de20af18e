/*
 * Forwards sounds from a scene object to `PlaySoundGlobal`, and stays silent while there is none.
 */
#include "core/PlaySound.h"

#include "core/PlaySoundGlobal.h"
#include "core/run/WaveHandler.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Field("sound", &PlaySound::sound);
    schema.Field("dontBeInPile", &PlaySound::dontBeInPile);
    schema.Method("CustomPlaySound", &PlaySound::CustomPlaySound);
}

void PlaySound::OnEnable() {
    if (PlaySoundGlobal::instance) PlaySoundGlobal::instance->PlaySound(sound);
}

void PlaySound::CustomPlaySound(const Sound* clip) {
    // Only sounds asked for by this call obey `dontBeInPile`; `OnEnable` plays the object's own
    // sound wherever the player is.
    if (dontBeInPile && WaveHandler::instance && WaveHandler::instance->isInPile) return;
    if (PlaySoundGlobal::instance) PlaySoundGlobal::instance->PlaySound(clip);
}
