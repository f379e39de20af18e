#pragma once

#include <cstdint>

/// How often this thread has called `operator new`. Linking this in replaces that operator.
int64_t AllocationCount();
