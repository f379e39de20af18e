#pragma once

#include "engine/scene/Component.h"

struct Music;
struct Sound;

/// Plays any number of overlapping sounds, and one looping piece of music. The time scale affects neither.
class AudioSource final : public Component {
public:
    const Music* clip = nullptr;  // changing or clearing it stops the music
    float volume = 1;             // 0..1; also acts on what is already sounding
    float pitch = 1;              // 2 is an octave up and twice as fast
    bool playsOnEnable = false;

    /// The sound keeps the pitch it starts with, and rings out even if this source goes.
    void PlayOnce(const Sound& sound);

    /// Starts `clip` from its beginning. It loops until it is stopped or this source is disabled.
    void Play();
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing && playing == clip; }

    static void Describe(Schema<AudioSource>& schema);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    const Music* playing = nullptr;
};
