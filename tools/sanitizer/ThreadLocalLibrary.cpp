// A library loaded at run time, so the C library allocates its thread-local block on the heap.

thread_local char block[40];

extern "C" char* Block() {
    return block;
}
