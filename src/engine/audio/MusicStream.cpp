/*
 * Streams a Vorbis file through a ring of OpenAL buffers. `Open` fills them all, then each
 * `Update` follows the source, refills what has been played and restarts a speaker that ran dry.
 * Losing the source is final: the stream fades to silence and then reports that it can be removed.
 */
#include "engine/audio/MusicStream.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"

namespace {

// A full fade takes four updates: 1, 0.75, 0.5, 0.25, 0.
constexpr float volumeChangePerFrame = 0.25f;

}  // namespace

MusicStream::MusicStream(AudioSource& source) : source(&source) {}

std::unique_ptr<MusicStream> MusicStream::Open(AudioSource& source, const std::filesystem::path& path) {
    std::unique_ptr<MusicStream> stream(new MusicStream(source));
    if (ov_fopen(path.c_str(), &stream->file) != 0) {
        Log::Error("The music {} cannot be read", path.string());
        return nullptr;
    }
    // Each buffer holds 32768 / 4 = 8192 stereo samples, about 0.19 seconds, so eight make about
    // 1.5.
    for (const SampleBuffer& buffer : stream->buffers) stream->Queue(buffer.id);
    return stream;
}

void MusicStream::Leave(const AudioSource& left) {
    if (source.Get() == &left) source = nullptr;
}

void MusicStream::Update() {
    FollowSource();
    // A speaker that has run dry stops by itself. Asking first means that all it has played is refilled.
    const bool isSounding = speaker.IsSounding();
    Refill();
    if (!isSounding) alSourcePlay(speaker.id);
}

void MusicStream::FollowSource() {
    if (source && !source->IsPlaying()) source = nullptr;
    if (source) speaker.SetPitch(source->pitch);
    volume = MoveTowards(volume, source ? source->volume : 0, volumeChangePerFrame);
    speaker.SetVolume(volume);
    // Leaving at volume 1, the fourth update reaches 0 and counts as the first silent frame; the
    // seventh makes the count 4, which passes `framesToSettle`.
    if (!source && volume == 0) ++silentFrames;
}

void MusicStream::Refill() {
    for (int played = speaker.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(speaker.id, 1, &buffer);
        Queue(buffer);
    }
}

void MusicStream::Queue(ALuint buffer) {
    std::array<char, bufferBytes> bytes;
    if (!Decode(bytes)) {
        if (source) Log::Error("The music '{}' is damaged", source->clip->name);
        // The damaged buffer is not queued. Clearing the source starts the fade and keeps the
        // error from being logged again for later buffers.
        source = nullptr;
        return;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, bytes.data(), bufferBytes, sampleRate);
    alSourceQueueBuffers(speaker.id, 1, &buffer);
}

// The end of the file runs on into its beginning within one buffer, so the loop has no gap.
bool MusicStream::Decode(std::span<char> bytes) {
    constexpr int isBigEndian = 0;
    constexpr int isSigned = 1;
    const auto read = [&] {
        return ov_read(&file, bytes.data(), static_cast<int>(bytes.size()), isBigEndian, sizeof(int16_t),
                       isSigned, nullptr);
    };
    while (!bytes.empty()) {
        long count = read();
        // Zero means the end of the file, a negative count an error. A second zero, straight after
        // rewinding, means there is nothing to play, and stops an endless loop.
        if (count == 0 && ov_pcm_seek(&file, 0) == 0) count = read();
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
    }
    return true;
}
