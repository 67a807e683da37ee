// The user record, my own user, the users looked up and their properties.
#include "Classes/AppFrame/SettingsKeys.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class UsersTest : public ScreenlessClientTest {
protected:
    // A user with every optional field and list that the record keeps.
    static BasicUserInfo decoratedUser(uint64_t id) {
        BasicUserInfo basic = user(id);
        basic.set_viplevel(static_cast<EnumVIPLevel>(3));
        basic.set_coupon(4);
        basic.set_gameturnsum(5);
        basic.set_continuouswintime(6);
        basic.set_totalbuy(7);
        basic.set_avatarindex(8);
        basic.set_newgiftid(9);
        basic.set_newgiftindex(1ULL << 40);
        basic.add_identity(PB::IDENTITY_2);
        basic.add_funccards()->set_cardcount(10);
        FlagInfo& flag = *basic.mutable_flags()->add_flags();
        flag.set_flagid(11);
        flag.set_flagpurview(12);
        flag.set_flagimg("flag.png");
        flag.set_flagname("Champion");
        flag.set_flageffectiveday(13);
        flag.set_flagprice(14);
        return basic;
    }

    static GameServerQueryUserInfoResponse answerAbout(const BasicUserInfo& basic, uint32_t wins) {
        GameServerQueryUserInfoResponse answer;
        *answer.mutable_basicuserinfo() = basic;
        answer.mutable_detailuserinfo()->set_wincount(wins);
        return answer;
    }

    static GameServerModifyUserInfoResponse edit(uint64_t userID, EnumUserInfoFieldName field, const char* value) {
        GameServerModifyUserInfoResponse response;
        response.set_userid(userID);
        PairIntString& change = *response.add_kv();
        change.set_fieldname(field);
        change.set_fieldvalue(value);
        return response;
    }
};

