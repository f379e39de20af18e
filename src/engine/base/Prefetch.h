#pragma once

#include <cstddef>

/// Loops over thousands of things scattered in memory wait mostly for that memory. Asking for what a
/// later turn will read lets those waits overlap.
namespace Prefetch {

constexpr size_t lineBytes = 64;
/// How many turns ahead a loop asks; far enough to hide a wait, near enough to stay in the cache.
constexpr size_t turnsAhead = 8;

inline void Bytes(const void* address, size_t count) {
    const char* first = static_cast<const char*>(address);
    for (size_t offset = 0; offset < count; offset += lineBytes) __builtin_prefetch(first + offset);
}

}  // namespace Prefetch
