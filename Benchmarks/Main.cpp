// The client's singletons live as long as their process, so each family of benchmarks (the part of a name before the
// first "/") runs in a process of its own. A filter chooses whole families.
#include <benchmark/benchmark.h>
#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr char kFamilyVariable[] = "TARROW_BENCH_FAMILY";
// In the order in which they run.
const char* const kFamilies[] = {"Frame", "Burst", "Start", "Memory", "Growth", "Idle"};

bool runsAlone(const std::string& family, char** arguments) {
    const std::string variable = std::string(kFamilyVariable) + "=" + family;
    std::vector<char*> environment{const_cast<char*>(variable.c_str())};
    for (char** inherited = environ; *inherited; ++inherited) environment.push_back(*inherited);
    environment.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environment.data()) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<char*> arguments(argv, argv + argc + 1);
    // The fixtures report their failures through GoogleTest, outside any test.
    int noArguments = 1;
    testing::InitGoogleMock(&noArguments, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    if (const char* const family = std::getenv(kFamilyVariable)) {
        benchmark::RunSpecifiedBenchmarks(std::string("^") + family + "/");
        const bool failed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
        std::fflush(nullptr);
        // The fixtures' servers are still running, and nothing of them needs to be taken down in order.
        std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    const std::regex chosen(benchmark::GetBenchmarkFilter() == "all" ? "." : benchmark::GetBenchmarkFilter());
    bool allRan = true;
    char** const again = const_cast<char**>(arguments.data());
    for (const std::string family : kFamilies) {
        if (std::regex_search(family + "/", chosen)) allRan = runsAlone(family, again) && allRan;
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Such as a filter that is no regular expression.
    std::fprintf(stderr, "tarrow-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
