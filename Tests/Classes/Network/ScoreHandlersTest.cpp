#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScoreHandlersTest : public ScreenlessClientTest {
protected:
    void SetUp() override {
        ScreenlessClientTest::SetUp();
        resetTable();
    }

    void resetTable() { data.InitTableUserInfo(tableOf(kGameTypeNormal, {{0, kMe}, {1, 2}, {2, 3}})); }

    // What my record and the three seats have gained.
    std::array<int64_t, 4> gains() const {
        return {me.m_llTotalScore - kChips, data.GetUserTotalScore(0) - kChips, data.GetUserTotalScore(1) - kChips,
                data.GetUserTotalScore(2) - kChips};
    }

    static QueryUserPropertyRsp propertyPage(uint64_t owner, uint32_t request, bool end) {
        QueryUserPropertyRsp page;
        page.set_returncode(0);
        page.set_userid(owner);
        page.set_sessionid(request);
        page.set_end(end);
        PropertyInfo& property = *page.add_properties();
        property.set_id(1);
        property.set_name("Yacht");
        property.set_price(1);
        property.set_picurl("");
        property.set_type(0);
        return page;
    }

    NotificationLog posts{
        NOTIFICATION_UPDATE_MYINFO,         NOTIFICATION_SEND_CHIPS_SUCCESS,     NOTIFICATION_PRESENT_SCORE,
        NOTIFICATION_MYPROPERTY_RESPONSE,   NOTIFICATION_USERPROPERTY_RESPONSE,  NOTIFICATION_MYPROPERTY_RELOAD,
        NOTIFICATION_UPDATE_REWARDPOOLINFO, NOTIFICATION_ONLINE_REWARD_RESPONSE, NOTIFICATION_GET_REWARDPOOLINFO};
};

TEST_F(ScoreHandlersTest, APresentMovesChipsBetweenGiverAndReceiver) {
    const struct {
        uint64_t from, to;
        std::array<int64_t, 4> gains;
        Posts first;
    } cases[] = {
        {kMe, 2, {-100, -100, 90, 0}, {NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_SEND_CHIPS_SUCCESS}},
        {2, kMe, {90, 90, -100, 0}, {NOTIFICATION_UPDATE_MYINFO}},
        {2, 3, {0, 0, -100, 90}, {}},
        {kMe, kMe, {-100, -100, 0, 0}, {NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_SEND_CHIPS_SUCCESS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from {} to {}", c.from, c.to));
        resetTable();
        GameServerPresentScoreResponse present;
        present.set_useridfrom(c.from);
        present.set_useridto(c.to);
        present.set_scorefrom(100);
        present.set_scoreto(90);
        for (const EnumResult result : {RESULT_FAILURE, RESULT_SUCCESS}) {
            present.set_result(result);
            hall.send(Command::PresentScoreResponse, present);
        }

        Posts expected = c.first;
        expected.push_back(with(NOTIFICATION_PRESENT_SCORE, present));
        EXPECT_EQ(posts.take(), expected);
        EXPECT_EQ(gains(), c.gains);
    }
}

TEST_F(ScoreHandlersTest, PropertiesComeInPagesOfTheLatestRequest) {
    data.m_iPropertyRequestSeq = 5;
    hall.send(Command::QueryUserPropertyResponse, propertyPage(2, 5, false));
    EXPECT_THAT(posts.take(), IsEmpty());
    hall.send(Command::QueryUserPropertyResponse, propertyPage(2, 5, true));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_USERPROPERTY_RESPONSE});
    EXPECT_EQ(data.get_property_count_for_uid(2), 2);

    QueryUserPropertyRsp failed = propertyPage(kMe, 5, false);
    failed.set_returncode(3);
    hall.send(Command::QueryUserPropertyResponse, failed);
    hall.send(Command::QueryUserPropertyResponse, propertyPage(kMe, 4, false));
    EXPECT_EQ(posts.take(), Posts(2, NOTIFICATION_MYPROPERTY_RESPONSE));
    EXPECT_EQ(data.get_property_count_for_uid(kMe), 0);
}

TEST_F(ScoreHandlersTest, OnlyMyOwnSuccessfulDealsChangeMyChips) {
    for (const auto& [result, userID] : {std::pair<int, uint64_t>{1, kMe}, {0, 2}, {0, kMe}}) {
        BuyPropertyRsp purchase;
        purchase.set_returncode(result);
        purchase.set_useridfrom(userID);
        purchase.set_useridto(kMe);
        purchase.set_subscore(500);
        hall.send(Command::BuyPropertyResponse, purchase);

        SellPropertyRsp sale;
        sale.set_returncode(result);
        sale.set_userid(userID);
        sale.set_addscore(30);
        hall.send(Command::SellPropertyResponse, sale);
    }
    EXPECT_THAT(gains(), ElementsAre(-470, 0, 0, 0));
    EXPECT_EQ(posts.take(),
              (Posts{NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_UPDATE_MYINFO, NOTIFICATION_MYPROPERTY_RELOAD}));
}

TEST_F(ScoreHandlersTest, ACorrectionAppliesToMyRecordOnly) {
    GamerServerChangeScoreWithOldConnection correction;
    correction.set_totalscorechanged(-5'000'000'000);
    for (const uint64_t userID : {kMe + (1ULL << 32), 0ULL + kMe}) {
        correction.set_userid(userID);
        hall.send(Command::ChangeScoreWithOldConnection, correction);
    }
    EXPECT_THAT(gains(), ElementsAre(-5'000'000'000, 0, 0, 0));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_UPDATE_MYINFO});
}

TEST_F(ScoreHandlersTest, AnOnlineRewardIsDefinedInSilenceAndPaidToMeOnly) {
    OnlineRewardDefine definition;
    definition.set_time(600);
    definition.set_reward(250);
    hall.send(Command::OnlineRewardDefine, definition);
    EXPECT_EQ(data.m_iOnlineRewardTime, 600);
    EXPECT_EQ(data.m_llOnlineReward, 250);

    OnlineRewardResponse reward;
    reward.set_reward(250);
    for (const auto& [result, userID] :
         {std::pair<EnumResult, uint64_t>{RESULT_FAILURE, kMe}, {RESULT_SUCCESS, 2}, {RESULT_SUCCESS, kMe}}) {
        reward.set_result(result);
        reward.set_userid(userID);
        hall.send(Command::OnlineRewardResponse, reward);
    }
    EXPECT_THAT(gains(), ElementsAre(250, 250, 0, 0));
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_UPDATE_MYINFO, with(NOTIFICATION_ONLINE_REWARD_RESPONSE, reward)}));
}

TEST_F(ScoreHandlersTest, TheRewardPoolPaysAnybodyAtTheTable) {
    TableRewardPoolInfo pool;
    pool.set_score(8000);
    hall.send(Command::TableRewardPoolInfo, pool);
    EXPECT_EQ(data.m_llRewardPoolScore, 8000);
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_UPDATE_REWARDPOOLINFO, pool)});

    for (const uint64_t userID : {kMe, uint64_t{3}, uint64_t{99}}) {
        TableReward reward;
        reward.set_userid(userID);
        reward.set_scoreadd(40);
        hall.send(Command::TableReward, reward);
        EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_GET_REWARDPOOLINFO, reward)});
    }
    EXPECT_THAT(gains(), ElementsAre(40, 40, 0, 40));
}

} // namespace
