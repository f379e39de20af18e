// Loads a library whose thread-local block starts 16 bytes into a page, as the heap sometimes places it, and
// exits through the leak checker, which must get through.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fputs("usage: exit_with_thread_local_library LIBRARY\n", stderr);
        return EXIT_FAILURE;
    }
    constexpr size_t blockSize = 40;  // the library's block, and so the size of chunk the loader asks for
    constexpr uintptr_t page = 4096;
    constexpr uintptr_t offset = 16;
    constexpr size_t mostChunks = 100'000;
    constexpr size_t handedBack = 20;  // more than the loader asks for before the block

    // Without a quarantine, the allocator gives the chunks freed last first. The loader's next chunks of the
    // block's size, the block among them, then all start 16 bytes into a page.
    std::vector<void*> kept;
    std::vector<void*> placed;
    kept.reserve(mostChunks);
    placed.reserve(handedBack);
    while (placed.size() < handedBack && kept.size() < mostChunks) {
        void* chunk = std::malloc(blockSize);
        (reinterpret_cast<uintptr_t>(chunk) % page == offset ? placed : kept).push_back(chunk);
    }
    for (void* chunk : placed) std::free(chunk);

    void* library = dlopen(arguments[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return EXIT_FAILURE;
    }
    const auto block = reinterpret_cast<char* (*)()>(dlsym(library, "Block"));
    const uintptr_t place = reinterpret_cast<uintptr_t>(block());
    for (void* chunk : kept) std::free(chunk);
    if (place % page != offset) {
        std::fprintf(stderr, "the block lies %zu bytes into its page, so this shows nothing\n",
                     static_cast<size_t>(place % page));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
