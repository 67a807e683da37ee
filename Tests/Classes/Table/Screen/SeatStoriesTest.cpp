// Coming, going and talking at the table.
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"

#include "Classes/AppFrame/Avatar/AvatarControl.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Platform/Engine/Graphics/Atlas.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Support/Basic/BuildPath.h"

#include <filesystem>
#include <limits>

using namespace Tarrow;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kGift = 1;

// The assets as links into the build's, less one file: each folder on its way is a real one.
void linkAssetsWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::filesystem::path& left) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path name = entry.path().filename();
        // The left-out file gets neither a link nor a folder, so a lookup under the new root does
        // not find it.
        if (entry.path() == left) continue;
        // True for the folders above the left-out file. They cannot be links, as a link to the
        // folder would bring the file back. The added slash keeps a folder such as "x3" from
        // matching a path that goes through "x30".
        if (left.string().starts_with(entry.path().string() + "/")) {
            std::filesystem::create_directory(to / name);
            linkAssetsWithout(entry.path(), to / name, left);
        } else {
            std::filesystem::create_symlink(entry.path(), to / name);
        }
    }
}

class SeatStoriesTest : public ScriptedTableTest {
protected:
    void seatMe(int seat) {
        GameServer::GameServerEnterSeatResponse response;
        response.set_result(GameServer::RESULT_SUCCESS);
        response.set_tableid(kTableID);
        response.set_seatid(seat);
        response.set_scoretakein(ScriptedHall::kMyChips);
        play(Command::EnterSeatResponse, response);
    }

    void standMeUp() {
        GameServer::GameServerLeaveSeatResponse response;
        response.set_result(GameServer::RESULT_SUCCESS);
        response.set_tableid(kTableID);
        response.set_seatid(data.m_MyUserInfo.m_iSeatID);
        play(Command::LeaveSeatResponse, response);
    }

    // As many arrivals as the records that a table keeps, each on a seat past the table's own; the arrival is left
    // ready for another seat.
    GameServer::GameServerEnterSeatBC ghostsPastTheTablesSeats() {
        GameServer::GameServerEnterSeatBC arrival;
        arrival.set_tableid(kTableID);
        arrival.set_scoretakein(kTakeIn);
        // With five seats the ghosts start at seat 5, the first number that the table does not
        // have.
        for (int seat = kSeatCount; seat < kSeatCount + static_cast<int>(CDataManager::kMostTableSeats); ++seat) {
            *arrival.mutable_basicuserinfo() = ScriptedHall::user(90000 + static_cast<uint64_t>(seat), "Ghost");
            arrival.set_seatid(seat);
            play(Command::EnterSeatBC, arrival);
        }
        return arrival;
    }

    void leave(int seat) {
        GameServer::GameServerLeaveSeatBC departure;
        departure.set_userid(idOf(seat));
        departure.set_tableid(kTableID);
        departure.set_seatid(seat);
        play(Command::LeaveSeatBC, departure);
    }

    void chat(int seat, GameServer::EnumChatType type, const std::string& text) {
        GameServer::GameServerTableChat chat;
        chat.set_tableid(kTableID);
        // The sender is no one at the table, so only the seat number can tie the words to a place;
        // with seat -1 the nickname is shown instead.
        chat.set_senderuserid(9);
        chat.set_senderseatid(seat);
        chat.set_sendernick("Kiran");
        chat.set_chattype(type);
        chat.set_msg(text);
        play(Command::TableChat, chat);
    }

    // Somebody sits down where somebody else was thought to sit, who left without a word; each on a frame of his own,
    // which is drawn.
    void seatStrangers(int count, const Seats& seats, int head = -1) {
        for (int stranger = 0; stranger < count; ++stranger) {
            GameServer::GameServerEnterSeatBC arrival;
            // The number runs on over all calls in a test, so no stranger shares an id or a name
            // with an earlier one.
            const int number = m_strangers++;
            *arrival.mutable_basicuserinfo() = ScriptedHall::user(90000 + number, fmt::format("Stranger{}", number));
            // A head of -1 names no picture and leaves the choice to the client. Otherwise the
            // heads go round, so as many strangers as there are built-in heads show each of them
            // once.
            arrival.mutable_basicuserinfo()->set_avatarindex(head < 0 ? -1 : (head + stranger) % kBuiltInHeadCount);
            arrival.set_tableid(kTableID);
            // The seats are taken in turn: with two of them, even strangers get the first and odd
            // ones the second.
            arrival.set_seatid(seats[static_cast<size_t>(stranger) % seats.size()]);
            arrival.set_scoretakein(kTakeIn);
            play(Command::EnterSeatBC, arrival);
            player.pixels();
        }
    }

