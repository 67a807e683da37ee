// The whole client in the test's own process, with everything around it in the test's hands.
//
//     TEST_F(ClientTest, BackKeyAsksBeforeLeaving) {
//         launch();
//         player.pressBack();
//         EXPECT_TRUE(player.sees("Leave?"));
//     }
//
// Until `launch`, a test may prepare settings, files, the host's answers and the web server's replies.
// A test fails if the client asked for a picture or a sound that does not exist.
// TARROW_SHOTS=<folder> saves the frames of `player.shot`; TARROW_LOG=1 shows the log as it is written.
#pragma once

#include "Tests/Support/Basic/TemporaryFolder.h"
#include "Tests/Support/Basic/WebServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/RecordingHost.h"
#include "Tests/Support/ScriptedHall.h"

#include <gmock/gmock.h>

class ClientTest : public testing::Test {
protected:
    // The clock starts at 2024-03-15 12:00:00 UTC, and moves only while the player acts or waits.
    static constexpr std::time_t kStartTime = 1710504000;

    ClientTest();
    ~ClientTest() override;

    // Starts the client as a host does, and lets it connect. A process can launch only once.
    void launch();
    bool isLaunched() const { return m_launched; }
    // Launches if need be, and logs in with `hall.loginAnswer`: the lobby is on stage. The requests, host calls and
    // sounds of the way are forgotten.
    void logIn();
    // Before `launch`: leaves behind what a social login does, so that the client starts in the lobby and logs in.
    void rememberLogin(const std::string& account, const std::string& password);
    // Before `launch`: plays `story`, which launches the client itself, in a process of its own on the same data
    // folder. That process runs the test from its start, and its failures are this test's.
    void inEarlierRun(const std::function<void()>& story);

    // After `launch`: puts a popup or a widget on stage above the current screen.
    template <class T>
    T* show(T* node) {
        addToScene(node);
        return node;
    }
    // The topmost node of that class on stage, or null.
    template <class T>
    T* onStage() const {
        return dynamic_cast<T*>(findNode([](const engine::Node& node) { return dynamic_cast<const T*>(&node); }));
    }

    // The file names, without their folders, of what was played since the last call.
    std::vector<std::string> takeSounds();
    // For a test that asks for a missing file on purpose: what it takes does not fail it.
    std::vector<std::string> takeMissingAssets();
    // After `launch`: from now on the client finds none of these pictures or sounds, as if they had not been shipped.
    void hideAssets(const std::vector<std::string>& names);
    // Whether the client has asked its host to close it.
    bool hasQuit() const;

    // With a closing "/".
    std::string dataFolder() const;
    std::string avatarFolder() const { return dataFolder() + "avatars/"; }
    // The bytes of a PNG file of one colour, for an avatar.
    static std::string pngOf(engine::Color color, int side = 64);

    // For files of the test's own: `scratch.write("photo.png", pngOf(kRed))`.
    TemporaryFolder scratch;
    LogCapture log;
    // Stands for every web service.
    WebServer web;
    ScriptedHall hall;
    RecordingHost host;
    Player player;

private:
    // For a fixture with other servers: these run before the launch, and after each frame.
    virtual void prepareServers() {}
    virtual void serveFrame() { hall.deliver(); }

    void addToScene(engine::Node* node);
    static engine::Node* findNode(const std::function<bool(const engine::Node&)>& matches);

    bool m_launched = false;
    int m_earlierRuns = 0;
};
