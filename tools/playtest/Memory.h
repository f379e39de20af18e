#pragma once

/// How much memory the process holds at one moment, in megabytes.
struct MemoryUse {
    double live = 0;      // handed out by the allocator and not yet given back
    double resident = 0;  // in RAM, the allocator's own free lists and every library's too
};

MemoryUse MemoryNow();