    static std::optional<int> headAt(UISeat seat) {
        // The lowest head that shows at the seat is returned, or nothing if none does.
        for (int head = 0; head < kBuiltInHeadCount; ++head) {
            if (showsAt(seat, AvatarControl::headPicture(head))) return head;
        }
        return std::nullopt;
    }

    void confirmLeaving() {
        GameServer::GameServerLeaveTableResponse response;
        response.set_result(GameServer::RESULT_SUCCESS);
        hall.send(Command::LeaveTableResponse, response);
    }

    int m_strangers = 0;
};

TEST_F(SeatStoriesTest, SittingDownInMidHandTurnsTheTableAndRedrawsIt) {
    enter({kRavi, kMeera, kDev, kLata});
    deal({kRavi, kMeera, kDev, kLata});
    look(kRavi);
    play(betOf(kRavi, 200, true));
    pack(kMeera);
    compare(kRavi, kDev, kDev);
    giveTurn(-1);
    EXPECT_FALSE(player.sees("PACK")) << "Nobody's turn is not mine, although I have no seat either.";
    giveTurn(kLata);
    player.wait(7.5);
    EXPECT_EQ(nameAt(kTopRight), "Chaal") << "While I stand, the seats lie in their own order.";
    player.shot("table-20-watching");

    player.tap(kSitButton);
    const auto request = hall.next<GameServer::GameServerEnterSeatRequest>();
    EXPECT_EQ(request.seatid(), kMe);
    EXPECT_EQ(request.scoretakein(), ScriptedHall::kMyChips);
    seatMe(kMe);
    // Sent without play, because play would return only after the message was taken, and the check
    // needs the moment before. The pot still shows four boots of 100 and Ravi's 200.
    hall.sendLogic(betOf(kRavi, 600, true));
    player.wait(0.45);
    EXPECT_EQ(potShown(), "$ 600") << "No message is played while the avatars travel.";
    player.shot("table-21-turning");

    player.wait(0.4);
    EXPECT_EQ(nameAt(kBottom) + cardsAt(kBottom), "Asha");
    // Ravi's boot of 100, his 200 and the 600 that waited for the turn to end make 900.
    EXPECT_EQ(stakeAt(kLeft) + cardsAt(kLeft), "$ 900# # #");
    EXPECT_TRUE(showsAt(kLeft, kSeenMark));
    EXPECT_EQ(nameAt(kTopLeft) + cardsAt(kTopLeft), "Packed");
    EXPECT_TRUE(showsAt(kTopRight, kLoserMark));
    EXPECT_EQ(nameAt(kRight), "Lata");
    EXPECT_EQ(clockSeat(), kRight);
    EXPECT_NEAR(clockPercent(), 41, 2);
    EXPECT_FALSE(player.seesPicture(kSitButton));
    player.wait(0.4);
    EXPECT_TRUE(showsAt(kRight, kDealerMark));
    player.shot("table-22-turned");
}

TEST_F(SeatStoriesTest, ATableWhoseAvatarsLackTheirPictureStillSeatsMeAndPlays) {
    constexpr char kFrame[] = "img_Player_MyAvatarBackground.png";
    const TemporaryFolder assets;
    const std::filesystem::path built = buildPath("assets");
    linkAssetsWithout(built, assets.path(), built / "zarazoruduzi/x3" / kFrame);
    // The root has to change before the table is entered, so that the table looks for its pictures
    // in the linked folder.
    engine::Files::shared().setAssetRoot(assets.path());

    enter({kRavi, kDev});
    EXPECT_THAT(takeMissingAssets(), Contains(kFrame));
    EXPECT_TRUE(player.seesPicture(kTableBackground));
    EXPECT_EQ(nameAt(kLeft) + nameAt(kTopRight), "") << "Nobody has an avatar to show.";

    player.tap(kSitButton);
    seatMe(kMe);
    deal({kRavi, kDev, kMe});
    EXPECT_EQ(cardsAt(kBottom), "# # #");
    giveTurn(kMe);
    player.tap("PACK");
    // The request must carry my seat, which shows that the turn and the buttons work without the
    // avatar.
    EXPECT_EQ(hall.next<TarrowClientGiveUp>().seatid(), kMe);
}

