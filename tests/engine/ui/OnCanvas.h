#pragma once

#include "support/TestWorld.h"

/// A test scene with these objects on a screen canvas.
inline std::string OnCanvas(std::string_view children) {
    const std::string indent(8, ' ');
    std::string yaml = "scenes:\n  test:\n    canvas:\n      Canvas: {}\n      children:\n" + indent;
    for (const char character : children)
        yaml += character == '\n' ? "\n" + indent : std::string(1, character);
    return yaml + "\n";
}
