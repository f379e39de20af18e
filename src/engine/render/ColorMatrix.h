#pragma once

#include <array>

#include "engine/base/Color.h"

/// A linear change of colours. It can be applied to each quad as it is drawn, instead of to the finished
/// frame.
struct ColorMatrix {
    std::array<Color, 3> primaries{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // what red, green and blue turn into

    Color Apply(Color color) const {
        return (primaries[0] * color.r + primaries[1] * color.g + primaries[2] * color.b).WithAlpha(color.a);
    }
};