// Follows a watcher through a departure, an arrival and a refused seat. Places equal seat numbers
// here, so Ravi leaves the top right and Meera comes to the right.
TEST_F(SeatStoriesTest, AWatcherSeesPeopleComeAndGoAndNeedsChipsToJoinThem) {
    enter({kRavi, kDev});
    leave(kRavi);
    EXPECT_EQ(nameAt(kTopRight), "");
    EXPECT_TRUE(showsAt(kTopRight, kSitButton));

    GameServer::GameServerEnterSeatBC arrival;
    *arrival.mutable_basicuserinfo() = userOn(kMeera);
    arrival.set_tableid(kTableID);
    // The chips shown below are 50000 in spite of this 0: a normal table does not show the
    // take-in.
    arrival.set_scoretakein(0);
    // Only the first seat exists; 5 is one past the last and -1 is none, so Meera must appear
    // once. The cast gives the list a single type, which an enumerator beside plain numbers would
    // not have.
    for (const int seat : {int{kMeera}, 5, -1}) {
        arrival.set_seatid(seat);
        play(Command::EnterSeatBC, arrival);
    }
    EXPECT_EQ(player.findAll("Meera").size(), 1u);
    EXPECT_EQ(nameAt(kRight) + chipsAt(kRight), "Meera$50000");
    EXPECT_FALSE(showsAt(kRight, kSitButton));

    // One chip below the table's least, so the client has to refuse by itself and the hall must
    // hear nothing.
    data.tellMyTotal(999);
    player.tap(kSitButton);
    EXPECT_TRUE(player.sees("You need at least 1000 chips"));
    EXPECT_THAT(hall.all<GameServer::GameServerEnterSeatRequest>(), IsEmpty());
}

// Without a seat of its own each would hold one of the records that a table keeps, until none was left for a real one.
TEST_F(SeatStoriesTest, BroadcastsForSeatsThatTheTableHasNotLeaveRoomForANewcomer) {
    enter({kRavi, kDev});
    GameServer::GameServerEnterSeatBC arrival = ghostsPastTheTablesSeats();
    // Just Ravi and Dev: none of the ghosts may have taken a record.
    EXPECT_EQ(data.m_mapMyTableUserInfo.size(), 2u);

    *arrival.mutable_basicuserinfo() = userOn(kMeera);
    arrival.set_seatid(kMeera);
    play(Command::EnterSeatBC, arrival);
    EXPECT_EQ(nameAt(kRight), "Meera");
    EXPECT_FALSE(player.sees("Ghost"));
}

// A table may claim more seats than the records kept; those past them would fill the records all the same.
TEST_F(SeatStoriesTest, ATableThatClaimsCountlessSeatsStillLeavesRoomForANewcomer) {
    GameServer::TableInfo table = tableOf({kRavi, kDev});
    // Here the ghosts' seats lie below the claimed count, so a check against that count alone
    // would let them all in. The table is altered before it is sent, which is why enter is not
    // used.
    table.set_seatcount(std::numeric_limits<int32_t>::max());
    hall.send(Command::QuickStartResponse, admissionTo(table));
    player.waitFrames();
    GameServer::GameServerEnterSeatBC arrival = ghostsPastTheTablesSeats();

    *arrival.mutable_basicuserinfo() = userOn(kMeera);
    arrival.set_seatid(kMeera);
    play(Command::EnterSeatBC, arrival);
    EXPECT_EQ(nameAt(kRight), "Meera");
}

