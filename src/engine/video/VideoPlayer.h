#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

struct Video;
class VideoDecoder;

/// Plays a video once, in scaled time, into a texture that the interface can show. The last frame stays.
class VideoPlayer final : public Component {
public:
    const Video* video = nullptr;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens the video and shows its first frame. One that cannot be read is an error, and plays as black.
    void Prepare();
    bool IsPrepared() const { return isPrepared; }

    /// Prepares first, if need be.
    void Play();
    bool IsPlaying() const { return isPlaying; }
    /// Also rewinds, closes the video and blacks out the texture. Disabling the player stops it.
    void Stop();

    Texture& GetTexture() { return texture; }

    static void Describe(Schema<VideoPlayer>& schema);

private:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    void CatchUp();
    void BlackOut();

    Texture texture;
    std::unique_ptr<VideoDecoder> decoder;
    float time = 0;  // seconds
    bool isPrepared = false;
    bool isPlaying = false;
};
