/*
 * Routes sound requests to OpenAL objects that exist only if a card was opened; otherwise requests
 * are accepted and make no noise. `PlayOnce` hands a sound to the voices and `PlayMusic` adds a
 * stream, but both stay unheard until `Update` runs, which has to happen every frame to start
 * voices and keep streams fed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundCard.h"
#include "engine/audio/Voices.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"

namespace {

AudioSystem* current = nullptr;

}  // namespace

// Members are built in this order and destroyed in reverse. `voices` reads `folder` and needs the
// card's context, and the speakers and buffers must be deleted before the card closes.
struct AudioSystem::Output {
    std::unique_ptr<SoundCard> card;
    std::filesystem::path folder;
    Voices voices{folder};
    std::vector<std::unique_ptr<MusicStream>> streams{};
};

AudioSystem::AudioSystem(const EngineOptions& options) {
    current = this;
    if (options.sound == EngineOptions::Sound::None) return;

    auto card = options.sound == EngineOptions::Sound::Device ? SoundCard::Open() : SoundCard::OpenLoopback();
    if (card) {
        output.reset(new Output{std::move(card), options.mediaFolder});
    } else {
        Log::Warning("No sound card could be opened, so the game will be silent");
    }
}

AudioSystem::~AudioSystem() {
    current = nullptr;
}

AudioSystem& AudioSystem::Current() {
    if (!current) Log::Fatal("sound needs a running engine");
    return *current;
}

void AudioSystem::PlayOnce(AudioSource& source, const Sound& sound) {
    if (output) output->voices.Assign(source, sound);
    // Raised even without a card, so listeners also learn of sounds in a silent engine.
    soundPlayed.Raise(sound, source.pitch);
}

void AudioSystem::PlayMusic(AudioSource& source) {
    if (!output) return;
    // The source's earlier stream fades out while the new one fades in. `clip` must be set by now.
    for (const auto& stream : output->streams) stream->Leave(source);
    if (auto stream = MusicStream::Open(source, output->folder / source.clip->BakedFile())) {
        output->streams.push_back(std::move(stream));
    }
}

void AudioSystem::Update() {
    if (!output) return;
    output->voices.Update();
    for (const auto& stream : output->streams) stream->Update();
    // Streams go only after their fade, since destroying one cuts it off.
    std::erase_if(output->streams, [](const auto& stream) { return stream->HasFadedOut(); });
}

Signal<const Sound&, float>& Audio::SoundPlayed() {
    return AudioSystem::Current().soundPlayed;
}

std::vector<float> Audio::Record(float seconds) {
    const auto& output = AudioSystem::Current().output;
    if (!output) Log::Fatal("only a loopback engine can be recorded");
    return output->card->Record(RoundToInt(seconds * sampleRate));
}

void RegisterAudioTypes() {
    RegisterSection<Sound>();
    RegisterSection<Music>();
    RegisterComponents<AudioSource>();
}
