// Every message that sets or changes my total shows it wherever my chips are shown: at the lobby in the bar and in my
// profile over it, within a frame; from the table, after the table has played what the hall sent around it.
#include "Tests/Classes/Table/Screen/ScriptedTableTest.h"

#include "Classes/Social/Profile/MyProfileLayer.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Tests/Classes/Social/SocialScreens.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

using namespace GameServer;

namespace {

constexpr uint64_t kMe = ScriptedHall::kMyUserID;
constexpr uint64_t kSomebody = 2000;

// What the hall says of my total: the total itself, or what I gained or lost.
enum class Says { Total, Gain, Loss };

struct TotalMessage {
    const char* name;
    Says says;
    bool atTheTable; // the message can come while I sit at a table
    std::function<std::string(int64_t)> frameOf;
};
void PrintTo(const TotalMessage& message, std::ostream* out) {
    *out << message.name;
}

template <class Message>
std::function<std::string(int64_t)> framing(Command command, std::function<Message(int64_t)> build) {
    return [command, build](int64_t figure) { return ScriptedHall::frame(command, build(figure)); };
}

const TotalMessage kMessages[] = {
    {"login", Says::Total, false,
     framing<LoginResponse>(Command::LoginResponse,
                            [](int64_t total) {
                                return ScriptedHall::acceptedLogin(
                                    ScriptedHall::user(kMe, ScriptedHall::kMyNick, total));
                            })},
    {"login-bonus", Says::Total, true,
     framing<ChipsBonusInfo>(Command::ChipsBonusInfo,
                             [](int64_t total) {
                                 ChipsBonusInfo bonus;
                                 bonus.set_isloginbonus(true);
                                 bonus.set_userid(kMe);
                                 bonus.set_bonuschips(2000);
                                 bonus.set_totalchips(total);
                                 return bonus;
                             })},
    {"answer-about-me", Says::Total, true,
     framing<GameServerQueryUserInfoResponse>(
         Command::QueryUserInfoResponse,
         [](int64_t total) { return recordOf(ScriptedHall::user(kMe, ScriptedHall::kMyNick, total), 0, 0, 0); })},
    {"change-of-total", Says::Total, true,
     framing<GamerServerTotalScoreChanged>(Command::TotalScoreChanged,
                                           [](int64_t total) {
                                               GamerServerTotalScoreChanged change;
                                               change.set_userid(kMe);
                                               change.set_totalscorechanged(1);
                                               change.set_totalscoreafterchanged(total);
                                               change.set_reason(SCORE_REASON_0);
                                               return change;
                                           })},
    {"purchase", Says::Total, true,
     framing<MiddleLayerServer::PaySuccessNotify>(Command::PaySuccessNotify,
                                                  [](int64_t total) {
                                                      MiddleLayerServer::PaySuccessNotify purchase;
                                                      purchase.set_userid(kMe);
                                                      purchase.set_newscore(total);
                                                      purchase.set_type(MiddleLayerServer::PROPERTY_CHANGE_PURCHASE);
                                                      return purchase;
                                                  })},
    {"daily-sign-in", Says::Total, false,
     framing<SignInResponse>(Command::SignInResponse,
                             [](int64_t total) {
                                 SignInResponse signedIn;
                                 signedIn.set_result(RESULT_SUCCESS);
                                 signedIn.set_userid(kMe);
                                 signedIn.set_rewardchips(500);
                                 signedIn.set_finalchips(static_cast<int32_t>(total));
                                 return signedIn;
                             })},
    {"sign-in-reward", Says::Total, false,
     framing<GetSignInRewardResponse>(Command::GetSignInRewardResponse,
                                      [](int64_t total) {
                                          GetSignInRewardResponse reward;
                                          reward.set_result(RESULT_SUCCESS);
                                          reward.set_rewardtype(1);
                                          reward.set_userid(kMe);
                                          ItemPair& chips = *reward.add_rewarditem();
                                          chips.set_itemtype(0);
                                          chips.set_itemcount(total);
                                          return reward;
                                      })},
    {"chips-given", Says::Loss, true,
     framing<GameServerPresentScoreResponse>(Command::PresentScoreResponse,
                                             [](int64_t amount) {
                                                 GameServerPresentScoreResponse present;
                                                 present.set_result(RESULT_SUCCESS);
                                                 present.set_useridfrom(kMe);
                                                 present.set_useridto(kSomebody);
                                                 present.set_scorefrom(amount);
                                                 present.set_scoreto(amount);
                                                 return present;
                                             })},
    {"chips-received", Says::Gain, true,
     framing<GameServerPresentScoreResponse>(Command::PresentScoreResponse,
                                             [](int64_t amount) {
                                                 GameServerPresentScoreResponse present;
                                                 present.set_result(RESULT_SUCCESS);
                                                 present.set_useridfrom(kSomebody);
                                                 present.set_useridto(kMe);
                                                 present.set_scorefrom(amount);
                                                 present.set_scoreto(amount);
                                                 return present;
                                             })},
    {"property-bought", Says::Loss, true,
     framing<BuyPropertyRsp>(Command::BuyPropertyResponse,
                             [](int64_t amount) {
                                 BuyPropertyRsp purchase;
                                 purchase.set_returncode(RESULT_SUCCESS);
                                 purchase.set_useridfrom(kMe);
                                 purchase.set_useridto(kMe);
                                 purchase.set_subscore(amount);
                                 return purchase;
                             })},
    {"property-sold", Says::Gain, true,
     framing<SellPropertyRsp>(Command::SellPropertyResponse,
                              [](int64_t amount) {
                                  SellPropertyRsp sale;
                                  sale.set_returncode(RESULT_SUCCESS);
                                  sale.set_userid(kMe);
                                  sale.set_addscore(amount);
                                  return sale;
                              })},
    {"correction", Says::Gain, true,
     framing<GamerServerChangeScoreWithOldConnection>(Command::ChangeScoreWithOldConnection,
                                                      [](int64_t amount) {
                                                          GamerServerChangeScoreWithOldConnection change;
                                                          change.set_userid(kMe);
                                                          change.set_totalscorechanged(amount);
                                                          return change;
                                                      })},
    {"online-reward", Says::Gain, true,
     framing<OnlineRewardResponse>(Command::OnlineRewardResponse,
                                   [](int64_t amount) {
                                       OnlineRewardResponse reward;
                                       reward.set_result(RESULT_SUCCESS);
                                       reward.set_userid(kMe);
                                       reward.set_reward(amount);
                                       return reward;
                                   })},
    {"table-reward", Says::Gain, true,
     framing<TableReward>(Command::TableReward,
                          [](int64_t amount) {
                              TableReward reward;
                              reward.set_userid(kMe);
                              reward.set_scoreadd(amount);
                              return reward;
                          })},
};

constexpr int64_t kTold = 62000;
constexpr int64_t kAmount = 1234;

// My total after the message, from `before`.
int64_t after(const TotalMessage& message, int64_t before, int64_t figure) {
    switch (message.says) {
    case Says::Total: return figure;
    case Says::Gain: return before + figure;
    case Says::Loss: return before - figure;
    }
    return before;
}

class MyTotalTest : public ScriptedTableTest, public testing::WithParamInterface<TotalMessage> {
protected:
    const TotalMessage& message() const { return GetParam(); }
    int64_t figure() const { return message().says == Says::Total ? kTold : kAmount; }

