/*
 * Reads the allocator's own books and the kernel's page count at the moment of the call, and keeps
 * nothing between calls.
 */
#include "playtest/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace

MemoryUse MemoryNow() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out large blocks that were mapped on their own, so hblkhd adds them.
    const double live = static_cast<double>(heap.uordblks + heap.hblkhd);
    return {live / bytesPerMegabyte, ResidentBytes() / bytesPerMegabyte};
}
