/*
 * Checks the message loop of Thread and the lifetime of Signal connections. Only the first test
 * starts a loop on a thread of its own; the others run it on the test's thread, and move its clock
 * forward instead of waiting for hours. Recorder notes the id of each message it is handed and
 * then runs an optional reaction, with which a test acts from inside a delivery.
 */
#include "Platform/Threading/Thread.h"
#include "Platform/Threading/Signal.h"

#include <gmock/gmock.h>

#include <future>
#include <numeric>

using namespace std::chrono_literals;
using namespace threading;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Recorder : MessageHandler {
    void OnMessage(Message& message) override {
        ids.push_back(message.id);
        // The id is noted first, so a reaction that looks at ids finds its own message there.
        if (reaction) reaction(message);
    }

    std::vector<std::uint32_t> ids;
    std::function<void(Message&)> reaction;
};

TEST(ThreadTest, PostsOfEachThreadArriveInOrderOnTheLoopsOwnThread) {
    constexpr std::uint32_t kPosters = 4;
    constexpr int kPostsEach = 500;
    Thread thread;
    Recorder recorder;
    std::array<std::vector<int>, kPosters> received;
    std::promise<void> allArrived;
    // Reactions run on the loop's thread alone, so the vectors need no lock. The message id is the
    // poster's number and the payload its count. Asking for a payload of the wrong type gives
    // null.
    recorder.reaction = [&](Message& message) {
        EXPECT_EQ(Thread::current(), &thread);
        EXPECT_EQ(message.dataAs<std::string>(), nullptr);
        received.at(message.id).push_back(*message.dataAs<int>());
        // Met once, at message 4 * 500 = 2000; a second set_value would throw.
        if (recorder.ids.size() == std::size_t{kPosters} * kPostsEach) allArrived.set_value();
    };
    ASSERT_TRUE(thread.start());

    std::vector<std::thread> posters;
    for (std::uint32_t poster = 0; poster < kPosters; ++poster) {
        posters.emplace_back([&, poster] {
            for (int n = 0; n < kPostsEach; ++n) thread.post(&recorder, poster, makePayload(n));
        });
    }
    for (std::thread& poster : posters) poster.join();
    // Waits for the last delivery before stopping, so the test does not depend on what stop() does
    // with messages still queued.
    allArrived.get_future().wait();
    thread.stop();

    // Order is promised for each poster on its own. How the four are interleaved is left open.
    std::vector<int> inOrder(kPostsEach);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_THAT(received, testing::Each(inOrder));
    EXPECT_EQ(Thread::current(), nullptr);
}

TEST(ThreadTest, DelayedPostsComeWhenDueAndNotBefore) {
    Thread thread;
    Recorder recorder;
    // Each id is its delay in hours, and they are posted out of order. After 4 hours 2 and 3 are
    // due, in that order, and 9 is not.
    thread.postDelayed(3h, &recorder, 3);
    thread.postDelayed(2h, &recorder, 2);
    thread.postDelayed(9h, &recorder, 9);
    thread.post(&recorder, 0);
    thread.runReady();
    EXPECT_THAT(recorder.ids, ElementsAre(0));

    thread.advanceClock(4h);
    thread.runReady();
    EXPECT_THAT(recorder.ids, ElementsAre(0, 2, 3));

    // A sleeping loop wakes by itself for a post that is due sooner than the one it was waiting for.
    recorder.reaction = [&](Message&) { thread.stop(); };
    // The post of 9 hours is still pending, so run() would otherwise sleep for about 5 more. The
    // reaction's stop() is what makes run() return.
    thread.postDelayed(5ms, &recorder, 5);
    thread.run();
    EXPECT_THAT(recorder.ids, ElementsAre(0, 2, 3, 5));
}

TEST(ThreadTest, RemovingPostsInsideADeliveryFreesThemAndSparesOtherHandlers) {
    Thread thread;
    Recorder recorder;
    Recorder other;
    const auto data = std::make_shared<int>();
    recorder.reaction = [&](Message& message) {
        if (message.id != 1) return;
        thread.removePosts(&recorder);
        // Of the four owners, which were data itself and the payloads of 1, 2 and 4, data and the
        // message in delivery remain.
        EXPECT_EQ(data.use_count(), 2) << "only the message in delivery is left";
        // Posted after the removal, this one has to arrive.
        thread.post(&recorder, 5);
    };
    thread.post(&recorder, 1, makePayload(data));
    thread.post(&recorder, 2, makePayload(data));
    thread.post(&other, 3);
    thread.postDelayed(1h, &recorder, 4, makePayload(data));

    thread.runReady();
    // Takes the clock past the one-hour post, which would now come if it had been kept.
    thread.advanceClock(2h);
    thread.runReady();

    EXPECT_THAT(recorder.ids, ElementsAre(1, 5));
    EXPECT_THAT(other.ids, ElementsAre(3));
    EXPECT_EQ(data.use_count(), 1);
}

TEST(ThreadTest, ADyingHandlerTakesItsPostsWithIt) {
    Thread thread;
    const auto data = std::make_shared<int>();
    {
        Recorder recorder;
        thread.post(&recorder, 1, makePayload(data));
    }
    // The payload is freed along with the handler, before the loop runs again. The run below then
    // must not reach the dead handler.
    EXPECT_EQ(data.use_count(), 1);
    thread.runReady();
}

// Ends its connections when it is destroyed. The vector belongs to the test and outlives it.
struct Listener : SlotHolder {
    explicit Listener(std::vector<int>& heard) : heard(heard) {}
    void hear(int value) { heard.push_back(value); }

    std::vector<int>& heard;
};

TEST(SignalTest, AConnectionEndsWithEitherSide) {
    std::vector<int> heard;
    Listener survivor(heard);
    auto signal = std::make_unique<Signal<int>>();
    {
        Listener shortLived(heard);
        signal->connect(&shortLived, &Listener::hear);
        signal->raise(1);
    }
    signal->raise(2);
    EXPECT_THAT(heard, ElementsAre(1));

    heard.clear();
    // The first slot destroys the signal in the middle of raise(), which then must neither go on
    // to the second slot nor touch the signal again.
    signal->connect([&](int) { signal.reset(); });
    signal->connect(&survivor, &Listener::hear);
    signal->raise(3);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
