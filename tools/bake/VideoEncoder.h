#pragma once

#include <theora/theoraenc.h>

#include <string>

struct Bitmap;

/// Turns frames into the bytes of a Theora file. Colour keeps its full resolution, as pixel art needs.
class VideoEncoder {
public:
    VideoEncoder(int width, int height);
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;
    ~VideoEncoder();

    void Add(const Bitmap& frame, bool isLast);
    const std::string& Bytes() const { return bytes; }

private:
    void WriteHeaders();
    void Write(ogg_packet& packet);

    th_info info{};
    th_enc_ctx* context = nullptr;
    ogg_stream_state stream{};
    std::string bytes;
};
