/*
 * Sends touches, back key presses, notifications, timers and actions through the engine's shared
 * services and checks the order in which they reach the nodes. Probes append a line to one shared
 * vector for each callback, and taken() empties that vector, so a check sees just what happened
 * since the one before. A probe's hook runs inside the callback, which lets a test remove nodes or
 * change registrations in the middle of a dispatch. Frames and time move on through the helpers of
 * the stage fixture.
 */
#include "Platform/Engine/Input/Keypad.h"
#include "Platform/Engine/Widgets/MessageBox.h"
#include "Tests/Platform/Engine/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes down what happens to it, and runs `hook` whenever it is called.
class Probe : public Layer {
public:
    Probe(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events) {}
    // Marks the moment of release, so a test can tell that a probe outlived the callback in which
    // it was removed.
    ~Probe() override { m_events.push_back(m_name + " destroyed"); }

    // The hook runs before the name is written, so whatever it causes stands earlier in the list.
    // The name is read after the hook returns, so a probe that removes itself there must still be
    // alive.
    void called() {
        if (hook) hook();
        m_events.push_back(m_name);
    }
    // Runs no hook, so a second callback on the same probe does not repeat what the hook does.
    void calledToo() { m_events.push_back(m_name + " too"); }

    // Returning true claims the touch; its end or cancellation is then reported to this probe too.
    bool onTouchBegan(const Touch&) override {
        called();
        return true;
    }
    void onTouchEnded(const Touch&) override { m_events.push_back(m_name + " ended"); }
    void onTouchCancelled(const Touch&) override { m_events.push_back(m_name + " cancelled"); }
    void onBackKey() override { called(); }

    std::function<void()> hook;

private:
    std::string m_name;
    // Must outlive the probe, whose destructor still writes to it.
    std::vector<std::string>& m_events;
};

// Ahead of the stage among the bases, so that it outlives the probes.
struct Events {
    std::vector<std::string> events;
};

// Bases are destroyed in reverse order, so the stage goes first and probes released with it can
// still write to the list.
class SceneGraphTest : public Events, public StageTest {
protected:
    // The scene keeps the probe alive, not the returned pointer: a test that removes the probe and
    // goes on using it holds a Ref.
    Probe* add(const std::string& name) {
        auto* probe = make<Probe>(name, events);
        scene->addChild(probe);
        return probe;
    }
    // Registers with the dispatcher directly to choose the priority; lower numbers are asked
    // first.
    Probe* addTouchable(const std::string& name, int priority, bool swallows) {
        Probe* probe = add(name);
        TouchDispatcher::shared().add(*probe, priority, swallows);
        return probe;
    }
    std::vector<std::string> taken() { return std::exchange(events, {}); }
};

TEST_F(SceneGraphTest, TouchGoesByPriorityThenNewestFirstUntilSwallowed) {
    addTouchable("late", 1, true);
    addTouchable("older", 0, true);
    // The z-order has no say here: at equal priority the later registration goes first.
    addTouchable("newer", 0, false)->setZOrder(-5);
    addTouchable("first", -128, false);
    tap({10, 10});
    // "older" swallows the touch, so "late" at priority 1 sees neither its beginning nor its end.
    // The end goes to the three claimants in the same order.
    EXPECT_THAT(taken(), ElementsAre("first", "newer", "older", "first ended", "newer ended", "older ended"));
}

TEST_F(SceneGraphTest, HandlersRegisteredDuringADispatchMissThatTouchAndKeepOneEntry) {
    Probe* popup = add("popup");
    Probe* button = add("button");
    Probe* opener = addTouchable("opener", 0, false);
    opener->hook = [&] {
        TouchDispatcher& dispatcher = TouchDispatcher::shared();
        dispatcher.add(*button, 5, false);
        dispatcher.add(*popup, 5, true);
        dispatcher.remove(*button);
        // Added again, the button is newer than the popup and comes before it at priority 5. An
        // entry left over from the first add would show as a second "button" after the second
        // press.
        dispatcher.add(*button, 5, false);
        // Taking out the handler whose touch is being dispatched cancels that touch, so the
        // release brings no "opener ended".
        dispatcher.remove(*opener);
    };
    press({10, 10});
    release({10, 10});
    EXPECT_THAT(taken(), ElementsAre("opener", "opener cancelled"));
    press({10, 10});
    EXPECT_THAT(taken(), ElementsAre("button", "popup"));
}

