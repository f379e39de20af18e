/*
 * Feeds frames to libtheora and gathers the resulting Ogg pages in memory. The constructor already
 * writes the headers, each added frame is converted to three planes and encoded at once, and every
 * packet passes through `Write` into `bytes`. Frames must come in playing order and share the size
 * given at the start. The last one must be marked, as that ends the stream and completes the
 * bytes.
 */
#include "bake/VideoEncoder.h"

#include "engine/video/Video.h"
#include "engine/video/VideoColor.h"

namespace {

constexpr int blockSize = 16;
constexpr int bestQuality = 63;
constexpr int streamNumber = 1;  // usually random, but the same sources must give the same file

// Rounds up to a multiple of 16: 16 stays 16, and 17 becomes 32.
int WholeBlocks(int pixels) {
    return (pixels + blockSize - 1) / blockSize * blockSize;
}

}  // namespace

VideoEncoder::VideoEncoder(int width, int height) {
    th_info_init(&info);
    info.pic_width = width;
    info.pic_height = height;
    // Theora codes whole blocks of 16 pixels, while the picture size above tells a player how much
    // of them to show.
    info.frame_width = WholeBlocks(width);
    info.frame_height = WholeBlocks(height);
    info.fps_numerator = Video::framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_444;
    info.quality = bestQuality;
    context = th_encode_alloc(&info);
    ogg_stream_init(&stream, streamNumber);
    WriteHeaders();
}

VideoEncoder::~VideoEncoder() {
    ogg_stream_clear(&stream);
    th_encode_free(context);
    th_info_clear(&info);
}

void VideoEncoder::WriteHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    // Each call yields one header packet, until none is left. They must precede all frames in the
    // stream.
    for (ogg_packet packet; th_encode_flushheader(context, &comment, &packet) > 0;) Write(packet);
    th_comment_clear(&comment);
}

void VideoEncoder::Add(const Bitmap& frame, bool isLast) {
    const int width = WholeBlocks(frame.width);
    const int height = WholeBlocks(frame.height);
    const int area = width * height;
    std::vector<uint8_t> samples(3 * static_cast<size_t>(area));
    th_ycbcr_buffer planes;
    // The planes lie back to back in one buffer. A frame of 20 by 20 gives planes of 32 by 32, so
    // the second starts at sample 1024. Samples outside the picture stay 0.
    for (int i = 0; i < 3; ++i) planes[i] = {width, height, width, &samples[i * area]};

    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const VideoColor color = VideoColor::From(frame.At(x, y));
            planes[0].data[y * width + x] = color.luma;
            planes[1].data[y * width + x] = color.blue;
            planes[2].data[y * width + x] = color.red;
        }
    }
    th_encode_ycbcr_in(context, planes);
    for (ogg_packet packet; th_encode_packetout(context, isLast, &packet) > 0;) Write(packet);
}

void VideoEncoder::Write(ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing forces out a page for every packet, so none is left waiting in the stream. A page
    // points into the stream's own memory and is copied before the next call.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}
