/*
 * Checks how broadcasts and server notes become lines of the horn history, and when a horn of mine
 * is spent. Each test sends messages through the hall and reads the stored lines, my speaker count
 * and the recorded posts. Names and contents hold format characters on purpose, since they must
 * come out as they went in.
 */
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class HornHandlersTest : public ScreenlessClientTest {
protected:
    // The score is larger than 32 bits and the text holds "%s", "%n" and "{}", so a formatting
    // slip or a narrowing shows in the line.
    void sendHorn(uint32_t type, uint64_t sender) {
        GameServerSetBroadcast horn;
        horn.set_open(true);
        horn.set_userid(sender);
        horn.set_username("Ravi %s");
        horn.set_broadcastid(0);
        horn.set_broadcasttype(type);
        horn.set_content("100%n {}");
        horn.set_interval(0);
        horn.set_countdown(0);
        horn.set_gamecode(16);
        horn.set_score(5'000'000'000);
        hall.send(Command::SetBroadcast, horn);
    }

    NotificationLog posts{NOTIFICATION_XIAOLABANO_UPDATED, NOTIFICATION_BROADCAST_RESPONSE};
};

TEST_F(HornHandlersTest, EachKindOfMessageMakesItsLineAndNoTextServesAsAFormat) {
    // Type 100 is a player's message, 101 a jackpot win, which shows the score instead of the
    // content, and 7 falls to the system. The trailing numbers in the expected lines are the
    // offsets where a new paragraph starts: "Ravi %s" ends at 7 and the colon at 8, "System msg"
    // at 10 and " : " at 13.
    for (const uint32_t type : {100, 101, 7}) sendHorn(type, 2);
    // The sender's name, the colon and the content are each a paragraph, as are the system's words and the content.
    EXPECT_THAT(data.m_vcXiaolabaHistory,
                ElementsAre(FieldsAre(0, "Ravi %s:100%n {}", ElementsAre(7, 8)),
                            FieldsAre(1, "Win Last Jackpot Ravi %s tarrow 5000000000", IsEmpty()),
                            FieldsAre(1, "System msg : 100%n {}", ElementsAre(10, 13))));
    EXPECT_EQ(posts.take(), Posts(3, NOTIFICATION_BROADCAST_RESPONSE));
}

// Neither another player's message nor my own jackpot line costs a horn. The first message of mine
// takes the count from 1 to 0 and posts the update. The second finds none left, so the count stays
// at 0 and no update is posted.
TEST_F(HornHandlersTest, AHornIsSpentWhenMyOwnMessageComesBack) {
    me.m_iSpeakerCount = 1;
    sendHorn(100, 2);
    sendHorn(101, kMe);
    posts.take();

    sendHorn(100, kMe);
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_XIAOLABANO_UPDATED, NOTIFICATION_BROADCAST_RESPONSE}));
    sendHorn(100, kMe);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_BROADCAST_RESPONSE});
    EXPECT_EQ(me.m_iSpeakerCount, 0);
}

// The area follows from the place of the base score in the list of rooms: 10 is Primary, 50
// Intermediate and 1000 Rich. The fifth, 5000, has no name and leaves two spaces, while a note
// without a base score counts as Advanced. Good hands and big wins of game 3 make no line, though
// its recharges and roulette wins do.
TEST_F(HornHandlersTest, ServerNotesNameTheAreaOfTheirBaseScore) {
    Tarrow::TarrowEnterGameResponse rooms;
    for (const int baseScore : {10, 50, 200, 1000, 5000}) rooms.add_supportedbasescores()->set_basescore(baseScore);
    data.addVEZEnterGameResponse(GAME_TYPE_TARROW_NORMAL, rooms);
    data.m_iGameType = kGameTypeNormal;

    const struct {
        PB::EnumXiaoLaBaNotifyType type;
        int game, value;
        std::optional<int> baseScore;
        const char* line; // null for none
    } cases[] = {
        {PB::HORN_NOTICE_RECHARGE, 3, 500, {}, "Ravi recharged 500 INR"},
        {PB::HORN_NOTICE_ROULETTE_WIN, 3, 70, {}, "Good luck, Ravi win 70 chips in the Roulette"},
        {PB::HORN_NOTICE_GOOD_HAND, 16, 6, 1000, "Ravi in the Rich area acquisition Trail"},
        {PB::HORN_NOTICE_GOOD_HAND, 16, 9, 10, "Ravi in the Primary area acquisition "},
        {PB::HORN_NOTICE_GOOD_HAND, 3, 6, 1000, nullptr},
        {PB::HORN_NOTICE_BIG_WIN, 16, 200, 50, "Ravi in the tarrow Intermediate area win 200 chips"},
        {PB::HORN_NOTICE_BIG_WIN, 16, 200, {}, "Ravi in the tarrow Advanced area win 200 chips"},
        {PB::HORN_NOTICE_BIG_WIN, 16, 200, 5000, "Ravi in the tarrow  win 200 chips"},
        {PB::HORN_NOTICE_BIG_WIN, 3, 200, 50, nullptr},
    };
    // Each note is sent twice, first without a name, and at most one line may result.
    for (const auto& c : cases) {
        data.m_vcXiaolabaHistory.clear();
        XiaoLaBaNotify note;
        note.set_type(c.type);
        note.set_gamecode(c.game);
        note.set_value(c.value);
        if (c.baseScore) note.set_basescore(*c.baseScore);
        // Without a name, no note is shown.
        hall.send(Command::XiaoLaBaNotify, note);
        note.set_nickname("Ravi");
        hall.send(Command::XiaoLaBaNotify, note);

        if (c.line) {
            EXPECT_THAT(data.m_vcXiaolabaHistory, ElementsAre(FieldsAre(1, c.line, IsEmpty())));
        } else {
            EXPECT_THAT(data.m_vcXiaolabaHistory, IsEmpty());
        }
        // A post must come with each line, and none when the note was dropped.
        EXPECT_EQ(posts.take().size(), data.m_vcXiaolabaHistory.size());
    }
}

} // namespace