// Lets every built-in head be drawn, then measures with two wide pictures whether many more
// arrivals take any new room in the atlas.
TEST_F(SeatStoriesTest, StrangersComingOneAfterAnotherAddNothingToTheAtlas) {
    enter({kRavi, kMeera});
    // Two rounds of all heads come first, so that whatever a head needs in the atlas is there
    // before the measuring starts.
    seatStrangers(2 * kBuiltInHeadCount, {kDev, kLata}, 0);
    // A picture as wide as a page takes a shelf of its own, below all that the atlas holds: whatever is added in
    // between pushes the second one further down.
    engine::Atlas& atlas = engine::Renderer::shared().atlas();
    const engine::Image wide{2000, 100, std::vector<engine::Image::Pixel>(2000 * 100)};
    const engine::Placement before = atlas.add(wide);
    seatStrangers(3 * kBuiltInHeadCount, {kDev, kLata}, 0);
    const engine::Placement after = atlas.add(wide);
    EXPECT_EQ(after.texture, before.texture);
    // The tops are fractions of a page of 2048 rows. The second picture lies 104 rows below the
    // first, its own 100 and 4 of spacing, so nothing came between them.
    EXPECT_EQ((after.top - before.top) * 2048, 104)
        << "Every head shown is one of the built-in ones, which the atlas holds once each.";
    // The two calls bring five rounds of 14 strangers, numbered 0 to 69. The last two sit on Dev's
    // and Lata's seats, which are the bottom and the left for a watcher.
    EXPECT_EQ(nameAt(kLeft) + nameAt(kBottom), "Stranger69Stranger68");
    EXPECT_EQ(headAt(kLeft), (3 * kBuiltInHeadCount - 1) % kBuiltInHeadCount);
}

TEST_F(SeatStoriesTest, ANewcomerGetsAHeadThatNobodyAtTheTableHasHoweverManyCameBefore) {
    // Ravi has head 1, Meera 7, Dev 2 and Lata 11; those who came and went on the fifth seat hold none.
    enter({kRavi, kMeera, kDev, kLata});
    // Far more newcomers than heads: if those who went kept theirs, the free ones would run out
    // and a head of the four seated players would come up.
    for (int round = 0; round < 60; ++round) {
        seatStrangers(1, {kMe});
        const std::optional<int> head = headAt(kTopLeft);
        // Stops the test here, because the next line reads the value, which is allowed only if
        // there is one.
        ASSERT_TRUE(head);
        EXPECT_THAT((std::vector{1, 7, 2, 11}), testing::Not(Contains(*head))) << "newcomer " << round;
    }
}

// Takes me from seat 4 to seat 2 in one hand. It checks that standing up clears my cards, stake
// and buttons but leaves the table turned as it was, and that sitting down turns it for the new
// seat.
TEST_F(SeatStoriesTest, IStandUpInMidHandAndSitDownElsewhere) {
    enter({kRavi, kLata, kMe});
    deal({kRavi, kLata, kMe});
    look(kMe, {0x01, 0x11, 0x21});
    giveTurn(kMe, kSeen);
    // The menu is open while PACK is touched, so the touch must not reach the button.
    player.tap(kMenuButton);
    player.wait(0.3);
    player.shot("table-23-menu");
    player.tap("PACK");
    player.wait(0.3);
    EXPECT_THAT(hall.commands(), IsEmpty()) << "A touch beside the menu only closes it.";

    choose("Stand Up");
    EXPECT_TRUE(player.sees("Sure to stand up? All your bets will be lost."));
    player.tap("OK");
    const auto request = hall.next<GameServer::GameServerLeaveSeatRequest>();
    EXPECT_EQ(request.tableid(), kTableID);
    EXPECT_EQ(request.seatid(), kMe);
    standMeUp();
    EXPECT_EQ(nameAt(kBottom) + cardsAt(kBottom) + stakeAt(kBottom) + handTypeShown(), "");
    EXPECT_FALSE(player.sees("PACK"));
    choose("Stand Up");
    EXPECT_THAT(hall.commands(), IsEmpty());
    player.tap({400, 160});
    player.wait(0.3);

    player.tap(kSeatAnchors[kTopRight]);
    // The places still follow my old seat 4, so the top right is seat 2. Had the table turned back
    // on my standing up, it would have been seat 0.
    EXPECT_EQ(hall.next<GameServer::GameServerEnterSeatRequest>().seatid(), kDev);
    seatMe(kDev);
    player.wait(0.7);
    EXPECT_EQ(nameAt(kBottom), "Asha");
    // From seat 2 the places equal the seat numbers again: Lata's three backs are at the left,
    // Ravi's at the top right. The two rows are joined without a space.
    EXPECT_EQ(cardsAt(kLeft) + cardsAt(kTopRight), "# # ## # #");
    EXPECT_EQ(cardsAt(kTopLeft), "");
}