TEST_F(UsersTest, LoginFillsMyRecordAndSavesMyNickname) {
    BasicUserInfo basic = decoratedUser(kMe);
    basic.set_userexperience((1ULL << 32) + 5);
    data.InitMyUserInfo(ScriptedHall::acceptedLogin(basic));

    EXPECT_EQ(me.m_iExperience, 5);
    EXPECT_EQ((std::array{me.m_iVipLevel, me.m_iCoupon, me.m_iGameTurnSum, me.m_iContinuousWinTime, me.m_iTotalBuy,
                          me.m_iAvatarIndex, me.m_iNewGiftID}),
              (std::array{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(me.m_uNewGiftIndex, 1ULL << 40);
    EXPECT_THAT(me.m_vcIdentity, ElementsAre(PB::IDENTITY_2));
    ASSERT_EQ(me.m_vcFuncCard.size(), 1U);
    EXPECT_EQ(me.m_vcFuncCard[0].cardcount(), 10);
    EXPECT_THAT(me.m_vcFlag, ElementsAre(testing::FieldsAre(11, 12, "flag.png", "Champion", 13, 14)));
    EXPECT_EQ(engine::Settings::shared().getString(UD_KEY_STR_USERNICKNAME), "user1001");

    LoginResponse refused = ScriptedHall::acceptedLogin(user(2));
    refused.set_result(1);
    data.InitMyUserInfo(refused);
    EXPECT_EQ(me.m_uUserID, kMe);
}

TEST_F(UsersTest, AbsentNumbersAreKeptButListsAreReplaced) {
    SuserFullInfo record;
    record.fillBasic(decoratedUser(2));
    record.fillBasic(user(2));

    EXPECT_EQ((std::array{record.m_iVipLevel, record.m_iCoupon, record.m_iGameTurnSum, record.m_iContinuousWinTime,
                          record.m_iTotalBuy}),
              (std::array{3, 4, 5, 6, 7}));
    EXPECT_EQ(record.m_iAvatarIndex, -1);
    EXPECT_THAT(record.m_vcIdentity, IsEmpty());
    EXPECT_THAT(record.m_vcFlag, IsEmpty());
}

TEST_F(UsersTest, ProfileEditsApplyToMeOnly) {
    const std::pair<const char*, int> genders[] = {{"0", 0},  {"7", 2}, {"1", 1}, {"x", 2}, {" 1st", 1},
                                                   {"-1", 2}, {"0", 0}, {"", 2},  {"0", 0}, {"4294967296", 2}};
    for (const auto& [text, gender] : genders) {
        data.ModifyMyUserInfo(edit(kMe, USER_FIELD_GENDER, text));
        EXPECT_EQ(me.m_iGender, gender) << text;
    }

    data.ModifyMyUserInfo(edit(kMe, USER_FIELD_NICKNAME, "Mira"));
    data.ModifyMyUserInfo(edit(kMe, USER_FIELD_AVATAR_URL, "http://127.0.0.1/me.png"));
    data.ModifyMyUserInfo(edit(2, USER_FIELD_NICKNAME, "Somebody else"));
    GameServerModifyUserInfoResponse refused = edit(kMe, USER_FIELD_NICKNAME, "Refused");
    refused.set_result(RESULT_FAILURE);
    data.ModifyMyUserInfo(refused);
    EXPECT_EQ(me.m_strNickName, "Mira");
    EXPECT_EQ(me.m_strAvatar, "http://127.0.0.1/me.png");
}

TEST_F(UsersTest, PaymentAndBonusReachEverySeatOfAUserButAScoreChangeOnlyTheFirst) {
    data.InitTableUserInfo(tableOf(kGameTypeNormal, {{1, kMe}, {2, 2}, {3, kMe}}));
    const auto scores = [&] {
        return std::array{me.m_llTotalScore, data.GetUserTotalScore(1), data.GetUserTotalScore(2),
                          data.GetUserTotalScore(3)};
    };

    GamerServerTotalScoreChanged change;
    change.set_userid(kMe);
    change.set_totalscoreafterchanged(10);
    data.ModifyMyUserInfo(change);
    EXPECT_THAT(scores(), ElementsAre(10, 10, kChips, kChips));

    MiddleLayerServer::PaySuccessNotify payment;
    payment.set_userid(kMe);
    payment.set_newscore(20);
    data.UpdateMyTableUserInfo(payment);
    EXPECT_THAT(scores(), ElementsAre(20, 20, kChips, 20));

    ChipsBonusInfo bonus;
    bonus.set_userid(kMe);
    bonus.set_totalchips(30);
    data.UpdateMyTableUserInfo(bonus);
    EXPECT_THAT(scores(), ElementsAre(30, 30, kChips, 30));
}

TEST_F(UsersTest, PaymentWritesOnlyTheNumbersThatItCarries) {
    data.InitMyUserInfo(ScriptedHall::acceptedLogin(decoratedUser(kMe)));
    MiddleLayerServer::PaySuccessNotify payment;
    payment.set_userid(kMe);
    payment.set_newspeakercount(12);
    payment.add_newidentity(PB::IDENTITY_1);
    data.UpdateMyTableUserInfo(payment);

    EXPECT_EQ(me.m_llTotalScore, kChips);
    EXPECT_EQ((std::array{me.m_iSpeakerCount, me.m_iVipLevel, me.m_iTotalBuy}), (std::array{12, 3, 7}));
    EXPECT_THAT(me.m_vcIdentity, ElementsAre(PB::IDENTITY_1));
    EXPECT_THAT(me.m_vcFuncCard, IsEmpty());
    EXPECT_THAT(me.m_vcFlag, IsEmpty());
}

TEST_F(UsersTest, AnAnswerAboutMeFillsMyRecordAndIsNotLookedUp) {
    GameServerQueryUserInfoResponse answer = answerAbout(ScriptedHall::user(kMe, "Mira", 123), 9);
    answer.mutable_detailuserinfo()->set_speakercount(4);
    data.UpdateMyTableUserInfo(answer);

    EXPECT_EQ(me.m_llTotalScore, 123);
    EXPECT_EQ(me.m_uWinCount, 9U);
    EXPECT_EQ(me.m_iSpeakerCount, 4);
    SuserFullInfo found;
    EXPECT_FALSE(data.GetUserFullInfo(kMe, found));
}

TEST_F(UsersTest, AnAnswerReplacesTheLookedUpUserButOnlyCompletesTheSeatedOne) {
    data.InitTableUserInfo(tableOf(kGameTypeNormal, {{2, 2}}));
    GameServerQueryUserInfoResponse first = answerAbout(user(2), 1);
    first.mutable_detailuserinfo()->set_useremail("ravi@example.invalid");
    data.UpdateMyTableUserInfo(first);
    data.UpdateMyTableUserInfo(answerAbout(ScriptedHall::user(2, "Ravi", 123), 9));

    SuserFullInfo found;
    ASSERT_TRUE(data.GetUserFullInfo(2, found));
    EXPECT_EQ(std::tie(found.m_strNickName, found.m_uWinCount, found.m_llTotalScore, found.m_iSeatID, found.m_strEmail),
              std::tuple("Ravi", 9U, kChips, 2, "ravi@example.invalid"));

    data.InitTableUserInfo(tableOf(kGameTypeNormal, {}));
    ASSERT_TRUE(data.GetUserFullInfo(2, found));
    EXPECT_EQ(std::tie(found.m_strNickName, found.m_uWinCount, found.m_llTotalScore, found.m_iSeatID, found.m_strEmail),
              std::tuple("Ravi", 9U, 123, -1, ""));
}

TEST_F(UsersTest, PropertiesAreKeptByUserAndIndexesAreChecked) {
    PropertyInfo property;
    for (const int id : {5, 6}) {
        property.set_id(id);
        data.add_property_for_uid(2, property);
    }
    EXPECT_EQ(data.get_property_count_for_uid(2), 2);
    EXPECT_TRUE(data.get_property_by_index_for_uid(2, 0, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(2, 2, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(2, -1, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(3, 0, property));
    EXPECT_EQ(property.id(), 5);

    data.remove_properties_for_uid(2);
    EXPECT_EQ(data.get_property_count_for_uid(2), 0);
}

} // namespace
