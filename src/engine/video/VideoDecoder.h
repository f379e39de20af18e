#pragma once

#include <theora/theoradec.h>

#include <filesystem>
#include <memory>

struct Bitmap;

/// Reads the frames of a baked video in order: Theora in Ogg, with colour at full resolution.
class VideoDecoder {
public:
    /// Null when the file is missing or is no such video.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& path);

    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// False past the last frame.
    bool NextFrame();
    int FramesRead() const { return framesRead; }
    void CopyFrame(Bitmap& picture);

private:
    explicit VideoDecoder(std::string_view bytes);

    bool ReadHeaders();
    bool NextPacket();

    ogg_sync_state pages{};
    ogg_stream_state packets{};
    ogg_packet packet{};  // the next frame's, while `hasPacket`
    bool hasPacket = false;
    th_info info{};
    th_dec_ctx* context = nullptr;
    int framesRead = 0;
};
