#include "playtest/BakedMedia.h"

#include <cstdlib>
#include <set>

#include "engine/audio/Sound.h"
#include "engine/audio/Waveform.h"
#include "engine/content/Content.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int quietestPeak = 32768 / 100;  // -40 dB of full scale: a recipe gone wrong, not a quiet sound
constexpr int smallestBlock = 8;           // pixels each way; a smaller flat picture is a spark or a dot
constexpr double mostlyCovered = 0.8;      // of its box

int PeakOf(const Waveform& wave) {
    int peak = 0;
    for (const int16_t sample : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

/// A picture with nothing in it, or a block of one colour, is what is drawn before the art is.
bool LooksUnpainted(const Bitmap& page, const Atlas::Place& place, const Sprite& sprite) {
    std::set<uint32_t> colours;
    int opaque = 0;
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            const Pixel& pixel = page.At(place.x + x, place.y + y);
            if (pixel.a == 0) continue;
            ++opaque;
            colours.insert(static_cast<uint32_t>(pixel.r) << 16 | static_cast<uint32_t>(pixel.g) << 8 |
                           pixel.b);
        }
    }
    const bool isBlock = sprite.width >= smallestBlock && sprite.height >= smallestBlock &&
                         opaque >= mostlyCovered * sprite.width * sprite.height;
    return opaque == 0 || (isBlock && colours.size() == 1);
}

}  // namespace

std::vector<std::string> SilentSounds(const Content& content, const std::filesystem::path& bakedFolder) {
    std::vector<std::string> names;
    for (const Sound* sound : content.All<Sound>()) {
        const std::optional<Waveform> wave = Waveform::Load(bakedFolder / sound->BakedFile());
        if (!wave || PeakOf(*wave) < quietestPeak) names.push_back(sound->name);
    }
    return names;
}

std::vector<std::string> FlatSprites(const Content& content, const std::filesystem::path& bakedFolder) {
    const std::optional<Atlas> atlas = Atlas::Load(bakedFolder);
    std::vector<std::string> names;
    for (const Sprite* sprite : content.All<Sprite>()) {
        const auto place =
            atlas ? atlas->places.find(sprite->name) : decltype(atlas->places)::const_iterator{};
        const bool isBaked = atlas && place != atlas->places.end();
        if (!isBaked || LooksUnpainted(atlas->pages[place->second.page], place->second, *sprite))
            names.push_back(sprite->name);
    }
    return names;
}
