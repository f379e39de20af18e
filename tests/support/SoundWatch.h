#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"

/// Notes every sound that the running engine plays while this lives.
class SoundWatch {
public:
    SoundWatch() { Audio::SoundPlayed().Subscribe<&SoundWatch::Note>(*this, subscription); }

    std::vector<std::string> names;
    std::vector<float> pitches;

private:
    void Note(const Sound& sound, float pitch) {
        names.push_back(sound.name);
        pitches.push_back(pitch);
    }

    Subscription subscription;
};
