#pragma once

#include <bit>
#include <iterator>
#include <vector>

/// Gives back a list's room beyond the next power of two of its size, or all of it when it is empty. A list
/// that does so between scenes then holds the same room however its size wanders below that power.
template <class T>
void ShrinkToPowerOfTwo(std::vector<T>& list) {
    const size_t room = list.empty() ? 0 : std::bit_ceil(list.size());
    if (list.capacity() == room) return;
    std::vector<T> roomy;
    roomy.reserve(room);
    roomy.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list.swap(roomy);
}
