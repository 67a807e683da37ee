#include "Tests/Support/LocalHallTest.h"

#include "BuildSettings.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Core/Clock.h"
#include "Tests/Support/OtherThreads.h"
#include "Tools/LocalHall/Servers/Loopback.h"

namespace {

constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
constexpr char kLobbyBackground[] = "img_MainMenu_Background.png";
// Enough for the answers to what the client asks after a login.
constexpr int kSettlingFrames = 10;

localhall::Millis clientsTime() {
    return std::chrono::floor<localhall::Millis>(engine::Clock::now());
}

} // namespace

localhall::LocalHall& LocalHallTest::localHall() {
    if (m_localHall) return *m_localHall;
    m_localHall.emplace(options);
    m_hallsTime = clientsTime();

    BuildSettings& settings = buildSettings();
    settings.dispatchHost = settings.smtpHost = localhall::kLoopback;
    settings.dispatchPort = m_localHall->dispatchPort();
    settings.smtpPort = m_localHall->mailPort();
    settings.setWebBase(m_localHall->webBase());
    return *m_localHall;
}

void LocalHallTest::serveFrame() {
    // The frame's requests reach the hall before its timers run, so that a seed gives the same game on any machine.
    waitForOtherThreads();
    const localhall::Millis now = clientsTime();
    localHall().advance(now - std::exchange(m_hallsTime, now));
}

void LocalHallTest::logInAsGuest() {
    if (!isLaunched()) launch();
    player.tap(kGuestButton);
    player.waitFor(kLobbyBackground);
    player.waitFrames(kSettlingFrames);
}

localhall::User LocalHallTest::me() {
    return localHall().user(CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID);
}
