/*
 * Draws each video frame by frame and encodes it. `Place` works out which sprite a layer shows at
 * a frame, where and in what tint, and `Draw` blends it onto a black picture for the encoder. The
 * fingerprint uses `Place` as well, so it follows what will be seen and not how the layer was
 * written down. Sprites come from the baked atlas, so nothing is attempted once an earlier step
 * has reported an error.
 */
#include "bake/Videos.h"

#include <fmt/core.h>

#include "bake/Oven.h"
#include "bake/VideoEncoder.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/video/Video.h"

namespace {

constexpr Pixel black{0, 0, 0, 255};

/// A layer as it stands in one frame.
struct Placed {
    const Sprite* sprite;
    int left;  // pixels from the frame's top-left corner
    int top;
    Color tint;
};

int FrameCount(const Video& video) {
    // At least one frame, so that even a very short video has a last one to close the stream.
    return std::max(1, RoundToInt(video.length * Video::framesPerSecond));
}

Placed Place(const Video& video, const VideoLayer& layer, int frame) {
    const float time = static_cast<float>(frame) / Video::framesPerSecond;
    // Counts the intervals that have passed and wraps round: at 0.45 seconds, with an interval of
    // 0.1 and three sprites, 4 % 3 picks the second.
    const Sprite& sprite = *layer.sprites[static_cast<size_t>(time / layer.interval) % layer.sprites.size()];
    const Vec2 corner = layer.position.At(time, {}) - sprite.pivot;  // bottom left, y up
    // Positions are measured from the middle of the frame with y up, while rows count down from
    // the top. In a frame 200 high, a sprite 20 high with its corner at -10 gets 100 + 10 - 20 =
    // 90 as its top, which centres it.
    return {&sprite, video.width / 2 + RoundToInt(corner.x),
            video.height / 2 - RoundToInt(corner.y) - sprite.height, layer.tint.At(time, Color::white)};
}

Color ColorOf(Pixel pixel) {
    return Color{1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a} * (1.0f / 255);
}

void Draw(Bitmap& picture, const Placed& placed, const Atlas& atlas) {
    const Atlas::Place& from = atlas.places.at(placed.sprite->name);
    // The bounds clip the sprite to the frame. With a left edge of -3, drawing starts at x = 0 and
    // reads the sprite's column 3; a sprite wholly outside draws nothing.
    const int right = std::min(picture.width, placed.left + placed.sprite->width);
    const int bottom = std::min(picture.height, placed.top + placed.sprite->height);
    for (int y = std::max(0, placed.top); y < bottom; ++y) {
        for (int x = std::max(0, placed.left); x < right; ++x) {
            const Pixel source = atlas.pages[from.page].At(from.x + x - placed.left, from.y + y - placed.top);
            if (source.a == 0) continue;
            const Color over = ColorOf(source) * placed.tint;
            // The tinted alpha is only the weight of the blend. The colour itself is mixed in with
            // alpha 1, so the picture stays opaque.
            picture.At(x, y) = Pixel::From(Lerp(ColorOf(picture.At(x, y)), over.WithAlpha(1), over.a));
        }
    }
}

void BakeVideo(const Video& video, const Atlas& atlas, const Job::Paths& paths) {
    VideoEncoder encoder(video.width, video.height);
    const int count = FrameCount(video);
    for (int frame = 0; frame < count; ++frame) {
        Bitmap picture(video.width, video.height, black);
        // Layers are drawn in order, so later ones cover earlier ones.
        for (const VideoLayer& layer : video.layers) Draw(picture, Place(video, layer, frame), atlas);
        encoder.Add(picture, frame == count - 1);
    }
    if (!WriteFile(paths.output, encoder.Bytes())) throw BakeError("cannot be written");
}

// Adds the sprite row by row, because its rows are not adjacent in the page. Its place there is
// left out, so a repacking that merely moves it does not alter the fingerprint.
void AddPixels(Fingerprint& inputs, const Sprite& sprite, const Atlas& atlas) {
    const Atlas::Place& place = atlas.places.at(sprite.name);
    for (int y = 0; y < sprite.height; ++y) {
        const Pixel& first = atlas.pages[place.page].At(place.x, place.y + y);
        inputs.Add({reinterpret_cast<const char*>(&first), sprite.width * sizeof(Pixel)});
    }
}

Fingerprint FingerprintOf(const Video& video, const Atlas& atlas) {
    Fingerprint inputs;
    inputs.Add(fmt::format("{} {}", video.width, video.height));
    for (const VideoLayer& layer : video.layers) {
        for (const Sprite* sprite : layer.sprites) AddPixels(inputs, *sprite, atlas);
        // Every frame is sampled, so any change of timing, path or tint that shows in the
        // placements is noticed.
        for (int frame = 0; frame < FrameCount(video); ++frame) {
            const auto [sprite, left, top, tint] = Place(video, layer, frame);
            inputs.Add(
                fmt::format("{} {} {} {} {} {} {}", sprite->name, left, top, tint.r, tint.g, tint.b, tint.a));
        }
    }
    return inputs;
}

}  // namespace

void BakeVideos(const Content& content, Oven& oven) {
    const std::vector<const Video*> videos = content.All<Video>();
    if (videos.empty() || !oven.errors.empty()) return;
    const std::optional<Atlas> atlas = Atlas::Load(oven.Folder());
    if (!atlas) {
        oven.errors.emplace_back("the videos need the atlas, which cannot be read");
        return;
    }

    std::vector<Job> jobs;
    jobs.reserve(videos.size());
    for (const Video* video : videos) {
        // The job holds a reference to the local atlas, so `Bake` has to run it before this
        // function returns.
        jobs.push_back({video->BakedFile(), FingerprintOf(*video, *atlas),
                        [video, &atlas](const Job::Paths& paths) { BakeVideo(*video, *atlas, paths); },
                        Where(content.PlaceOf(Video::section, video->name))});
    }
    oven.Bake(jobs);
}
