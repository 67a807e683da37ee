// The chat popup, the horn panel and the ticker at the real table, and what the game does to an open panel.
#include "Classes/AppFrame/Dialogs/CCurtainDownMsg.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/Network/SeededHash.h"
#include "Classes/Table/Horn/BroadcastContent.h"
#include "Classes/Table/Horn/XiaolabaLayer.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"
#include "Tests/Support/MixedLines.h"
#include "Tests/Support/NotificationLog.h"

#include <fmt/format.h>

using namespace GameServer;
using engine::Color;
using engine::Point;
using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The player finds things on the screen by the picture that draws them or by their text, so these
// names have to match what the panels show at that moment.
constexpr char kChatButton[] = "bn_GamePlay_ChatTexas_s01.png";
constexpr char kChatWindow[] = "img_PopupWindows1_Background.png";
constexpr char kChatField[] = "img_text_chat_input_background.png";
// This picture shows while the emotion page is open. On the text page the same tab is drawn with
// the s02 picture, and a test that taps it there has to use that name.
constexpr char kTextTab[] = "bn_GameChat_TextBtn_s01.png";
constexpr char kEmotionTab[] = "bn_GameChat_EmotionBtn_s01.png";
constexpr char kHornButton[] = "bn_GamePlay_XiaolabaTexas_s01.png";
constexpr char kHornPanel[] = "img_Xiaolaba_Background.png";
constexpr char kHornField[] = "img_Xiaolaba_InputBackground.png";
constexpr char kBackButton[] = "bn_InformLayer_Back_s01.png";
constexpr char kTicker[] = "img_Hall_XiaolabaBackground.png";
// Three characters of three bytes each in UTF-8. The horn test relies on the count when it deletes
// the word again with three presses of backspace.
constexpr char kBannedWord[] = "钓鱼岛";
constexpr char kTooSoon[] = "alert for chat sending time interval limitation";
constexpr Color kYellow{255, 255, 0};
// Tapped to dismiss a toast or a notice. With nothing else on top, the same tap closes the chat
// popup, so one tap too many ends the test's view of it.
constexpr Point kCorner{5, 5};

// Three bytes each, so that the 64th byte lies inside the 22nd.
std::string wideCharacters(int count) {
    // With 30 characters the text has 90 bytes. A limit of 64 bytes leaves 21 whole characters, or
    // 63 bytes, because the 22nd would need bytes 64 to 66. Hence the pairs of 30 and 21 in the
    // tests below.
    std::string text;
    while (count-- > 0) text += "好";
    return text;
}

// Drives the chat popup as a player would and reads what reaches the scripted hall. Commands stay
// queued there until a test takes them, so a final check that none is left also catches any that
// was sent unexpectedly.
class ChatTest : public ScriptedTableTest {
protected:
    void openChat() {
        player.tap(kChatButton);
        player.wait(0.3);
    }

    void write(std::string_view text) {
        player.tap(kChatField);
        player.type(text);
    }

    // Takes the next chat command off the hall's queue and checks the table and the sender here,
    // so that callers compare the type and the text alone. It expects me in my seat; a spectator's
    // line carries seat -1 and has to be read from the hall directly.
    std::pair<EnumChatType, std::string> nextChat() {
        const auto chat = hall.next<GameServerTableChat>();
        EXPECT_EQ(std::tuple(chat.tableid(), chat.senderuserid(), chat.senderseatid(), chat.sendernick()),
                  std::tuple(kTableID, idOf(kMe), int{kMe}, "Asha"));
        return {chat.chattype(), chat.msg()};
    }
};

// The typed line starts the interval, the phrase goes out at once in spite of it, and the next
// typed line is refused after nine seconds and accepted after three more.
TEST_F(ChatTest, TypedLinesKeepTheirDistanceButPhrasesDoNot) {
    enter();
    openChat();
    player.shot("chat-01-empty");
    write(wideCharacters(30));
    player.tap("Send");
    // The cut falls between characters: 90 bytes typed, 63 sent. A cut at exactly 64 bytes would
    // leave a broken character at the end.
    EXPECT_EQ(nextChat(), std::pair(CHAT_TYPE_TEXT, wideCharacters(21)));
    player.waitUntilGone(kChatWindow);

    openChat();
    player.tap("I will win the game!");
    // A phrase travels as its number, not as its words, so the order of the phrases in the popup
    // is part of what is sent.
    EXPECT_EQ(nextChat(), std::pair(CHAT_TYPE_QUICK_PHRASE, std::string("2")));
    player.waitUntilGone(kChatWindow);

    openChat();
    write("again");
    player.wait(9);
    player.tap("Send");
    EXPECT_TRUE(player.sees(kTooSoon));
    // The refusal leaves the popup open and the text in its field, which is why the second tap on
    // Send needs no new typing.
    EXPECT_THAT(hall.commands(), IsEmpty());
    player.wait(3);
    player.tap("Send");
    EXPECT_EQ(nextChat().second, "again");
}