// Goes through the questions before leaving, then checks that the lobby comes without the server's
// answer and that nothing of the old table reaches the next one.
TEST_F(SeatStoriesTest, LeavingANormalTableBringsTheLobbyAtOnceAndForgetsMySeat) {
    enter();
    player.pressBack();
    EXPECT_TRUE(player.sees("Go to the lobby?"));
    // The second press comes while a hand is running, and the plain question must not be what the
    // player reads then.
    deal();
    player.pressBack();
    EXPECT_FALSE(player.sees("Go to the lobby?"));
    player.wait(0.4);
    player.tap("Cancel");

    choose("To Lobby");
    EXPECT_TRUE(player.sees("Sure to leave? All your bets will be lost."));
    player.tap("OK");
    EXPECT_EQ(hall.next<GameServer::GameServerLeaveTableRequest>().tableid(), kTableID);
    EXPECT_THAT(hall.commands(), Contains(Command::LeaveGameRequest));
    // No answer has been sent yet; at a normal table the client goes by its own request.
    EXPECT_TRUE(player.seesPicture(kLobbyBackground));
    EXPECT_EQ(engine::Audio::shared().musicState(), engine::Audio::MusicState::Playing);
    EXPECT_EQ(data.m_MyUserInfo.m_iTableID, SuserFullInfo::kNoTable);
    EXPECT_EQ(data.m_MyUserInfo.m_iSeatID, SuserFullInfo::kNoSeat);

    // The answer, and the rest of the hand, are not for the next table.
    hall.sendLogic(betOf(kRavi, 100));
    confirmLeaving();
    enter({kRavi});
    player.wait(0.5);
    EXPECT_EQ(player.findAll(kSitButton).size(), 4u);
    EXPECT_EQ(potShown(), "");

    // A watcher has no bets to lose, so the lobby comes without a question.
    choose("To Lobby");
    EXPECT_TRUE(player.seesPicture(kLobbyBackground));
}

TEST_F(SeatStoriesTest, ALostConnectionEndsTheTableEvenInMidDeal) {
    enter();
    // Started with play and not with deal, so that the connection is cut while the deal still
    // holds the lock.
    play(handOf<TarrowServerGameStart>(kEverybody));
    hall.cut();
    EXPECT_FALSE(player.seesPicture(kTableBackground));
    player.wait(3);

    hall.logIn();
    enter();
    // This returns only if the new table takes the message. No hand was started here, so the pot
    // holds this bet alone.
    play(betOf(kRavi, 100));
    EXPECT_EQ(potShown(), "$ 100") << "The deal that was cut short holds no lock on this table.";
}

TEST_F(SeatStoriesTest, ANewTablePlaysWhatWasQueuedDuringTheChange) {
    enter();
    deal();
    // Sent without waiting, so that the start of the next hand reaches the client while the tables
    // are still changing.
    hall.send(Command::ChangeTableResponse, admissionTo(tableOf({kDev, kMe})));
    deal({kDev, kMe});
    EXPECT_TRUE(player.sees("Seat has been rearranged"));
    // The left place was Ravi's at the old table, and nobody has it at the new one.
    EXPECT_EQ(nameAt(kLeft), "");
    // Two boots of 100; the five of the first hand are gone.
    EXPECT_EQ(potShown(), "$ 200");
}

