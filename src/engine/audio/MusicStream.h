#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/Speaker.h"
#include "engine/base/Ref.h"

class AudioSource;

/// One playing of a piece of music, decoded a little ahead of the ear. It follows its source's volume and
/// pitch, and fades in and out just enough not to click.
class MusicStream {
public:
    /// Null after an error.
    static std::unique_ptr<MusicStream> Open(AudioSource& source, const std::filesystem::path& path);
    ~MusicStream() { ov_clear(&file); }

    /// Fades out, if that is the source it follows.
    void Leave(const AudioSource& left);
    void Update();
    bool HasFadedOut() const { return !source && silentFrames > framesToSettle; }

private:
    // A second and a half is queued, which outlasts any scene load.
    static constexpr int bufferCount = 8;
    static constexpr int bufferBytes = 32768;
    // The mixer glides to a new volume, and must be given the time to reach silence.
    static constexpr int framesToSettle = 3;

    explicit MusicStream(AudioSource& source);

    void FollowSource();
    void Refill();
    void Queue(ALuint buffer);
    bool Decode(std::span<char> bytes);

    Ref<AudioSource> source;
    OggVorbis_File file{};
    std::array<SampleBuffer, bufferCount> buffers;
    Speaker speaker;
    float volume = 0;
    int silentFrames = 0;
};