TEST_F(SceneGraphTest, LeavingTheStageDropsARegistrationAndCancelsAHeldTouch) {
    // The Ref keeps the row alive between leaving the scene and being added again.
    const Ref<Probe> row = addTouchable("row", 0, true);
    press({10, 10});
    row->removeFromParent();
    scene->addChild(row);
    EXPECT_FALSE(TouchDispatcher::shared().contains(*row));

    // The row listens again, but its old touch was cancelled on leaving, so the release must not
    // add "row ended".
    row->setTouchEnabled(true);
    release({10, 10});
    EXPECT_THAT(taken(), ElementsAre("row", "row cancelled"));
}

TEST_F(SceneGraphTest, ANodeMayRemoveItselfInAnyCallback) {
    // Each entry starts one kind of callback on a probe whose hook removes it; the entry's name is
    // also the probe's name and the expected event.
    const std::pair<const char*, std::function<void(Probe&)>> cases[] = {
        {"timer", [](Probe& probe) { probe.schedule(&Probe::called, 0.005f); }},
        {"update", [](Probe& probe) { probe.schedule(&Probe::called); }},
        {"action",
         [](Probe& probe) {
             // The first call removes the node, so the second must not run; it would write "action
             // too".
             probe.runAction(action::sequence(action::call([&probe] { probe.called(); }),
                                              action::call([&probe] { probe.calledToo(); })));
         }},
        {"notification",
         [](Probe& probe) {
             probe.observe("news", &Probe::called);
             NotificationCenter::shared().post("news");
         }},
        {"key",
         [](Probe& probe) {
             probe.setKeypadEnabled(true);
             Keypad::shared().pressBack();
         }},
    };
    for (const auto& [name, start] : cases) {
        Probe* probe = add(name);
        probe->hook = [probe] { probe->removeFromParent(); };
        frame();
        start(*probe);
        // Twenty intervals of the 0.005 timer fit in here, so a timer that survived the removal
        // would add more lines.
        wait(0.1);
        EXPECT_THAT(taken(), ElementsAre(name, name + std::string(" destroyed")));
    }

    Probe* probe = addTouchable("touch", 0, true);
    probe->hook = [probe] { probe->removeFromParent(); };
    tap({10, 10});
    EXPECT_THAT(taken(), ElementsAre("touch", "touch cancelled", "touch destroyed"));
}

TEST_F(SceneGraphTest, AScreenRemovedInsideItsOwnEntryEndsUpOffStage) {
    struct Leaver : Layer {
        // Leaves first and enters afterwards, so neither the touch request nor the base call may
        // put the node back on stage.
        void onEnter() override {
            removeFromParent();
            setTouchEnabled(true);
            Layer::onEnter();
        }
    };
    auto* leaver = make<Leaver>();
    scene->addChild(leaver);
    EXPECT_FALSE(leaver->isRunning());
    EXPECT_FALSE(TouchDispatcher::shared().contains(*leaver));

    // The first screen enters along with its scene.
    Node* parent = Node::create();
    // The parent is still off stage, so the leaver removes itself later, while its parent is
    // entering.
    parent->addChild(leaver);
    scene->addChild(parent);
    EXPECT_FALSE(leaver->isRunning());
    EXPECT_FALSE(TouchDispatcher::shared().contains(*leaver));
}

