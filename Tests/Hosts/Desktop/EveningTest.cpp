// A player's evening through the real client and the real hall, each its own program, on loopback.
#include "Tests/Hosts/Desktop/ScriptedProgram.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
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
constexpr char kSeeButton[] = "bn_GamePlay_See_VEZ_s01.png";
constexpr char kCardFace[] = "img_card_value-";
constexpr char kAvatar[] = "img_MyProfile_MyAvatar-";
// Where the table shows the pot and its seats, and how far below a seat its player's chips are.
using Place = std::pair<double, double>;
constexpr Place kPot{294, 222};
constexpr Place kMySeat{242, 90};
constexpr std::array<Place, 5> kSeats{{{428, 263}, {501, 147}, kMySeat, {67, 147}, {140, 263}}};
constexpr double kChipsBelow = 36;

// `tarrow-hall`, which prints the client's options and serves until it is told to stop.
class HallProgram {
public:
    HallProgram() {
        m_process.emplace(std::vector<std::string>{buildPath("bin/tarrow-hall"), "--seed", "7", "--pace", "20"});
        std::istringstream options(m_process->readLine().value_or(""));
        m_clientOptions.assign(std::istream_iterator<std::string>(options), {});
        EXPECT_EQ(m_clientOptions.size(), 6U) << log();
    }

    const std::vector<std::string>& clientOptions() const { return m_clientOptions; }
    std::string log() const { return m_process->errors(); }

    // As a lost network would; the hall keeps its users, tables and hands.
    void cutConnections() { ::kill(m_process->id(), SIGUSR1); }

    void stop() {
        ::kill(m_process->id(), SIGTERM);
        EXPECT_EQ(m_process->wait(), 0) << log();
    }

private:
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

    // What shows that a hand is this one and no other: the pot, who sits where with how many chips, and my cards.
    static std::string handShown(const Json::Value& nodes) {
        const auto distance = [](const Json::Value& node, const Place& place) {
            return std::hypot(node["x"].asDouble() - place.first, node["y"].asDouble() - place.second);
        };
        const auto seatOf = [&](const Json::Value& node) {
            return *std::ranges::min_element(kSeats, {}, [&](const Place& seat) { return distance(node, seat); });
        };
        std::vector<std::string> parts;
        for (const Json::Value& node : nodes) {
            const std::string text = node["text"].asString();
            const std::string picture = node["picture"].asString();
            const Place seat = seatOf(node);
            if (!text.empty() && distance(node, kPot) < 4) parts.push_back("pot " + text);
            if (!text.empty() && distance(node, {seat.first, seat.second - kChipsBelow}) < 4)
                parts.push_back(fmt::format("{},{} has {}", seat.first, seat.second, text));
            if (picture.find(kAvatar) != std::string::npos && distance(node, seat) < 4)
                parts.push_back(fmt::format("{},{} is {}", seat.first, seat.second, picture));
            if (picture.find(kCardFace) != std::string::npos && seat == kMySeat) parts.push_back("mine " + picture);
        }
        std::ranges::sort(parts);
        return fmt::format("{}", fmt::join(parts, "; "));
    }

    static long cardsIn(const std::string& shown) {
        long cards = 0;
        for (auto at = shown.find("mine "); at != std::string::npos; at = shown.find("mine ", at + 1)) ++cards;
        return cards;
    }

    // My turn, after I have seen my cards. Returns the hand as it shows then.
    std::string seeMyCardsAndWaitForMyTurn() {
        waitUntilGone(kWinnerMark);
        waitFor(kSeeButton);
        tap(kSeeButton);
        std::string shown;
        waitUntil("my turn with my cards seen", [&](const Json::Value& nodes) {
            shown = handShown(nodes);
            return shows(nodes, "CHAAL") && !shows(nodes, kSeeButton) && cardsIn(shown) == 3;
        });
        return shown;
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

TEST(EveningTest, AGuestPlaysChatsBuysIsCutOffAndComesBackToHisHand) {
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
    // A hand dealt before the purchase came in may show my chips without it, or one boot short, while the hall tells
    // them as they are when I come back. So I play out the hand that went on while I bought.
    player.playHand();

    // In the next hand the network fails me, and the lobby takes me back to my seat in it.
    const std::string hand = player.seeMyCardsAndWaitForMyTurn();
    player.shoot("5-my-turn");
    hall.cutConnections();
    // The lobby shows for a moment only, so its login with the saved account tells that I went back there.
    player.waitUntil("a login after the cut", [&](const Json::Value&) {
        const std::string log = hall.log();
        const std::size_t cut = log.find("Every client's connection is cut");
        return cut != std::string::npos && log.find("User 500001 has logged in", cut) != std::string::npos;
    });
    player.waitFor(kTable);
    std::string shown;
    player.waitUntil("the same hand", [&](const Json::Value& nodes) {
        shown = Player::handShown(nodes);
        return shown == hand;
    });
    EXPECT_EQ(shown, hand) << hall.log();
    player.run("wait 600");
    player.shoot("6-back-in-my-hand");
    player.playHand();
    player.shoot("7-the-hand-ends");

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
