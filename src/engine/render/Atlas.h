#pragma once

#include <map>

#include "engine/render/Bitmap.h"

/// Every baked sprite, packed into a few square pages. Each has a clear margin, into which the edge
/// pixels of a sprite without an outline are repeated, so that filtering never picks up a neighbour.
struct Atlas {
    static constexpr int pageSize = 2048;
    static constexpr int margin = 1;
    static constexpr const char* indexFile = "atlas/index.txt";  // in the baked folder

    /// In pixels from the page's top-left corner, without the margin.
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<Bitmap> pages;
    std::map<std::string, Place, std::less<>> places;  // by sprite name

    static std::optional<Atlas> Load(const std::filesystem::path& bakedFolder);
    [[nodiscard]] bool Save(const std::filesystem::path& bakedFolder) const;
};
