// A player's evening through the real client and the real hall, each its own program, on loopback.
#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

using testing::HasSubstr;

namespace {

constexpr char kGuestButton[] = "bn_Login_AsGuest_s01.png";
constexpr char kLobby[] = "img_MainMenu_Background.png";
constexpr char kCheckInButton[] = "bn_SignIn_Sign.png";
constexpr char kCalendar[] = "img_SignIn_Background.png";
constexpr char kCloseButton[] = "bn_PopupWindows_Close_s01.png";
constexpr char kQuickStartButton[] = "bn_mainmenu_rightui-0.png";
constexpr char kTable[] = "img_GamePlay_Background.png";
constexpr char kWinnerMark[] = "img_GamePlay_WinnerIndicator.png";
constexpr char kChatButton[] = "bn_GamePlay_ChatTexas_s01.png";
constexpr char kChatField[] = "img_text_chat_input_background.png";
constexpr char kMyBubble[] = "img_bubble_chat_Background-0.png";
constexpr char kTableMallButton[] = "bn_GamePlay_Mall_s01.png";
constexpr char kBackButton[] = "bn_InformLayer_Back_s01.png";
constexpr char kConfirmButton[] = "bn_Confirmation_OK_s01.png";

// `tarrow-hall`, which prints the client's options and serves until it is told to stop.
class HallProgram {
public:
    explicit HallProgram(const std::vector<std::string>& ports = {}) { start(ports); }

    const std::vector<std::string>& clientOptions() const { return m_clientOptions; }
    std::string log() const { return m_process->errors(); }

    // Stopped and started again on the same ports, it knows nobody.
    void restart() {
        stop();
        const auto portOf = [this](const char* option) {
            const std::string& value = optionValue(option);
            return value.substr(value.rfind(':') + 1);
        };
        start(
            {"--dispatch-port", portOf("--dispatch"), "--web-port", portOf("--web"), "--smtp-port", portOf("--smtp")});
    }

    void stop() {
        ::kill(m_process->id(), SIGTERM);
        EXPECT_EQ(m_process->wait(), 0) << log();
    }

private:
    void start(const std::vector<std::string>& ports) {
        std::vector<std::string> line{buildPath("bin/tarrow-hall"), "--seed", "7", "--pace", "20"};
        line.insert(line.end(), ports.begin(), ports.end());
        m_process.emplace(line);
        std::istringstream options(m_process->readLine().value_or(""));
        m_clientOptions.assign(std::istream_iterator<std::string>(options), {});
        ASSERT_EQ(m_clientOptions.size(), 6U) << log();
    }

    const std::string& optionValue(const std::string& option) const {
        const auto name = std::ranges::find(m_clientOptions, option);
        return *std::next(name);
    }

    std::optional<ChildProcess> m_process;
    std::vector<std::string> m_clientOptions;
};

class Player : public ScriptedProgram {
public:
    Player(const HallProgram& hall, const TemporaryFolder& home) : ScriptedProgram(home.path(), hall.clientOptions()) {}

    static bool shows(const Json::Value& nodes, const std::string& text) {
        return std::ranges::any_of(nodes, [&](const Json::Value& node) {
            return node["text"] == text || node["picture"].asString().ends_with(text);
        });
    }

    // I bet whenever it is my turn, blind while I may, until somebody has won.
    void playHand() {
        waitUntilGone(kWinnerMark);
        for (int turns = 0; !testing::Test::HasFailure(); ++turns) {
            Json::Value now;
            waitUntil("my turn or the hand's end", [&](const Json::Value& nodes) {
                now = nodes;
                return shows(nodes, "PACK") || shows(nodes, kWinnerMark);
            });
            if (shows(now, kWinnerMark)) return;
            tap(shows(now, "BLIND") ? "BLIND" : "CHAAL");
            waitUntilGone("PACK");
            ASSERT_LT(turns, 20) << "The hand does not end.";
        }
    }

    // The settings' rows have their label on the left and their button on the right.
    void tapButtonBeside(const std::string& label) {
        Json::Value button;
        waitUntil("the button beside " + label, [&](const Json::Value& nodes) {
            const auto row =
                std::ranges::find_if(nodes, [&](const Json::Value& node) { return node["text"] == label; });
            if (row == nodes.end()) return false;
            const auto beside = std::ranges::find_if(nodes, [&](const Json::Value& node) {
                return node["picture"].asString().ends_with("bn_Setting_Common_s01.png") &&
                       std::abs(node["y"].asDouble() - (*row)["y"].asDouble()) < 2;
            });
            if (beside != nodes.end()) button = *beside;
            return beside != nodes.end();
        });
        if (!button.isNull()) run(fmt::format("tap {} {}", button["x"].asDouble(), button["y"].asDouble()));
    }

    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("TARROW_SHOTS")) run(fmt::format("shot {}/evening-{}.png", folder, name));
    }
};

TEST(EveningTest, AGuestPlaysChatsBuysLosesTheHallAndComesBack) {
    HallProgram hall;
    const TemporaryFolder home;
    Player player(hall, home);

    player.tap(kGuestButton);
    player.waitFor(kLobby);
    player.tap(kCheckInButton);
    player.waitFor("Have been Checked");
    player.waitFor("Receive 2000 chips");
    player.shoot("1-checked-in");
    player.waitUntilGone("Receive 2000 chips");
    player.tap(kCloseButton);
    player.waitUntilGone(kCalendar);
    player.waitFor(" 52000");

    player.tap(kQuickStartButton);
    player.waitFor(kTable);
    player.playHand();
    player.shoot("2-a-hand-won-or-lost");

    player.tap(kChatButton);
    player.tap(kChatField);
    player.run("type Good luck, all");
    player.tap("Send");
    player.waitUntilGone(kChatField);
    // Over my head, for the table to see.
    player.waitFor(kMyBubble);
    player.waitFor("Good luck, all");
    player.shoot("3-chat");

    player.tap(kTableMallButton);
    player.tap("60 INR");
    player.waitFor("Payment Successful");
    player.run("wait 500");
    player.shoot("4-bought");
    player.tap(kBackButton);
    player.waitFor(kTable);
    EXPECT_THAT(hall.log(), HasSubstr("User 500001 has bought chips for 60 rupees of play money"));

    // The table gives way to the lobby, which tries again only when asked to.
    hall.stop();
    player.waitFor(kLobby);
    player.waitUntilGone("Payment Successful");
    player.tap(kQuickStartButton);
    player.waitFor("Can't connect game server, please check network");
    player.shoot("5-the-hall-is-gone");
    player.run("tap 284 160");
    player.waitUntilGone("Can't connect game server, please check network");

    // The new hall has never heard of my guest account, and sends me back to make another.
    hall.restart();
    player.tap(kQuickStartButton);
    player.waitFor(kGuestButton);
    player.shoot("6-a-new-hall");
    player.tap(kGuestButton);
    player.waitFor(kLobby);
    EXPECT_THAT(hall.log(), HasSubstr("User 500001 has logged in"));
    // Chips start afresh.
    player.waitFor(" 50000");
    player.tap(kQuickStartButton);
    player.waitFor(kTable);
    player.playHand();
    player.shoot("7-back-at-a-table");

    player.run("key back");
    player.tap("OK");
    player.waitFor(kLobby);
    player.tap("bn_MainMenu_Settings.png");
    player.waitFor("System settings");
    player.run("drag 284 60 284 200");
    player.tapButtonBeside("Logout");
    player.tap(kConfirmButton);
    player.waitFor(kGuestButton);
    player.shoot("8-logged-out");
    EXPECT_EQ(player.finish(), 0) << player.process.errors();
}

} // namespace
