#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/content/Asset.h"

struct Sprite;
template <class T>
class Schema;

/// A sprite that moves through a video.
struct VideoLayer {
    std::vector<const Sprite*> sprites;  // shown in turn, round and round
    float interval = 0.125f;             // seconds for each
    Curve<Vec2> position;                // of the pivot, in pixels from the middle of the picture
    Curve<Color> tint;

    static void Describe(Schema<VideoLayer>& schema);
};

/// A silent film. Content holds its layers; baking shoots and encodes it.
struct Video final : Asset {
    static constexpr std::string_view section = "videos";
    static constexpr int framesPerSecond = 30;

    int width = 480;  // pixels
    int height = 270;
    float length = 0;                // seconds
    std::vector<VideoLayer> layers;  // from the back to the front, over black

    std::filesystem::path BakedFile() const { return "videos/" + name + ".ogv"; }

    static void Describe(Schema<Video>& schema);
};