// Each kind of talk is sent once as it should be and then in the forms that must show nothing. At
// a seat the later message replaces the earlier one.
TEST_F(SeatStoriesTest, WordsAndEmotionsShowAtTheSpeakersSeat) {
    enter();
    chat(kRavi, GameServer::CHAT_TYPE_TEXT, "Good luck");
    chat(kRavi, GameServer::CHAT_TYPE_TEXT, "Good luck, everybody");
    chat(kDev, GameServer::CHAT_TYPE_QUICK_PHRASE, "2");
    chat(-1, GameServer::CHAT_TYPE_TEXT, "Just looking");
    chat(kLata, GameServer::CHAT_TYPE_EMOTION, "5");
    // The 22 is the highest emotion accepted; below, 0 and 23 are tried as the numbers just
    // outside.
    chat(kLata, GameServer::CHAT_TYPE_EMOTION, "22");
    EXPECT_FALSE(player.seesExactly("Good luck"));
    EXPECT_TRUE(showsAt(kLeft, "Good luck, everybody"));
    EXPECT_TRUE(showsAt(kTopRight, "I will win the game!"));
    EXPECT_TRUE(player.seesExactly("Kiran:Just looking"));
    EXPECT_TRUE(showsAt(kRight, "bn_emotion22_s01.png"));
    EXPECT_FALSE(player.seesPicture("bn_emotion5_s01.png"));
    player.shot("table-24-chat");
    player.wait(4.1);

    // The whole screen is kept as text, so that the refused messages cannot leave a trace
    // anywhere, not only at the seat named.
    const std::string quiet = player.describeScreen();
    EXPECT_THAT(quiet, testing::Not(testing::AnyOf(testing::HasSubstr("luck"), testing::HasSubstr("emotion"))));
    // Each of these fails in its own way: no text, a phrase out of range, a type that is not
    // shown, two emotions out of range, a seat the table has not, and an emotion without a seat to
    // show it at.
    chat(kMeera, GameServer::CHAT_TYPE_TEXT, "");
    chat(kMeera, GameServer::CHAT_TYPE_QUICK_PHRASE, "7");
    chat(kMeera, GameServer::CHAT_TYPE_2, "Hello");
    chat(kMeera, GameServer::CHAT_TYPE_EMOTION, "0");
    chat(kMeera, GameServer::CHAT_TYPE_EMOTION, "23");
    chat(5, GameServer::CHAT_TYPE_TEXT, "From nowhere");
    chat(-1, GameServer::CHAT_TYPE_EMOTION, "1");
    EXPECT_EQ(player.describeScreen(), quiet);
}

TEST_F(SeatStoriesTest, MyHornIsCountedAndComesBackAsABanner) {
    // With 10 horns the counter reads "9+"; my own horn coming back takes one, and the 9 left is
    // shown as it is.
    data.m_MyUserInfo.m_iSpeakerCount = 10;
    enter();
    EXPECT_TRUE(player.seesExactly("9+"));

    // The start is played without waiting for the deal, so the lock is held when the horn arrives.
    play(handOf<TarrowServerGameStart>(kEverybody));
    hall.send(Command::SetBroadcast, hornOf(kMe, "Come and play"));
    player.wait(1.1);
    EXPECT_TRUE(player.seesExactly("9"));
    EXPECT_TRUE(player.sees("Asha:Come and play")) << "The horn does not wait for the deal.";
    player.shot("table-26-horn");
}

// Each part sends one kind of message about chips and reads the seats concerned. Everybody starts
// with 50000, and the changes add up from part to part, so their order matters.
TEST_F(SeatStoriesTest, GiftsBonusesAndPresentsChangeTheChipsAtTheSeats) {
    enter();
    // The result tells success by 0. The same purchase is sent first as a failure and then as a
    // success.
    GameServer::BuyNewGiftResponse purchase;
    purchase.set_result(1);
    purchase.set_useridfrom(idOf(kRavi));
    purchase.set_useridto(idOf(kLata));
    purchase.set_giftid(kGift);
    purchase.set_price(700);
    play(Command::BuyNewGiftResponse, purchase);
    purchase.set_result(0);
    play(Command::BuyNewGiftResponse, purchase);
    // 50000 less 700 once; had the failed purchase counted too, it would be 48600.
    EXPECT_EQ(chipsAt(kLeft), "$49300");
    EXPECT_EQ(shownTable().m_iMainMsgLockTime, 1000);

    GameServer::UseNewGiftResponse use;
    use.set_result(0);
    use.set_giftindex(1);
    use.set_userid(idOf(kLata));
    use.set_giftid(kGift);
    play(Command::UseNewGiftResponse, use);
    EXPECT_TRUE(showsAt(kRight, giftPictureOf(kGift)));

    GameServer::SellNewGiftResponse sale;
    sale.set_result(0);
    sale.set_giftindex(1);
    sale.set_giftid(kGift);
    sale.set_userid(idOf(kLata));
    sale.set_price(210);
    play(Command::SellNewGiftResponse, sale);
    // The gift belongs to Lata now, so the 210 go to her and not to Ravi, who paid for it.
    EXPECT_EQ(chipsAt(kRight), "$50210");

    GameServer::GameServerPresentScoreResponse present;
    present.set_result(GameServer::RESULT_SUCCESS);
    present.set_useridfrom(idOf(kMeera));
    present.set_useridto(idOf(kDev));
    present.set_scorefrom(1000);
    present.set_scoreto(900);
    // Sent without play, and the chips are checked at once. The two sums differ, 1000 given and
    // 900 received, so that a mix-up of the sides would show.
    hall.send(Command::PresentScoreResponse, present);
    EXPECT_EQ(chipsAt(kTopLeft) + chipsAt(kTopRight), "$49000$50900");

    GameServer::ChipsBonusInfo bonus;
    bonus.set_isloginbonus(false);
    bonus.set_bonuschips(500);
    bonus.set_totalchips(800);
    bonus.set_userid(idOf(kDev));
    play(Command::ChipsBonusInfo, bonus);
    // The message's total replaces the 50900 that Dev had; the bonus is not added to it.
    EXPECT_EQ(chipsAt(kTopRight), "$800");
    EXPECT_FALSE(player.sees("free chips"));
    // The same bonus for me opens the notice, which another player's must not do.
    bonus.set_userid(idOf(kMe));
    play(Command::ChipsBonusInfo, bonus);
    EXPECT_TRUE(player.sees("System will give you 500 free chips."));
}

