/*
 * Feeds a whole file to Ogg and pulls Theora packets out of it on demand. Reading the headers
 * leaves the first frame's packet waiting; each `NextFrame` decodes the waiting packet and fetches
 * the one after it, and `CopyFrame` converts the picture decoded last.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/base/Files.h"
#include "engine/video/VideoColor.h"

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return nullptr;
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(*bytes));
    return decoder->ReadHeaders() ? std::move(decoder) : nullptr;
}

VideoDecoder::VideoDecoder(std::string_view bytes) {
    ogg_sync_init(&pages);
    std::ranges::copy(bytes, ogg_sync_buffer(&pages, std::ssize(bytes)));
    ogg_sync_wrote(&pages, std::ssize(bytes));
    // The serial number 0 only fills the place until `NextPacket` meets the first page of a
    // stream.
    ogg_stream_init(&packets, 0);
    th_info_init(&info);
}

VideoDecoder::~VideoDecoder() {
    th_decode_free(context);
    th_info_clear(&info);
    ogg_stream_clear(&packets);
    ogg_sync_clear(&pages);
}

bool VideoDecoder::ReadHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    while (NextPacket() && th_decode_headerin(&info, &comment, &setup, &packet) > 0) continue;
    // Header reading stops at the first packet that is not a header, which stays in `packet` as
    // the first frame. Only 4:4:4 is accepted because `CopyFrame` reads all three planes at the
    // same x and y.
    if (hasPacket && info.pixel_fmt == TH_PF_444) context = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    th_comment_clear(&comment);
    return context != nullptr;
}

bool VideoDecoder::NextPacket() {
    ogg_page page;
    while (!(hasPacket = ogg_stream_packetout(&packets, &packet) == 1) &&
           ogg_sync_pageout(&pages, &page) == 1) {
        // Must come before the page goes in, as a stream refuses pages with another serial number.
        if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
        ogg_stream_pagein(&packets, &page);
    }
    return hasPacket;
}

bool VideoDecoder::NextFrame() {
    if (!hasPacket) return false;
    th_decode_packetin(context, &packet, nullptr);
    ++framesRead;
    NextPacket();
    return true;
}

void VideoDecoder::CopyFrame(Bitmap& picture) {
    const int width = static_cast<int>(info.pic_width);
    const int height = static_cast<int>(info.pic_height);
    if (picture.width != width || picture.height != height) picture = Bitmap(width, height);

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context, planes);
    for (int y = 0; y < height; ++y) {
        const auto row = [&](const th_img_plane& plane) {
            // Theora codes whole blocks of 16 pixels, so the visible picture is a window into a
            // larger plane.
            return plane.data + static_cast<ptrdiff_t>(info.pic_y + y) * plane.stride + info.pic_x;
        };
        const uint8_t* luma = row(planes[0]);
        const uint8_t* blue = row(planes[1]);
        const uint8_t* red = row(planes[2]);
        for (int x = 0; x < width; ++x) picture.At(x, y) = VideoColor{luma[x], blue[x], red[x]}.ToPixel();
    }
}
