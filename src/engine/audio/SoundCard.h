#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

/// An open OpenAL device and its context, with a limiter on the output so that a pile of sounds never clips.
class SoundCard {
public:
    /// Both are null when there is none to be had.
    static std::unique_ptr<SoundCard> Open();
    static std::unique_ptr<SoundCard> OpenLoopback();

    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    /// Mixes that many samples of a loopback card, as one channel.
    std::vector<float> Record(int count);

private:
    explicit SoundCard(ALCdevice* device) : device(device) {}

    static std::unique_ptr<SoundCard> Start(ALCdevice* device, std::vector<ALCint> attributes);

    ALCdevice* device;
    ALCcontext* context = nullptr;
};