// Plays a contest from the first bet to the prize, where chips, questions and leaving follow other
// rules than at a normal table.
TEST_F(SeatStoriesTest, ASitAndGoIsPlayedFromTheTakeInAndEndsWithItsResult) {
    enter(kEverybody, kGameTypeSitAndGo);
    deal();
    // The bet is more than my take-in and more than my whole total, yet the client has to send it.
    giveTurn(kMe, kBlind, 60000);
    player.tap("BLIND");
    EXPECT_EQ(hall.next<TarrowClientAddScore>().score(), 60000) << "In a contest the server alone checks the chips.";
    play(betOf(kMe, 400));
    // The take-in of 3000 less the boot of 100 and the bet of 400.
    EXPECT_EQ(chipsAt(kBottom), "$2500");

    TarrowTournamentGameConfigChanged raise;
    raise.set_basescore(200);
    raise.set_maxaddscorecell(6400);
    raise.set_maxpotscore(51200);
    play(raise);
    EXPECT_TRUE(player.sees("Max Chaal:6400   Pot limit:51200"));
    EXPECT_FALSE(player.sees("Blind bet will be raised"));

    player.tap("bn_GamePlay_PaixingtishiTexas_s01.png");
    player.wait(0.3);
    player.shot("table-27-ranking");
    // A touch beside the ranking closes it, so that the menu can be reached again.
    player.tap({400, 160});
    player.wait(0.3);
    EXPECT_THAT(host.events(), Contains("onShowPaixingtishi"));

    // A contest asks no question here and the menu stays open, which the result box has to cope
    // with below.
    choose("Stand Up");
    EXPECT_FALSE(player.sees("Sure to stand up"));
    TarrowTournamentResult result;
    result.set_userid(idOf(kMe));
    result.set_placing(1);
    // The prize does not fit into 32 bits, so every step from the message to the text and to my
    // total has to keep 64.
    result.set_winscore(5'000'000'000);
    play(result);
    // The server's leave comes while the box is up, and the prize must still be there a second
    // later.
    confirmLeaving();
    player.wait(1);
    EXPECT_FALSE(player.sees("Stand Up")) << "The menu would lie over the box, out of reach.";
    EXPECT_TRUE(player.seesExactly("5000000000"));
    EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, 5'000'050'000);
    player.shot("table-25-sit-and-go-won");

    player.tap("OK");
    player.waitUntilGone(kTableBackground);
}

// Unlike at a normal table, both requests go out but the table stays on stage until the answer
// arrives.
TEST_F(SeatStoriesTest, AContestIsLeftOnlyWhenTheServerAgrees) {
    enter(kEverybody, kGameTypeSitAndGo);
    choose("To Lobby");
    EXPECT_THAT(hall.commands(), ElementsAre(Command::LeaveTableRequest, Command::LeaveGameRequest));
    EXPECT_TRUE(player.seesPicture(kTableBackground));
    confirmLeaving();
    player.waitUntilGone(kTableBackground);
}

} // namespace