TEST_F(SceneGraphTest, AnAddedTreeEntersAtOnceAndFinishesEnteringOnceItIsAllOnStage) {
    struct Entrant : Node {
        Entrant(std::string name, std::vector<std::string>& events) : name(std::move(name)), events(events) {}
        // The name is written before the base call that enters the children, so parents come
        // first; onEnterFinished writes after its base call, so children come first there.
        void onEnter() override {
            events.push_back(name + " enters");
            Node::onEnter();
            // Emptied on first use: at the second entry the popup is already an ordinary child and
            // is not added again.
            if (late) addChild(std::exchange(late, nullptr));
        }
        void onEnterFinished() override {
            Node::onEnterFinished();
            events.push_back(name + " finished");
        }

        std::string name;
        std::vector<std::string>& events;
        Ref<Node> late;
    };
    auto* panel = make<Entrant>("panel", events);
    panel->addChild(make<Entrant>("row", events));
    panel->late = make<Entrant>("popup", events);

    scene->addChild(panel);
    // The popup, added while the panel is entering, finishes before the row that was there ahead
    // of it. At the second entry both finish in child order.
    EXPECT_THAT(taken(), ElementsAre("panel enters", "row enters", "popup enters", "popup finished", "row finished",
                                     "panel finished"));

    panel->removeFromParent(false);
    scene->addChild(panel);
    EXPECT_THAT(taken(), ElementsAre("panel enters", "row enters", "popup enters", "row finished", "popup finished",
                                     "panel finished"));
}

TEST_F(SceneGraphTest, ObserversChangedDuringAPostAreNotCalledByIt) {
    Probe* first = add("first");
    Probe* removed = add("removed");
    Probe* added = add("added");
    first->observe("news", &Probe::called);
    // The same node already observes "news", so this second observation has no effect and "first
    // too" never appears.
    first->observe("news", &Probe::calledToo);
    removed->observe("news", &Probe::called);
    added->observe("inner", &Probe::calledToo);
    // The inner post is delivered at once, before "first" is written. The new "news" observer has
    // to wait for the next post, and the removed one is skipped though its turn had not come.
    first->hook = [&] {
        removed->stopObserving();
        added->observe("news", &Probe::called);
        NotificationCenter::shared().post("inner");
    };
    NotificationCenter::shared().post("news");
    EXPECT_THAT(taken(), ElementsAre("added too", "first"));

    first->removeFromParent();
    frame();
    NotificationCenter::shared().post("news");
    EXPECT_THAT(taken(), ElementsAre("first destroyed", "added"));
}

TEST_F(SceneGraphTest, ARepeatingTimerCarriesItsRemainderAndIgnoresTheBackground) {
    Probe* clock = add("tick");
    clock->schedule(&Probe::called, 0.03f);
    frame();
    EXPECT_THAT(events, IsEmpty());
    wait(5.98);
    // 200 intervals of 0.03 make 6 seconds. Dropping the part of a frame beyond each interval
    // would lose time and give fewer calls.
    EXPECT_EQ(taken().size(), 200u);

    Director::shared().enterBackground();
    wait(60);
    Director::shared().enterForeground();
    wait(0.06);
    // The minute in the background would have been 2000 calls; just the 0.06 seconds after it
    // count, which make two.
    EXPECT_EQ(taken().size(), 2u);
}

TEST_F(SceneGraphTest, WhatStartsAfterASlowCallGetsItsFullTime) {
    Probe* notice = add("timed out");
    // Acts as a slow call: five seconds pass without a frame. Charged to what starts next, they
    // would finish the 3-second timer and move at once.
    Clock::advance(std::chrono::seconds(5));
    notice->scheduleOnce(&Probe::called, 3);
    notice->runAction(action::moveTo(3, {300, 0}));

    wait(1.5);
    EXPECT_EQ(notice->position(), Point(150, 0));
    EXPECT_THAT(taken(), IsEmpty());
    wait(1.5);
    EXPECT_THAT(taken(), ElementsAre("timed out"));
}

TEST_F(SceneGraphTest, TheBackKeyClosesTheAlertAndOnlyThenReachesTheScreen) {
    add("screen")->setKeypadEnabled(true);
    showMessageBox("Failed purchase", "Please try again");
    Keypad::shared().pressBack();
    EXPECT_THAT(taken(), IsEmpty());
    Keypad::shared().pressBack();
    EXPECT_THAT(taken(), ElementsAre("screen"));
}

