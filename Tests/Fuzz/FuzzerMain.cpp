// tarrow-fuzz: libFuzzer's entry points. What is fuzzed follows from the stories that it is given; see README.md.
#include "Tests/Fuzz/Mutator.h"
#include "Tests/Fuzz/Stage.h"

#include <algorithm>

namespace {

// libFuzzer passes over flags with two dashes.
constexpr std::string_view kUnguidedFlag = "--unguided";

bool unguided = false;
bool mutating = false;
std::vector<std::string> givenStories;

std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

size_t store(const fuzz::Story& story, uint8_t* data, size_t room) {
    std::string text = fuzz::printStory(story);
    if (text.size() > room) text.resize(text.rfind('\n', room - 1) + 1);
    std::ranges::copy(text, data);
    return text.size();
}

// Which stories libFuzzer keeps depends a little on the timing of threads. A run that must be the same every time
// starts each change from one of the given stories instead.
size_t mutateUnguided(uint8_t* data, size_t room) {
    static unsigned round = 0;
    std::ranges::sort(givenStories);
    fuzz::Story story = fuzz::parseStory(givenStories[++round % givenStories.size()]);
    fuzz::Mutator(story, round).mutate();
    return store(story, data, room);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    unguided = std::count(*argv, *argv + *argc, kUnguidedFlag) > 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Stage stage;
    const fuzz::Story story = fuzz::parseStory(textOf(data, size));
    // libFuzzer may try an input twice, when it looks for a leak.
    if (!mutating && !story.empty() && !std::ranges::count(givenStories, textOf(data, size)))
        givenStories.emplace_back(textOf(data, size));
    stage.play(story);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    mutating = true;
    if (unguided) return mutateUnguided(data, room);
    fuzz::Story story = fuzz::parseStory(textOf(data, size));
    fuzz::Mutator(story, seed).mutate();
    return store(story, data, room);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* data, size_t room, unsigned seed) {
    mutating = true;
    if (unguided) return mutateUnguided(data, room);
    fuzz::Story story = fuzz::parseStory(textOf(first, firstSize));
    fuzz::Mutator(story, seed).splice(fuzz::parseStory(textOf(second, secondSize)));
    return store(story, data, room);
}
