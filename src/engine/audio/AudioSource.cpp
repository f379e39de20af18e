/*
 * Describes the sound component to the schema and hands its playing to the current AudioSystem.
 * `playing` notes the clip that Play started, and the late frame compares it with `clip` to notice
 * a change.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("playsOnEnable", &AudioSource::playsOnEnable);
    schema.Method("Play", &AudioSource::Play);
    schema.Method("Stop", &AudioSource::Stop);
    schema.Check([](const AudioSource& source, Problems& problems) {
        // A volume of 1.2 clamps to 1, differs from it and is reported.
        problems.Unless(source.volume == Clamp01(source.volume), "'volume' is from 0 to 1");
        problems.Unless(source.pitch > 0, "'pitch' must be above 0");
        problems.Unless(source.clip || !source.playsOnEnable, "'playsOnEnable' needs a 'clip'");
    });
}

void AudioSource::PlayOnce(const Sound& sound) {
    AudioSystem::Current().PlayOnce(*this, sound);
}

void AudioSource::Play() {
    // Playing needs a running component and a clip; lacking either, this clears the note and
    // starts nothing.
    playing = IsRunning() ? clip : nullptr;
    if (playing) AudioSystem::Current().PlayMusic(*this);
}

void AudioSource::OnEnable() {
    if (playsOnEnable) Play();
}

// Otherwise a clip that was taken away and later given back would count as still playing.
void AudioSource::OnLateFrame() {
    if (playing != clip) Stop();
}
