#pragma once

#include "engine/base/Color.h"
#include "engine/content/Asset.h"

template <class T>
class Schema;

/// One colour of the palette. Any colour field may give its name; pixel grids give its key.
struct PaletteColor final : Asset {
    static constexpr std::string_view section = "palette";
    static constexpr bool alwaysUsed = true;

    std::string key;  // one character
    Color color;

    static void Describe(Schema<PaletteColor>& schema);
};
