/*
 * Plays short sounds on a fixed pool of speakers, loading each sound's samples on first use and
 * keeping them. `Assign` prepares a voice and `Update` starts it, then follows its source's volume
 * for as long as the source exists.
 */
#include "engine/audio/Voices.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Log.h"

void Voices::Assign(AudioSource& source, const Sound& sound) {
    const Samples& samples = SamplesOf(sound);
    Voice& voice = *std::ranges::min_element(voices, {}, &Voice::SecondsLeft);
    // OpenAL refuses to change the buffer of a source that is playing, so it is rewound first.
    alSourceRewind(voice.speaker.id);
    alSourcei(voice.speaker.id, AL_BUFFER, static_cast<ALint>(samples.buffer.id));
    voice.speaker.SetPitch(source.pitch);
    voice.speaker.SetVolume(source.volume);
    voice.source = &source;
    voice.seconds = samples.seconds;
    voice.isWaiting = true;
}

void Voices::Update() {
    for (Voice& voice : voices) {
        if (voice.source) voice.speaker.SetVolume(voice.source->volume);
        if (std::exchange(voice.isWaiting, false)) alSourcePlay(voice.speaker.id);
    }
}

// A waiting voice counts as having its full length left, so sounds assigned in one frame do not
// take each other's voices while others are idle.
float Voices::Voice::SecondsLeft() const {
    if (!isWaiting && !speaker.IsSounding()) return 0;
    return seconds - static_cast<float>(speaker.Get(AL_SAMPLE_OFFSET)) / sampleRate;
}

const Voices::Samples& Voices::SamplesOf(const Sound& sound) {
    while (std::ssize(loaded) <= sound.index) loaded.emplace_back();
    std::optional<Samples>& samples = loaded[sound.index];
    if (samples) return *samples;

    // Stored before loading, so a file that fails is logged once and stays as an empty sound of
    // zero seconds.
    samples.emplace();
    const std::filesystem::path file = folder / sound.BakedFile();
    if (const std::optional<Waveform> wave = Waveform::Load(file)) {
        const auto bytes = std::as_bytes(std::span(wave->samples));
        alBufferData(samples->buffer.id, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()),
                     sampleRate);
        samples->seconds = static_cast<float>(wave->samples.size()) / sampleRate;
    } else {
        Log::Error("The sound {} cannot be read", file.string());
    }
    return *samples;
}
