#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <optional>

#include "engine/audio/Speaker.h"
#include "engine/base/Ref.h"

class AudioSource;
struct Sound;

/// The fixed set of voices on which sounds play. When all are busy, the one nearest its end gives way,
/// so a hail of shots does not cut off a long cry.
class Voices {
public:
    explicit Voices(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The sound starts at the next `Update`, once its source's volume for the frame is settled.
    void Assign(AudioSource& source, const Sound& sound);
    void Update();

private:
    static constexpr int count = 32;

    struct Samples {
        SampleBuffer buffer;
        float seconds = 0;
    };

    struct Voice {
        Speaker speaker;
        Ref<AudioSource> source;
        float seconds = 0;  // at pitch 1
        bool isWaiting = false;

        float SecondsLeft() const;
    };

    const Samples& SamplesOf(const Sound& sound);

    std::filesystem::path folder;
    std::deque<std::optional<Samples>> loaded;  // by `Sound::index`
    std::array<Voice, count> voices;
};