    void openMyProfile() {
        player.tap(kMyCornerOfTheLobby);
        player.wait(kFadeSeconds);
        ASSERT_TRUE(onStage<MyProfileLayer>());
    }
    void expectShownAtTheLobby(int64_t total) {
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);
        EXPECT_TRUE(player.seesExactly(" " + std::to_string(total))) << "in the bar";
        EXPECT_TRUE(player.seesExactly("$ " + std::to_string(total))) << "in my profile";
    }

    // The deal's boot, in one write with the message: the hall's total, told before the deal, is still short of the
    // boot, and told after it holds it already.
    void playWithTheDeal(bool messageFirst) {
        enter();
        const std::string deal = ScriptedHall::logicFrame(handOf<Tarrow::TarrowServerGameStart>(kEverybody));
        const int64_t hallHolds = messageFirst ? kTold : kTold - kBoot;
        const std::string told = message().frameOf(message().says == Says::Total ? hallHolds : kAmount);
        hall.sendBytes(messageFirst ? told + deal : deal + told);
        waitUntilPlayed();
        player.waitUntil([this] { return shownTable().m_iMainMsgLockCount == 0; });
        const int64_t total =
            message().says == Says::Total ? kTold - kBoot : after(message(), ScriptedHall::kMyChips - kBoot, kAmount);
        EXPECT_EQ(data.m_MyUserInfo.m_llTotalScore, total);

        choose("To Lobby");
        player.tap("OK");
        ASSERT_TRUE(player.seesPicture(kLobbyBackground));
        openMyProfile();
        expectShownAtTheLobby(total);
    }
};

