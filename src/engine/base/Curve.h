#pragma once

#include <vector>

#include "engine/base/Math.h"

/// A value that changes along keys, and holds still before the first and after the last.
/// Content writes it as `{0: 1, 0.5: 3, 1: 0}`, with `smooth: true` to ease in and out of each key.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
    };

    std::vector<Key> keys;  // by rising time
    bool smooth = false;

    bool empty() const { return keys.empty(); }

    /// `fallback` is the value of a curve without keys.
    T At(float time, const T& fallback) const {
        if (keys.empty()) return fallback;
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;
        const Key& from = keys[next - 1];
        const float t = (time - from.time) / (keys[next].time - from.time);
        return Lerp(from.value, keys[next].value, smooth ? SmoothStep(t) : t);
    }
};