TEST_F(SceneGraphTest, TimersWaitForTheStageAndEndWithCleanUp) {
    const Ref<Node> panel = Node::create();
    auto* probe = make<Probe>("once", events);
    panel->addChild(probe);
    probe->scheduleOnce(&Probe::called, 0.1f);
    // Schedules the same method from inside its own call, which must not be lost when the timer
    // that is firing ends.
    probe->hook = [probe] { probe->scheduleOnce(&Probe::called, 0.1f); };
    wait(1);
    EXPECT_THAT(taken(), IsEmpty());

    scene->addChild(panel);
    // Calls fall due after 0.1 and 0.2 seconds; the second leaves a third pending, which the
    // removal of the panel must clear.
    wait(0.2);
    EXPECT_THAT(taken(), ElementsAre("once", "once"));

    panel->removeFromParent();
    scene->addChild(panel);
    wait(1);
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(SceneGraphTest, AViewObservedOncePerFrameIsRebuiltOnceAfterTheFramesTimersAndWaitsForTheStage) {
    auto* list = make<Probe>("rebuilt", events);
    auto* feed = make<Probe>("message", events);
    scene->addChild(list);
    scene->addChild(feed);
    list->observeOncePerFrame("changed", &Probe::called);
    // A timer that plays three messages, as the root scene's does, after the list's own timer.
    list->schedule(&Probe::calledToo);
    feed->hook = [] {
        for (int i = 0; i < 3; ++i) NotificationCenter::shared().post("changed");
    };
    feed->scheduleOnce(&Probe::called, 0);
    frame();
    // Three posts give one rebuild, and it comes after "message" although the list's own timer
    // runs earlier.
    EXPECT_THAT(taken(), ElementsAre("rebuilt too", "message", "rebuilt"));
    frame();
    EXPECT_THAT(taken(), ElementsAre("rebuilt too")) << "a frame without news leaves it alone";

    // One asked for during the calls runs in the same frame; one asked for off stage waits for the stage.
    list->unscheduleAll();
    list->hook = [&] {
        list->hook = nullptr;
        NotificationCenter::shared().post("changed");
    };
    NotificationCenter::shared().post("changed");
    frame();
    EXPECT_THAT(taken(), ElementsAre("rebuilt", "rebuilt"));
    const Ref<Node> kept = list;
    list->removeFromParent();
    NotificationCenter::shared().post("changed");
    frame();
    // The request is not lost off stage: the list is rebuilt in its first frame back.
    EXPECT_THAT(taken(), IsEmpty());
    scene->addChild(list);
    frame();
    EXPECT_THAT(taken(), ElementsAre("rebuilt"));

    NotificationCenter::shared().post("changed");
    // Also drops a rebuild that was asked for but has not run.
    list->unscheduleAll();
    frame();
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(SceneGraphTest, ActionsStartWithTheirFirstStepAndHandOnTheTimeLeftOver) {
    Node* node = ColorLayer::create(kRed, 100);
    scene->addChild(node);
    node->runAction(action::fadeIn(1));
    // A round takes 0.03 + 0.02 seconds and moves 30, so ten rounds fill exactly 0.5 seconds and
    // reach 300. Time left over from a step must pass to the next or the rounds would overrun.
    node->runAction(action::repeat(action::sequence(action::moveBy(0.03f, {30, 0}), action::delay(0.02f)), 10));
    EXPECT_EQ(node->opacity(), 100);

    wait(0.5);
    // Half of 255, cut to a whole number: the fade begins at 0, not at the 100 the layer was
    // created with, which would give 177.
    EXPECT_EQ(node->opacity(), 127);
    EXPECT_EQ(node->position(), Point(300, 0));
    // Just the fade is left; the finished repeat has been taken off the node.
    EXPECT_EQ(node->actionCount(), 1);

    node->runAction(action::moveTo(0.1f, {0, 100}));
    // Two moves now run together, and the position must end at the target of the one started
    // later.
    node->runAction(action::spawn(action::moveTo(0.1f, {50, 50}), action::scaleTo(0.2f, 2)));
    wait(0.2);
    EXPECT_EQ(node->position(), Point(50, 50));
    EXPECT_EQ(node->scaleX(), 2);
}

TEST_F(SceneGraphTest, LayersArePlacedByTheirOriginButScaleAboutTheirMiddle) {
    Layer* layer = Layer::create();
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The middle (284, 160) stays in place under scaling, so only the offset of 10 shows. The
    // origin lands at 10 + 284 - 142 = 152 and 160 - 80 = 80.
    EXPECT_EQ(layer->toWorldSpace({284, 160}), Point(294, 160));
    EXPECT_EQ(layer->toNodeSpace({152, 80}), Point(0, 0));
}

} // namespace
