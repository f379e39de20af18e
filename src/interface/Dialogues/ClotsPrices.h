#pragma once

#include <optional>

/// The next price, in clots, of the clots item shop or of the clots gun shop; none while there is no such
/// shop.
std::optional<int> NextClotsPrice(bool weapons);
