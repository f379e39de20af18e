#pragma once

#include "engine/base/Math.h"

/// How full a bar is, from 0 to 1. A share of nothing is empty.
template <class Part, class Whole>
constexpr float Share(Part part, Whole whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}
