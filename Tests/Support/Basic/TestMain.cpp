// The client's singletons live as long as their process, so every test gets a process of its own. ctest sees to that;
// when a test program is started by hand with several tests selected, this main starts itself again for each.
#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARROW_THREAD_SANITIZER 1
// Debian's cpp-httplib library, which the test web servers use, is built without the sanitizer, so the hand-over of a
// request between its own threads is not seen.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
#endif

namespace {

// GoogleTest applies its filter only inside RUN_ALL_TESTS, so the selection is known first at this event.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) return;

        std::vector<std::string> failed;
        for (const std::string& name : selectedTests(unit)) {
            if (!passesAlone(name)) failed.push_back(name);
        }
        for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
        std::printf("%zu passed, %zu failed\n", unit.test_to_run_count() - failed.size(), failed.size());
        std::fflush(stdout);
        _exit(failed.empty() ? 0 : 1);
    }

    static std::vector<std::string> selectedTests(const testing::UnitTest& unit) {
        std::vector<std::string> names;
        for (int s = 0; s < unit.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *unit.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
            }
        }
        return names;
    }

    static bool passesAlone(const std::string& name) {
        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=" + name;
        std::string brief = "--gtest_brief=1";
        char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

        pid_t child = 0;
        int status = 0;
        return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
               waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

} // namespace

int main(int argc, char** argv) {
#ifdef TARROW_THREAD_SANITIZER
    // Mesa's software renderer draws on threads of its own that the sanitizer cannot follow; drawing on the caller's
    // thread leaves only ours to check.
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
