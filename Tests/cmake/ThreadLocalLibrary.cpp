// A library that a test loads at run time, so that glibc takes the storage of its thread-local from the heap.
namespace {
thread_local void* slot = nullptr;
}

extern "C" void** tarrowThreadLocalSlot() {
    return &slot;
}
