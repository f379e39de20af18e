/*
 * Opens either the default output device or a loopback device that renders into memory. Both go
 * through `Start`, which makes the context current, as the OpenAL calls of speakers and buffers
 * require.
 */
#include "engine/audio/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "engine/audio/Sound.h"

namespace {

/// Shuts the standard error stream while it lives: the drivers print a screenful when they find no card.
class Hush {
public:
    // `saved` is initialised before this body runs, so it holds the real stream before `dup2`
    // replaces it. The whole process is hushed, not just this thread.
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~Hush() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    // Lives until `Start` has returned, so creating the context is hushed too, while a warning
    // logged by the caller is seen.
    const Hush hush;
    return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback() {
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<SoundCard> SoundCard::Start(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The card owns the device from here, so a failure below closes it through the destructor.
    std::unique_ptr<SoundCard> card(new SoundCard(device));
    // Nothing is placed in space, so the headphone filter would only colour the sound.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    card->context = alcCreateContext(device, attributes.data());
    return card->context && alcMakeContextCurrent(card->context) ? std::move(card) : nullptr;
}

SoundCard::~SoundCard() {
    // The order matters: a context must not be current when destroyed, and must be gone before its
    // device closes.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

std::vector<float> SoundCard::Record(int count) {
    // Each pair matches the stereo float format that `OpenLoopback` asks for.
    std::vector<std::array<float, 2>> stereo(count);
    alcRenderSamplesSOFT(device, stereo.data(), count);
    std::vector<float> mono;
    mono.reserve(count);
    for (const auto [left, right] : stereo) mono.push_back((left + right) / 2);
    return mono;
}
