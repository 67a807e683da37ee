// The leak checker of the address-sanitized build, with the defaults that every program of that build gets.
#include "Tests/Support/Basic/BuildPath.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096;
// A block of dynamic thread-local storage that begins this far into its page is where the checker took the bytes
// before it for a header of an old glibc's.
constexpr std::uintptr_t kPastAPage = 16;
constexpr std::size_t kLostSize = 77;
constexpr int kNotArranged = 2;

// Reachable from here, so that none of them is lost.
std::array<void*, 1024> taken;
void* volatile lost = nullptr;

// Takes blocks of the size of the library's thread-local until the next would begin 16 bytes past a page. Blocks of one
// size follow one another at a steady step.
void bringTheHeapToAPage() {
    taken[0] = std::malloc(sizeof(void*));
    for (std::size_t i = 1; i < taken.size(); ++i) {
        taken[i] = std::malloc(sizeof(void*));
        const auto last = reinterpret_cast<std::uintptr_t>(taken[i]);
        const std::uintptr_t step = last - reinterpret_cast<std::uintptr_t>(taken[i - 1]);
        if ((last + step) % kPage == kPastAPage) return;
    }
}

// A block that only the library's thread-local of this thread holds. Returns where that thread-local lies in its page.
[[gnu::noinline]] std::uintptr_t keepInALoadedLibrarysThreadLocal() {
    void* const library = dlopen(buildPath("lib/libtarrow_thread_local_library.so").c_str(), RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        _exit(kNotArranged);
    }
    const auto slotOf = reinterpret_cast<void** (*)()>(dlsym(library, "tarrowThreadLocalSlot"));
    bringTheHeapToAPage();
    void** const slot = slotOf();
    *slot = std::malloc(100);
    return reinterpret_cast<std::uintptr_t>(slot) % kPage;
}

[[gnu::noinline]] void loseABlock() {
    lost = std::malloc(kLostSize);
    lost = nullptr;
}

// In a process of its own: the leak check's verdict.
[[noreturn]] void checkForLeaks(bool withALostBlock) {
    if (const std::uintptr_t place = keepInALoadedLibrarysThreadLocal(); place != kPastAPage) {
        std::fprintf(stderr, "The thread-local lies %zu bytes into its page, not %zu.\n", place, kPastAPage);
        _exit(kNotArranged);
    }
    if (withALostBlock) loseABlock();
    _exit(__lsan_do_recoverable_leak_check());
}

TEST(SanitizerOptionsTest, ALoadedLibrarysThreadLocalPastAPageIsCheckedAndALostBlockBesideItIsFound) {
    EXPECT_EXIT(checkForLeaks(false), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("Sanitizer")));
    EXPECT_EXIT(checkForLeaks(true), testing::ExitedWithCode(1),
                testing::HasSubstr(fmt::format("Direct leak of {} byte(s)", kLostSize)));
}

} // namespace
