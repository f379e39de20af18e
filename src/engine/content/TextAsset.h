#pragma once

#include "engine/content/Asset.h"

/// A piece of text that code finds by name.
struct TextAsset final : Asset {
    static constexpr std::string_view section = "texts";
    static constexpr bool alwaysUsed = true;

    std::string text;
};
