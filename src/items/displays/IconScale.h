#pragma once

#include "engine/base/Math.h"

/// The largest scale at which that many cells fit the room, among those that keep an icon's pixels whole.
inline float IconScale(size_t count, Vec2 cell, Vec2 room) {
    for (const float scale : {1.0f, 0.75f}) {
        const float places = std::floor(room.x / (cell.x * scale)) * std::floor(room.y / (cell.y * scale));
        if (static_cast<float>(count) <= places) return scale;
    }
    return 0.5f;
}
