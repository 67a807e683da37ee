// What the receiver itself tells the player about properties, the exchange, signing in and tournaments.
#include "Classes/State/FriendsManager.h"
#include "ClientGameServer/SignIn.pb.h"
#include "ClientGameServer/Tournament.pb.h"
#include "Tests/Support/ClientTest.h"

using namespace GameServer;

namespace {

// These tests run the client with its screen and read what a player would see. Each one starts
// logged in, because the messages are judged against my own user id.
class HallToastsTest : public ClientTest {
protected:
    static constexpr uint64_t kMe = ScriptedHall::kMyUserID;
    static constexpr engine::Point kEmptyCorner{1, 319};

    void SetUp() override { logIn(); }

    // Checks the duration to within half a second either way. A toast of 5 seconds must be visible
    // after 4.5 and gone after 5.5. The screen is then clear of it, so the next call cannot
    // mistake an old toast for its own.
    void expectToast(Command command, const ScriptedHall::Message& message, const std::string& text, int seconds) {
        SCOPED_TRACE(text);
        hall.send(command, message);
        player.wait(seconds - 0.5);
        EXPECT_TRUE(player.seesExactly(text));
        player.wait(1);
        EXPECT_FALSE(player.seesExactly(text));
    }
};

TEST_F(HallToastsTest, PropertyDealsAreReportedForFiveSeconds) {
    BuyPropertyRsp purchase;
    purchase.set_returncode(1);
    purchase.set_useridfrom(kMe);
    // With me as both giver and receiver this is a purchase of my own, reported as success or
    // failure by its return code.
    purchase.set_useridto(kMe);
    expectToast(Command::BuyPropertyResponse, purchase, "Buy property failed!", 5);
    purchase.set_returncode(0);
    expectToast(Command::BuyPropertyResponse, purchase, "Buy property success!", 5);
    // Another giver turns the same answer into a gift. The giver is not yet a friend and no
    // property is named, so the text falls back to the id, which needs more than 32 bits, and to
    // "a property".
    purchase.set_useridfrom(5'000'000'000);
    expectToast(Command::BuyPropertyResponse, purchase, "5000000000 send you a property", 5);

    // Now the name is known and replaces the id. Its "%s" has to appear literally, which it would
    // not if the name were used as a format.
    FriendsManager::sharedFriendsManager()->add_friend(ScriptedHall::user(5'000'000'000, "Ravi %s"));
    PropertyInfo& property = *purchase.mutable_properyinfo();
    property.set_id(1);
    property.set_name("Yacht");
    property.set_price(1);
    property.set_picurl("");
    property.set_type(0);
    expectToast(Command::BuyPropertyResponse, purchase, "Ravi %s send you a Yacht", 5);

    SellPropertyRsp sale;
    sale.set_returncode(0);
    // The return code says success, but a sale by another user is still shown as failed.
    sale.set_userid(2);
    expectToast(Command::SellPropertyResponse, sale, "Sell property failed!", 5);
    sale.set_userid(kMe);
    expectToast(Command::SellPropertyResponse, sale, "Sell property success!", 5);
}

TEST_F(HallToastsTest, ExchangesAndSignInsAreReportedForThreeSeconds) {
    ExchangeToolResponse exchange;
    exchange.set_result(RESULT_SUCCESS);
    expectToast(Command::ExchangeToolResponse, exchange, "Exchange succeeded", 3);
    exchange.set_result(RESULT_FAILURE);
    expectToast(Command::ExchangeToolResponse, exchange, "Exchange Failed", 3);

    SignInResponse signedIn;
    signedIn.set_result(0);
    signedIn.set_userid(kMe);
    signedIn.set_rewardchips(500);
    expectToast(Command::SignInResponse, signedIn, "Receive 500 chips", 3);

    GetSignInRewardResponse reward;
    reward.set_result(0);
    reward.set_rewardtype(1);
    reward.set_userid(kMe);
    expectToast(Command::GetSignInRewardResponse, reward, "Receive Success", 3);

    SignIn::UserSignInResponse step;
    step.set_result(2);
    step.set_userid(kMe);
    step.set_starttime(0);
    expectToast(Command::UserSignInResponse, step, "SignIn Failed", 3);
}

TEST_F(HallToastsTest, TheWarningOfATournamentStaysUntilTouched) {
    constexpr char kWarning[] = "Begin soon, please get ready";
    Tournament::TournamentWillStartNotify warning;
    warning.set_gametype(259);
    warning.set_tournamentgametype(1);
    warning.set_tournamentroomid(7);
    warning.set_tournamentgameid(55);
    warning.set_lefttimebyseconds(3);
    hall.send(Command::TournamentWillStartNotify, warning);

    // Ten seconds is twice as long as the longest toast above, so a warning that expired like them
    // would be gone by now.
    player.wait(10);
    EXPECT_TRUE(player.sees(kWarning));
    player.tap(kEmptyCorner);
    EXPECT_FALSE(player.sees(kWarning));
}

} // namespace
