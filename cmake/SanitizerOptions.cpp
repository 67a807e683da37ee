// The address sanitizer's defaults, built into every program of a build that has it. Its own variables still override
// them.

// The leak checker keeps track of every thread's blocks of dynamic thread-local storage: those of the libraries loaded
// at run time, such as the compiler in the GL driver, which glibc takes from the heap. This toolchain's checker cannot
// tell such a block's size, and so scans none of them, but for one that begins 16 bytes past a page: there it takes
// the 16 bytes before for the start and size that an old glibc kept in front of the block. Under the sanitizer they
// are the allocator's header of that block, the range that they make ("DTLS 20 at 0x11f5-0x18000022f7" in its
// verbose log) does not exist, and the check dies scanning it ("Tracer caught signal 11"): the program exits 1. Where
// the block lands depends on everything allocated before it, down to the data folder and the program's own path. The
// blocks are reached all the same through glibc's table of them, which the checker scans as heap like any other, so
// that without the tracking it misses nothing.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