TEST_P(MyTotalTest, AtTheLobbyTheBarAndMyProfileShowItWithinAFrame) {
    openMyProfile();
    hall.sendBytes(message().frameOf(figure()));
    player.waitFrames();
    expectShownAtTheLobby(after(message(), ScriptedHall::kMyChips, figure()));
    player.shot(std::string("total-at-the-lobby-") + message().name);
}

using MyTotalAtTheTableTest = MyTotalTest;

TEST_P(MyTotalAtTheTableTest, ComingAfterTheDealItLeavesTheLobbyTheHallsTotal) {
    playWithTheDeal(false);
}

// A total marked with a later record than its message's own would hold the deal that follows it, and keep its boot.
TEST_P(MyTotalAtTheTableTest, ComingBeforeTheDealItLeavesTheLobbyTheHallsTotal) {
    playWithTheDeal(true);
}

// A login answer of 10,000 and a bonus that tells 12,000: in the login answer's write (below 0), or that long after it.
class LoginBonusTest : public ClientTest, public testing::WithParamInterface<double> {
protected:
    static std::string bonusOf(int64_t total) {
        return std::ranges::find(kMessages, std::string_view("login-bonus"), &TotalMessage::name)->frameOf(total);
    }
};

TEST_P(LoginBonusTest, TheLobbysBarShowsTheBonusWithinAFrame) {
    const LoginResponse login = ScriptedHall::acceptedLogin(ScriptedHall::user(kMe, ScriptedHall::kMyNick, 10000));
    const double delay = GetParam();
    hall.loginAnswer = std::nullopt;
    hall.onRequest(Command::LoginRequest, [&](const ScriptedHall::Request&) {
        hall.sendBytes(ScriptedHall::frame(Command::LoginResponse, login) + (delay < 0 ? bonusOf(12000) : ""));
    });
    launch();
    hall.logIn();
    player.waitUntil([this] { return player.seesPicture(kLobbyBackground); });
    if (delay >= 0) {
        player.wait(delay);
        ASSERT_TRUE(player.seesExactly(" 10000"));
        hall.sendBytes(bonusOf(12000));
    }
    player.waitFrames();
    EXPECT_TRUE(player.seesExactly(" 12000"));
    player.shot(delay < 0 ? std::string("login-bonus-in-the-logins-write")
                          : fmt::format("login-bonus-{}ms-after", static_cast<int>(delay * 1000)));
}

INSTANTIATE_TEST_SUITE_P(, LoginBonusTest, testing::Values(-1.0, 0.1, 1.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param < 0 ? std::string("InTheLoginsWrite")
                                                   : fmt::format("{}msAfter", static_cast<int>(info.param * 1000));
                         });

std::string nameOf(const testing::TestParamInfo<TotalMessage>& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
}

std::vector<TotalMessage> comingAtTheTable() {
    std::vector<TotalMessage> messages;
    std::ranges::copy_if(kMessages, std::back_inserter(messages), &TotalMessage::atTheTable);
    return messages;
}

INSTANTIATE_TEST_SUITE_P(, MyTotalTest, testing::ValuesIn(kMessages), nameOf);
INSTANTIATE_TEST_SUITE_P(, MyTotalAtTheTableTest, testing::ValuesIn(comingAtTheTable()), nameOf);

} // namespace
