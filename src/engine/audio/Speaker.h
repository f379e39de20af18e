#pragma once

#include <AL/al.h>

#include <algorithm>

/// One OpenAL source: something that is sounding, or could be.
class Speaker {
public:
    Speaker() { alGenSources(1, &id); }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { alDeleteSources(1, &id); }

    void SetVolume(float volume) const { alSourcef(id, AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }
    void SetPitch(float pitch) const { alSourcef(id, AL_PITCH, std::max(pitch, 0.0f)); }
    bool IsSounding() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    ALuint id = 0;
};

/// One OpenAL buffer. It must outlive any speaker that holds it.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &id); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};
