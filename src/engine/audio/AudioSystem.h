#pragma once

#include <memory>

#include "engine/EngineOptions.h"
#include "engine/audio/Audio.h"

class AudioSource;

/// Carries what the audio sources ask for to the sound card, if there is one.
class AudioSystem {
public:
    explicit AudioSystem(const EngineOptions& options);
    ~AudioSystem();

    static AudioSystem& Current();

    void PlayOnce(AudioSource& source, const Sound& sound);
    void PlayMusic(AudioSource& source);

    /// Starts what this frame asked for, applies volumes and pitches, and feeds the music.
    void Update();

private:
    friend Signal<const Sound&, float>& Audio::SoundPlayed();
    friend std::vector<float> Audio::Record(float seconds);

    struct Output;

    std::unique_ptr<Output> output;  // null when silent
    Signal<const Sound&, float> soundPlayed;
};

/// The sections `sounds` and `music`, and `AudioSource`.
void RegisterAudioTypes();
