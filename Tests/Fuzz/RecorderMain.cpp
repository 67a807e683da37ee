// tarrow-record < STORY > RECORDING: plays the player's steps of a story against the local hall, and writes them out
// again with what the hall sent in between.
#include "Tests/Fuzz/Stage.h"
#include "Tests/Support/LocalHallTest.h"

#include <fmt/format.h>

#include <iostream>

namespace {

// Two minutes, in the tenths that waitATenth() waits.
constexpr int kPatienceInTenths = 1200;

class Recorder final : private LocalHallTest {
public:
    Recorder() {
        options.pace = 4;
        options.computerPlayers = 2;
        // Set before launch(), so that the hall's first packets are heard too. The lock guards
        // m_heard against waitATenth(), which empties it.
        options.overhear = [this](const std::string& packet) {
            const std::lock_guard lock(m_mutex);
            m_heard.push_back(packet);
        };
        launch();
    }

    // Nothing may be overheard once the members are gone.
    ~Recorder() override {
        localHall().cutConnections();
        player.waitFrames();
    }

    void record(const fuzz::Message& step) {
        const fuzz::Field* const field = fuzz::choiceOf(step);
        // The local hall gives its own answers, so the ones in the given story are left out.
        if (field->name() == "hall") return;
        if (field->name() == "wait") {
            for (int64_t left = fuzz::numberOf(step, field); left > 0; --left) waitATenth();
            return;
        }
        // The hall answers in its own time, so the button may not be there yet.
        if (field->name() == "tap") waitFor(fuzz::textOf(step, field));
        if (field->name() == "cut") localHall().cutConnections();
        // Written down before it is acted on, so that the hall's answers come after it in the
        // recording.
        append(fuzz::copyOf(step));
        fuzz::actAsPlayer(player, step);
        waitATenth();
    }

    const fuzz::Story& recording() const { return m_recording; }

private:
    void TestBody() override {}

    void waitFor(const std::string& name) {
        for (int left = kPatienceInTenths; left > 0 && player.findAll(name).empty(); --left) waitATenth();
        // Goes to the error stream, as the recording itself is printed to standard output.
        if (player.findAll(name).empty()) std::cerr << "There is no " << name << " among\n" << player.describeScreen();
    }

    void waitATenth() {
        player.wait(0.1);
        const std::lock_guard lock(m_mutex);
        for (const std::string& packet : std::exchange(m_heard, {})) {
            // A packet for which stepOf() gives no step is left out.
            if (fuzz::Step step = fuzz::stepOf(packet)) append(std::move(step));
        }
        ++m_tenthsWaited;
    }

    void append(fuzz::Step step) {
        // Quiet tenths are gathered into one step. After three of them, a packet in the fourth
        // gives "wait: 3" and then the packet, and the count goes on from 1.
        if (m_tenthsWaited > 0)
            m_recording.push_back(fuzz::parseStep(fmt::format("wait: {}", std::exchange(m_tenthsWaited, 0))));
        m_recording.push_back(std::move(step));
    }

    std::mutex m_mutex;
    std::vector<std::string> m_heard;
    fuzz::Story m_recording;
    int m_tenthsWaited = 0;
};

} // namespace

int main() {
    Recorder recorder;
    for (const fuzz::Step& step : fuzz::parseStory(std::string(std::istreambuf_iterator<char>(std::cin), {})))
        recorder.record(*step);
    std::cout << fuzz::printStory(recorder.recording());
}
