// Linked into every program of a sanitizer build.

/// The GL driver stays loaded. Once unloaded, all that its globals point to would look leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// D-Bus keeps its connection to the end, on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak checker watches for the thread-local blocks of loaded libraries, to scan them at exit, and this
/// runtime guesses where a block begins: one that lies 16 bytes into a page it takes for the C library's own
/// allocation, and reads the two words before it as the block's place and size. Those blocks come from the
/// checked heap, though, where those two words are the allocator's note on the chunk. A block that lands
/// there sends the checker to scan a made-up range, and the process dies with "LeakSanitizer has
/// encountered a fatal error" after all went well. Where a block lands shifts with everything allocated
/// before it: one particle system more in a scene, or threads taking turns otherwise under load. Without
/// the watch nothing goes unseen, as the heap blocks are still reached through the table of them that each
/// thread keeps.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