TEST_F(ChatTest, EmptyAndBannedLinesOnlyCloseThePopup) {
    enter();
    // The empty text stands for a Send without touching the field, so nothing is typed in that
    // round.
    for (const std::string_view text : {"", kBannedWord}) {
        openChat();
        if (!text.empty()) write(text);
        player.tap("Send");
        player.waitUntilGone(kChatWindow);
        // Longer than the interval between typed lines. Without it the second round could be held
        // back by the interval and the banned word would prove nothing.
        player.wait(12);
    }
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(ChatTest, TheHistoryOpensAtItsNewestLine) {
    enter();
    // The lines go straight into the shared data before the popup opens, since the test is about
    // where the list stands when it is first shown.
    for (int i = 0; i < 20; ++i) data.m_vcTableChat.push_back({"Ravi", fmt::format("line {}", i)});
    // A long newest line, so that the opening position has to suit a row that differs in length
    // from the others.
    data.m_vcTableChat.push_back({"Meera", "Nobody at this table has ever beaten my blind bets, and nobody will"});
    openChat();
    player.shot("chat-02-history");
    EXPECT_TRUE(player.seesExactly("Ravi:line 19"));
    EXPECT_FALSE(player.seesExactly("Ravi:line 0"));

    player.tap("Ravi:line 18");
    EXPECT_EQ(player.findAll("Ravi:line 18").size(), 2u) << "Once more, in a toast.";
    // This tap takes away the toast and leaves the popup; the same tap further down, with no toast
    // in the way, closes the popup.
    player.tap(kCorner);
    // The y axis points upwards, so a drag from 250 to 70 pulls the list down and brings the older
    // lines into view. Three drags of 180 points reach the first of the 21 lines.
    for (int i = 0; i < 3; ++i) player.drag({200, 250}, {200, 70});
    player.wait(1);
    EXPECT_TRUE(player.seesExactly("Ravi:line 0"));

    player.tap(kCorner);
    player.waitUntilGone(kChatWindow);
}

TEST_F(ChatTest, AnEmotionIsSentByItsNumber) {
    enter();
    openChat();
    // The unsent text shows whether the page was built anew: a tap on the tab that is already
    // chosen keeps it, a visit to the emotions and back loses it.
    write("half a");
    player.tap("bn_GameChat_TextBtn_s02.png");
    EXPECT_TRUE(player.sees("half a"));
    player.tap(kEmotionTab);
    player.shot("chat-03-emotions");
    player.tap(kTextTab);
    EXPECT_FALSE(player.sees("half a"));

    player.tap(kEmotionTab);
    // The first and the eighth emotion share their x and lie 40 points apart in y, which makes
    // seven to a row.
    EXPECT_EQ(player.find("bn_emotion1_s01.png").bounds.origin, Point(144, 210));
    EXPECT_EQ(player.find("bn_emotion8_s01.png").bounds.origin, Point(144, 170));
    player.tap("bn_emotion22_s01.png");
    // The number in the picture's name is the text of the message, here 22, with the type telling
    // it apart from a typed "22".
    EXPECT_EQ(nextChat(), std::pair(CHAT_TYPE_EMOTION, std::string("22")));
    player.waitUntilGone(kChatWindow);

    openChat();
    EXPECT_TRUE(player.sees("Click here and input")) << "It always opens on the text page.";
    player.tap("bn_PopupWindows_Close_s01.png");
    player.waitUntilGone(kChatWindow);
}

TEST_F(ChatTest, ASpectatorMayOnlyType) {
    enter({kRavi, kMeera});
    // The notice has to be on the screen six seconds after the tap, with the popup gone. The last
    // tap removes it, so that the next case cannot pass on the notice of the one before.
    const auto expectRefusal = [&] {
        player.wait(6);
        EXPECT_TRUE(player.sees("Please sit down"));
        EXPECT_FALSE(player.seesPicture(kChatWindow));
        player.tap(kCorner);
    };
    openChat();
    player.tap("Hi there!");
    expectRefusal();
    openChat();
    player.tap(kEmotionTab);
    player.tap("bn_emotion1_s01.png");
    expectRefusal();
    EXPECT_THAT(hall.commands(), IsEmpty());

    openChat();
    write("hello");
    player.tap("Send");
    // The hall is asked directly, because nextChat would insist on my seat number and a spectator
    // sends -1.
    EXPECT_EQ(hall.next<GameServerTableChat>().senderseatid(), -1);
}

TEST_F(ChatTest, ALineReceivedLongerThanAnyTypedOneIsKeptAndShownCutBetweenCharacters) {
    enter();
    GameServerTableChat chat;
    chat.set_tableid(kTableID);
    chat.set_senderuserid(idOf(kRavi));
    chat.set_senderseatid(kRavi);
    chat.set_sendernick("Ravi");
    chat.set_chattype(CHAT_TYPE_TEXT);
    // Ninety bytes, more than the popup lets a player send, as another client might deliver them.
    chat.set_msg(wideCharacters(30));
    play(Command::TableChat, chat);
    EXPECT_TRUE(player.seesExactly(wideCharacters(21)));
    player.shot("chat-04-long-line");
    // The cut is made before the line is stored, so the bubble and the history show the same 21
    // characters.
    EXPECT_EQ(data.m_vcTableChat.back().m_strMsg, wideCharacters(21));

    openChat();
    // The name and the colon do not count towards the limit: the row has 5 + 63 = 68 bytes and is
    // not cut a second time.
    EXPECT_TRUE(player.seesExactly("Ravi:" + wideCharacters(21)));
}

// The name and the message are each ordered by itself, as a bubble orders a message by itself: the line looks as the
// name, the colon and the message do each alone, side by side in the name's direction. So does the toast of a row
// touched, which shows it whole.
TEST_F(ChatTest, TheHistoryOrdersTheNameAndTheMessageEachByItself) {
    enter();
    for (const MixedLine& line : kMixedLines) data.m_vcTableChat.push_back({line.name, line.message});
    openChat();
    for (const MixedLine& line : kMixedLines) {
        // The row is looked up before the tap, while its text is on the screen once. Its node is
        // needed afterwards to tell it from the toast.
        const engine::Appearance row = player.find(line.shown());
        EXPECT_TRUE(looksAsItsParts(player, row, line.parts())) << line.name;
        player.tap(row);
        const std::vector<engine::Appearance> shown = player.findAll(line.shown());
        ASSERT_EQ(shown.size(), 2u) << "Once more, in a toast.";
        // Of the two appearances the one with another node than the row is the toast. The order in
        // which they are found is not relied on, and the assertion above keeps the index in range.
        EXPECT_TRUE(looksAsItsParts(player, shown[shown[0].node == row.node ? 1 : 0], line.parts())) << line.name;
        // The toast has to go before the next line is looked up, so that it neither covers the
        // rows nor takes the next tap.
        player.tap(kCorner);
    }
}

// A spectator's bubble joins the name and the message as the history does, and orders them so too.
TEST_F(ChatTest, ASpectatorsBubbleOrdersTheNameAndTheMessageEachByItself) {
    enter();
    for (const MixedLine& line : kMixedLines) {
        GameServerTableChat chat;
        chat.set_tableid(kTableID);
        chat.set_senderuserid(9);
        // Without a seat there is no place at the table to tie the line to, which is what brings
        // up the bubble with the name in it.
        chat.set_senderseatid(SuserFullInfo::kNoSeat);
        chat.set_sendernick(line.name);
        chat.set_chattype(CHAT_TYPE_TEXT);
        chat.set_msg(line.message);
        play(Command::TableChat, chat);
        EXPECT_TRUE(looksAsItsParts(player, player.find(line.shown()), line.parts())) << line.name;
    }
}

// Horns reach these tests by three ways: typed into the panel, announced by the hall, or put into
// the history beforehand. The same line may then be shown on the ticker, the banner, the panel and
// a toast at once, so shownBy tells them apart by the layer that holds them.
class HornTest : public ScriptedTableTest {
protected:
    void write(std::string_view text) {
        player.tap(kHornField);
        player.type(text);
    }

    // Sends a horn as the hall would pass it on. Type 100 is what a player's own horn carries and
    // is listed with the sender's name; type 1 is shown in yellow, in the panel as a system
    // message without the name. The user is Dev in every case, whatever name is given. The call
    // does not wait, so callers let time pass before they look.
    void announce(const std::string& text, uint32_t type = 100, const std::string& sender = "Dev") {
        GameServerSetBroadcast horn;
        horn.set_open(true);
        horn.set_userid(idOf(kDev));
        horn.set_username(sender);
        horn.set_broadcastid(0);
        horn.set_broadcasttype(type);
        horn.set_content(text);
        horn.set_interval(0);
        horn.set_countdown(0);
        hall.send(Command::SetBroadcast, horn);
    }

    // The banner that drops down shows the same line.
    engine::Rect onTicker(std::string_view text) { return shownBy<BroadcastContent>(text).bounds; }

    // The label of that text inside a Holder.
    template <class Holder>
    engine::Appearance shownBy(std::string_view text, Caller caller = {}) {
        // Goes through every label with this text and climbs from its parent to the root; the
        // first label with a Holder above it is the one. The label itself is not tested, so a
        // Holder has to be a true ancestor.
        for (const engine::Appearance& line : player.findAll(text)) {
            for (const engine::Node* node = line.node->parent(); node; node = node->parent()) {
                if (dynamic_cast<const Holder*>(node)) return line;
            }
        }
        // The failure is reported at the caller's place, since the line in this helper would be
        // the same for all of them. The test goes on with an empty appearance.
        ADD_FAILURE_AT(caller.file, caller.line) << "It is not shown there: " << text;
        return {};
    }

    void fillHistory(int lines) {
        // Written directly into the shared history, without the notifications that a received horn
        // brings. An open panel or ticker learns nothing of it, so this belongs before they are
        // opened.
        for (int i = 0; i < lines; ++i) data.m_vcXiaolabaHistory.push_back({0, fmt::format("Ravi:line {}", i)});
    }
};

TEST_F(HornTest, SendingNeedsAHornAndCleanWords) {
    enter();
    player.tap(kHornButton);
    player.shot("horn-01-none");
    EXPECT_TRUE(player.sees("no speaker, you can buy some"));
    player.tap("Send");
    // Without a horn, Send stops before it looks at the words, so the complaint about an empty
    // line must not come up.
    EXPECT_FALSE(player.sees("Xiaolaba without words"));
    player.tap(kBackButton);
    EXPECT_EQ(onStage<GamePlayLayerVEZ>()->getXiaolabaLayer(), nullptr);

    // The count changes while the panel is closed; the panel takes it up when it opens again.
    data.m_MyUserInfo.m_iSpeakerCount = 2;
    player.tap(kHornButton);
    player.tap("Send");
    EXPECT_TRUE(player.sees("Xiaolaba without words"));
    player.tap(kCorner);
    write(kBannedWord);
    player.tap("Send");
    EXPECT_TRUE(player.sees("含有敏感词汇"));
    player.tap(kCorner);
    EXPECT_THAT(hall.commands(), IsEmpty());

    player.tap(kBackButton);
    player.tap(kHornButton);
    EXPECT_TRUE(player.seesExactly(kBannedWord)) << "What was not sent is kept.";
    player.tap(kHornField);
    // One press for each character of the banned word, not for each of its nine bytes. Anything
    // left over would still be in front of the new text and spoil the comparison of the content.
    player.pressBackspace(3);
    player.type(wideCharacters(30));
    player.tap("Send");
    const auto horn = hall.next<GameServerSetBroadcast>();
    EXPECT_EQ(std::tuple(horn.userid(), horn.username(), horn.content(), horn.broadcasttype(), horn.broadcastid(),
                         horn.interval()),
              std::tuple(idOf(kMe), "Asha", wideCharacters(21), 100u, 0u, 0u));
    // The hash covers the name followed by the content after the cut to 21 characters. Hashing the
    // 30 that were typed would give a number that does not fit the content sent with it.
    EXPECT_EQ(horn.countdown(), seededHash("Asha" + wideCharacters(21))) << "The server checks the text that it gets.";
    EXPECT_FALSE(player.seesPicture(kHornPanel));
    // The draft outlives a closed panel, but not a horn that was sent; otherwise the old text
    // would be back at the next opening.
    EXPECT_EQ(data.m_strXiaolabaDraft, "");
}

TEST_F(HornTest, TheListFollowsTheNewestLineAndSurvivesATrim) {
    enter();
    data.m_MyUserInfo.m_iSpeakerCount = 1;
    fillHistory(20);
    player.tap(kHornButton);
    // Both horns arrive while the panel is open, so the list has to grow from 20 to 22 lines and
    // move to its end by itself.
    announce("The evening tournament starts in ten minutes", 1);
    announce("Who dares to join me?");
    player.wait(4);
    player.shot("horn-02-history");
    EXPECT_EQ(player.find("System msg : The evening").color, kYellow);
    EXPECT_EQ(player.find("Dev:Who dares to join me?").color, (Color{0, 26, 24}));
    player.tap("Ravi:line 19");
    EXPECT_EQ(player.findAll("Ravi:line 19").size(), 2u) << "Once more, in a toast.";
    player.tap(kCorner);

    // Scrolled before the list has heard of the loss.
    data.m_vcXiaolabaHistory.resize(2);
    // Two lines of 22 are left, while the list still stands where it was. The drags make it ask
    // for rows that no longer exist, which must not reach beyond the shortened history. The next
    // horn makes three lines, and the first and the last of them have to show.
    player.drag({300, 60}, {300, 250});
    player.drag({300, 250}, {300, 60});
    announce("Still here");
    player.wait(4);
    EXPECT_TRUE(player.seesExactly("Ravi:line 0"));
    EXPECT_TRUE(player.seesExactly("Dev:Still here"));
}

TEST_F(HornTest, TheTickerRollsInTheNewestLineAndOpensThePanel) {
    fillHistory(2);
    enter();
    auto* table = onStage<GamePlayLayerVEZ>();
    // The setting takes effect when the ticker is set up, so initXiaoLaBa is called after each
    // change.
    engine::Settings::shared().setBool(UD_KEY_BOOL_SHOWXIAOLABA, false);
    table->initXiaoLaBa();
    EXPECT_FALSE(player.seesPicture(kTicker));

    engine::Settings::shared().setBool(UD_KEY_BOOL_SHOWXIAOLABA, true);
    table->initXiaoLaBa();
    player.wait(0.6);
    EXPECT_EQ(player.find("Ravi:line 1").color, engine::kWhite);

    announce("soon gone");
    // Long enough for the line to come to rest, so that its place can serve as the measure for the
    // way out.
    player.wait(1);
    const engine::Rect shown = onTicker("soon gone");
    announce("Welcome to the hall", 1);
    // Short enough to catch the old line on its way while the new one rolls in.
    player.wait(0.15);
    // The old line leaves upwards from where it stood, and does not jump aside first.
    const engine::Rect leaving = onTicker("soon gone");
    EXPECT_FLOAT_EQ(leaving.left(), shown.left());
    EXPECT_FLOAT_EQ(leaving.right(), shown.right());
    EXPECT_GT(leaving.bottom(), shown.bottom());
    // By then the old line has left the ticker and the banner too, so a plain search of the whole
    // screen can show that it is gone.
    player.wait(4);
    player.shot("horn-03-ticker");
    EXPECT_EQ(player.find("Welcome to the hall").color, kYellow);
    EXPECT_FALSE(player.sees("soon gone"));
    EXPECT_FALSE(player.sees("Ravi:line 1"));

    player.tap({200, 310});
    EXPECT_TRUE(player.seesPicture(kHornPanel));
}

// Wherever a horn is shown, its sender's name, the colon and its content are each ordered by itself, as in the chat's
// history: on the ticker, on the banner that drops down, in the panel and in the toast of a line touched there.
TEST_F(HornTest, TheNameAndTheContentAreEachOrderedByThemselvesWhereverALineIsShown) {
    enter();
    onStage<GamePlayLayerVEZ>()->initXiaoLaBa();
    // Null in the first round, when there is no line yet that could be leaving.
    const MixedLine* before = nullptr;
    for (const MixedLine& line : kMixedLines) {
        announce(line.message, 100, line.name);
        player.wait(0.15);
        if (before) {
            EXPECT_TRUE(looksAsItsParts(player, shownBy<BroadcastContent>(before->shown()), before->parts()))
                << "The line before leaves the ticker as it was shown.";
        }
        // Together with the 0.15 seconds above this makes 1.5: the new line has settled on the
        // ticker, and the banner that shows it too is still down.
        player.wait(1.35);
        EXPECT_TRUE(looksAsItsParts(player, shownBy<BroadcastContent>(line.shown()), line.parts())) << line.name;
        EXPECT_TRUE(looksAsItsParts(player, shownBy<CCurtainDownMsg>(line.shown()), line.parts())) << line.name;
        before = &line;
    }
    player.tap(kHornButton);
    player.wait(1);
    player.shot("horn-04-mixed-lines");
    for (const MixedLine& line : kMixedLines) {
        // By now the last lines may still be on the ticker as well, so the row and the toast are
        // picked by their layers and not by counting.
        const engine::Appearance row = shownBy<XiaolabaLayer>(line.shown());
        EXPECT_TRUE(looksAsItsParts(player, row, line.parts())) << line.name;
        player.tap(row);
        EXPECT_TRUE(looksAsItsParts(player, shownBy<TipLayer>(line.shown()), line.parts())) << line.name;
        player.tap(kCorner);
    }
}

TEST_F(HornTest, AContestsResultClearsEveryPanelAway) {
    // One place each to open the chat, the horn panel and the gifts. Points are used because the
    // gift place has no fixed picture to tap.
    for (const Point opener : {Point(34, 19), Point(503, 298), kGiftPlaces[kLeft]}) {
        enter(kEverybody, kGameTypeSitAndGo);
        // The three kinds are added up, so that 1 means that exactly one panel is open, whichever
        // it is, and 0 that none of them is left.
        const auto panels = [&] {
            return player.findAll(kChatWindow).size() + player.findAll(kHornPanel).size() +
                   player.findAll("img_giftlayer_bg.png").size();
        };
        player.tap(opener);
        player.wait(0.3);
        EXPECT_EQ(panels(), 1u);

        Tarrow::TarrowTournamentResult result;
        result.set_userid(idOf(kMe));
        result.set_placing(1);
        result.set_winscore(1000);
        play(result);
        EXPECT_EQ(panels(), 0u);
        // The table has to forget its pointer to the horn panel as well; a panel merely out of
        // sight would still be found here.
        EXPECT_EQ(onStage<GamePlayLayerVEZ>()->getXiaolabaLayer(), nullptr);
        // Leaves the table, so that the next round enters a fresh contest.
        postNotification(NOTIFICATION_GOTO_MAINMENU);
    }
}

// My horns coming back and an answer about me, all in one frame: the count beside the horn button is drawn once for
// them all, with the last of them.
TEST_F(HornTest, TheCountOfMyHornsIsDrawnOnceAFrameWithTheLast) {
    data.m_MyUserInfo.m_iSpeakerCount = 5;
    enter();
    // Reads the number from the frame by its place: the text whose bounds contain this point
    // beside the horn button. An empty string means that no text is there.
    const auto hornCount = [] {
        for (const engine::Appearance& shown : engine::Director::shared().describeFrame()) {
            if (shown.kind == engine::Appearance::Kind::Text && shown.bounds.contains(Point(517, 288)))
                return shown.content;
        }
        return std::string();
    };
    ASSERT_EQ(hornCount(), "5");
    const std::string myHorn = ScriptedHall::frame(Command::SetBroadcast, hornOf(kMe, "Come and play"));
    GameServerQueryUserInfoResponse aboutMe;
    aboutMe.set_result(RESULT_SUCCESS);
    *aboutMe.mutable_basicuserinfo() = userOn(kMe);
    DetailUserInfo& detail = *aboutMe.mutable_detailuserinfo();
    detail.set_userid(idOf(kMe));
    detail.set_wincount(0);
    detail.set_lostcount(0);
    detail.set_drawcount(0);
    detail.set_gift("");
    detail.set_speakercount(12);
    ASSERT_TRUE(aboutMe.IsInitialized());
    // Notes what hornCount reads each time one of the two notifications is posted, which shows
    // whether the label was redrawn between the posts.
    ShownAtEachPost drawn({NOTIFICATION_XIAOLABANO_UPDATED, NOTIFICATION_UPDATE_MYINFO}, hornCount);

    // Six frames in a single send, so that the game handles them together. The answer about me
    // stands in the middle, because its count of 12 replaces whatever the horns before it left.
    hall.sendBytes(myHorn + myHorn + ScriptedHall::frame(Command::QueryUserInfoResponse, aboutMe) + myHorn + myHorn +
                   myHorn);
    // Five horns and one answer make six posts, and at each the label still reads the old 5.
    EXPECT_THAT(drawn.take(), AllOf(SizeIs(6), Each("5")));
    // Each of my horns costs one: the first two are overruled by the 12, and the three after it
    // leave 12 - 3 = 9.
    EXPECT_EQ(hornCount(), "9");
}

using OpenPanelTest = ScriptedTableTest;

TEST_F(OpenPanelTest, ASideShowIsSeenAndAnsweredOverIt) {
    // The colour at this point tells whether something lies over the button: a panel that covered
    // or dimmed it would change the colour from the one taken at the bare table.
    constexpr Point kOnAcceptButton{390, 38};
    constexpr char kCloseButton[] = "bn_PopupWindows_Close_s01.png";
    constexpr char kCardCloseButton[] = "bn_Sure2BuyGift_Cancel_s01.png";
    const auto askMe = [&] {
        Tarrow::TarrowClientSideShowRequest request;
        request.set_seatsideshow(kRavi);
        play(request);
        player.wait(0.6);
    };
    // Asks twice, since one question can be answered one way only. The colour is taken during the
    // first and returned, for comparison with the table without a panel.
    const auto answerBothWays = [&](const std::string& panel) {
        SCOPED_TRACE(panel);
        askMe();
        player.shot("side-show-over-" + panel);
        const Color shown = player.colorAt(kOnAcceptButton);
        player.tap(kDenyButton);
        // The two answers name different seats: a denial the seat of the one who asked, an
        // acceptance my own.
        EXPECT_EQ(hall.next<Tarrow::TarrowClientDenySideShow>().seatdenied(), kRavi);
        player.waitUntilGone(kDenyButton);

        askMe();
        player.tap(kAcceptButton);
        EXPECT_EQ(hall.next<Tarrow::TarrowClientAcceptSideShow>().seataccept(), kMe);
        player.waitUntilGone(kAcceptButton);
        return shown;
    };
    const auto closeWith = [&](const char* button) {
        player.tap(button);
        player.waitUntilGone(button);
    };

    enter();
    deal();
    data.m_MyUserInfo.m_iSpeakerCount = 1;
    const Color uncovered = answerBothWays("table");

    player.tap(kChatButton);
    player.tap(kChatField);
    player.type("half a line");
    EXPECT_EQ(answerBothWays("chat"), uncovered);
    // The question came up and went twice over the popup without closing it or emptying its field.
    EXPECT_TRUE(player.sees("half a line"));
    closeWith(kCloseButton);

    player.tap(kHornButton);
    EXPECT_EQ(answerBothWays("horn"), uncovered);
    closeWith(kBackButton);

    player.tap(kGiftPlaces[kLeft]);
    EXPECT_EQ(answerBothWays("gifts"), uncovered);
    // The price opens the card on top of the gift panel, so the question now has two layers
    // beneath it. They are closed from the top down, the card first.
    player.tap("58888");
    EXPECT_EQ(answerBothWays("gift-card"), uncovered);
    closeWith(kCardCloseButton);
    closeWith(kCloseButton);

    player.tap("bn_GamePlay_Mall_s01.png");
    EXPECT_EQ(answerBothWays("mall"), uncovered);
    closeWith(kBackButton);
    // The expected answers were taken one by one, so anything left would come from a tap that went
    // through to something else.
    EXPECT_THAT(hall.commands(), IsEmpty());
}

TEST_F(OpenPanelTest, ItShieldsTheButtonsThatComeUpUnderIt) {
    enter();
    // The panel opens before the hand starts, so the buttons of my turn are created later than the
    // panel and still have to stay below it.
    player.tap(kHornButton);
    deal();
    giveTurn(kMe);
    // Dealing and the turn leave calls of their own at the host. They are dropped here, so that
    // what is found afterwards comes from the taps.
    host.forgetCalls();
    for (const char* button : {kSeeButton, kPlusButton, "PACK", "BLIND"}) player.tap(button);
    EXPECT_THAT(hall.commands(), IsEmpty());
    EXPECT_THAT(host.events(), IsEmpty());
}

} // namespace
