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
