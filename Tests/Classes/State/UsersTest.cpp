// The user record, my own user, the users looked up and their properties.
#include "Classes/AppFrame/SettingsKeys.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Support/Basic/UnknownField.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The helpers build server messages, which the tests hand to data before reading its records. News
// of a user can land in three places: my own record, an entry at the table and the users looked
// up.
class UsersTest : public ScreenlessClientTest {
protected:
    // A user with every optional field and list that the record keeps.
    static BasicUserInfo decoratedUser(uint64_t id) {
        BasicUserInfo basic = user(id);
        // The values count upwards from 3, so a field copied to the wrong member shows. The gift
        // index needs more than 32 bits, which a narrower member would lose.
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

    // The value travels as text whatever the field, so even a gender has to be parsed by the
    // receiver.
    static GameServerModifyUserInfoResponse edit(uint64_t userID, EnumUserInfoFieldName field, const char* value) {
        GameServerModifyUserInfoResponse response;
        response.set_userid(userID);
        PairIntString& change = *response.add_kv();
        change.set_fieldname(field);
        change.set_fieldvalue(value);
        return response;
    }

    // Longer than any label lays out, and short enough for a quick test.
    static inline const std::string vast = std::string(std::size_t{64} * 1024, 'x');
    static constexpr std::size_t kShown = engine::TextLayout::kMostCharacters;

    // A user whose texts are vast and whose lists hold a hundred entries each.
    static GameServerQueryUserInfoResponse floodingAnswer(uint64_t id) {
        GameServerQueryUserInfoResponse answer = answerAbout(ScriptedHall::user(id, vast), 1);
        BasicUserInfo& basic = *answer.mutable_basicuserinfo();
        basic.set_useravatar("http://127.0.0.1/" + vast);
        // The card counts number the entries from 0, so the last card kept tells which end of the
        // list survived: 7 means the first eight.
        for (int entry = 0; entry < 100; ++entry) {
            basic.add_identity(PB::IDENTITY_1);
            PB::FuncCard card;
            card.set_cardcount(entry);
            *basic.add_funccards() = withUnknownField(card, vast.size());
            FlagInfo& flag = *basic.mutable_flags()->add_flags();
            flag.set_flagimg(vast);
            flag.set_flagname(vast);
        }
        answer.mutable_detailuserinfo()->set_gift(vast);
        answer.mutable_detailuserinfo()->set_useremail(vast);
        return answer;
    }

    static void expectKeptAsShown(const SuserFullInfo& user, const char* whose) {
        SCOPED_TRACE(whose);
        EXPECT_EQ(user.m_strNickName.size(), kShown);
        EXPECT_EQ(user.m_strAvatar, "") << "a link that is cut leads elsewhere";
        EXPECT_EQ(user.m_strGift.size(), kShown);
        EXPECT_EQ(user.m_strEmail.size(), kShown);
        EXPECT_EQ(user.m_vcIdentity.size(), SuserFullInfo::kMostListed);
        // The size is asserted, not just expected, because back() on an empty vector is undefined.
        ASSERT_EQ(user.m_vcFuncCard.size(), SuserFullInfo::kMostListed);
        EXPECT_EQ(user.m_vcFuncCard.back().cardcount(), 7) << "the first ones stay";
        EXPECT_LT(user.m_vcFuncCard.back().ByteSizeLong(), std::size_t{16})
            << "a field unknown to the schema stays out";
        ASSERT_EQ(user.m_vcFlag.size(), SuserFullInfo::kMostListed);
        for (const SFlagInfo& flag : user.m_vcFlag) {
            EXPECT_EQ(flag.FlagImg.size(), kShown);
            EXPECT_EQ(flag.FlagName.size(), kShown);
        }
    }
};

TEST_F(UsersTest, LoginFillsMyRecordAndSavesMyNickname) {
    BasicUserInfo basic = decoratedUser(kMe);
    // The record keeps the low 32 bits of the experience: 2^32 + 5 becomes 5.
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

TEST_F(UsersTest, MyNicknameIsSavedOnlyAsFarAsALabelShowsIt) {
    // Each of these is written as six bytes in the settings, which would then be longer than their load accepts.
    const std::string controls(1'000'000, '\x01');
    // A million such characters would take six million bytes in the settings. The saved name and
    // the one in the record are cut to the same length.
    data.InitMyUserInfo(ScriptedHall::acceptedLogin(ScriptedHall::user(kMe, controls)));
    EXPECT_EQ(engine::Settings::shared().getString(UD_KEY_STR_USERNICKNAME), std::string(kShown, '\x01'));
    EXPECT_EQ(me.m_strNickName, std::string(kShown, '\x01'));
}

TEST_F(UsersTest, EveryRecordOfAUserKeepsOfItsTextsAndListsOnlyWhatIsShown) {
    // The login passes on the basic part alone. Gift and e-mail arrive with the query answer, so
    // both messages are needed before my record can be checked in full.
    GameServerQueryUserInfoResponse login = floodingAnswer(kMe);
    data.InitMyUserInfo(ScriptedHall::acceptedLogin(login.basicuserinfo()));
    data.UpdateMyTableUserInfo(login);
    expectKeptAsShown(me, "mine");

    // User 2 has to sit at the table before the answer arrives, because the one answer then fills
    // two records: the entry at the seat and the user looked up.
    data.InitTableUserInfo(tableOf(kGameTypeNormal, {{2, 2}}));
    data.UpdateMyTableUserInfo(floodingAnswer(2));
    expectKeptAsShown(data.GetMyTableUserInfoBySeatID(2), "at my table");
    expectKeptAsShown(data.m_mapQueryUserInfo.at(2), "looked up");

    // Edits take another way into the record and have to obey the same bounds: the name is cut,
    // the link is dropped.
    data.ModifyMyUserInfo(edit(kMe, USER_FIELD_NICKNAME, vast.c_str()));
    data.ModifyMyUserInfo(edit(kMe, USER_FIELD_AVATAR_URL, vast.c_str()));
    EXPECT_EQ(me.m_strNickName.size(), kShown);
    EXPECT_EQ(me.m_strAvatar, "");
}

TEST_F(UsersTest, OnlyTheNewestUsersLookedUpAreKept) {
    const auto answered = [&](uint64_t id) { data.UpdateMyTableUserInfo(answerAbout(user(id), 1)); };
    const uint64_t kFirst = 10;
    // With a bound of N the ids run from 10 to 9 + 4N, and the last N stay. So 10 + 3N is the
    // oldest one found and 9 + 3N the newest one gone, and the checks below look at both sides of
    // that edge.
    const uint64_t kAll = CDataManager::kMostQueriedUsers * 4;
    answered(kFirst);
    // A repeated answer replaces the record and must not take a second place, or it would push out
    // others early.
    answered(kFirst);
    EXPECT_EQ(data.m_mapQueryUserInfo.size(), 1U);
    for (uint64_t id = kFirst + 1; id < kFirst + kAll; ++id) answered(id);

    EXPECT_EQ(data.m_mapQueryUserInfo.size(), CDataManager::kMostQueriedUsers);
    SuserFullInfo found;
    EXPECT_FALSE(data.GetUserFullInfo(kFirst, found));
    EXPECT_FALSE(data.GetUserFullInfo(kFirst + kAll - CDataManager::kMostQueriedUsers - 1, found));
    for (const uint64_t id : {kFirst + kAll - CDataManager::kMostQueriedUsers, kFirst + kAll - 1}) {
        ASSERT_TRUE(data.GetUserFullInfo(id, found)) << id;
        EXPECT_EQ(found.m_strNickName, "user" + std::to_string(id));
    }
}

TEST_F(UsersTest, AbsentNumbersAreKeptButListsAreReplaced) {
    SuserFullInfo record;
    record.fillBasic(decoratedUser(2));
    // The second message lacks the optional fields. The numbers 3 to 7 keep their old values, but
    // the avatar index falls back to -1 and the lists become empty, because a repeated field does
    // not distinguish absent from empty.
    record.fillBasic(user(2));

    EXPECT_EQ((std::array{record.m_iVipLevel, record.m_iCoupon, record.m_iGameTurnSum, record.m_iContinuousWinTime,
                          record.m_iTotalBuy}),
              (std::array{3, 4, 5, 6, 7}));
    EXPECT_EQ(record.m_iAvatarIndex, -1);
    EXPECT_THAT(record.m_vcIdentity, IsEmpty());
    EXPECT_THAT(record.m_vcFlag, IsEmpty());
}

TEST_F(UsersTest, ProfileEditsApplyToMeOnly) {
    // The text is read as a leading number, so " 1st" gives 1. Whatever is not 0 or 1 becomes 2,
    // including 2^32, which would turn into 0 if cut to 32 bits. A 0 or 1 comes before each
    // expected 2, so an edit that was ignored cannot pass.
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
        return std::array<int64_t, 4>{me.m_llTotalScore, data.GetUserTotalScore(1), data.GetUserTotalScore(2),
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
    // The decorated login puts values where a payment might write zeros. VIP level 3 and total buy
    // 7 stay because the payment lacks them, but the lists are replaced as a whole, so cards and
    // flags are emptied although just an identity was sent.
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
    // The answer's 123 overwrites my own total, unlike that of a seated stranger, whose total
    // stays. Nothing is added to the users looked up, so asking for my id there fails.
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
    // This answer has no e-mail. The entry at the seat keeps the earlier one and its own total of
    // kChips, while the looked-up record is replaced outright.
    data.UpdateMyTableUserInfo(answerAbout(ScriptedHall::user(2, "Ravi", 123), 9));

    SuserFullInfo found;
    ASSERT_TRUE(data.GetUserFullInfo(2, found));
    EXPECT_EQ(std::tie(found.m_strNickName, found.m_uWinCount, found.m_llTotalScore, found.m_iSeatID, found.m_strEmail),
              std::tuple("Ravi", 9U, kChips, 2, "ravi@example.invalid"));

    // GetUserFullInfo() preferred the entry at the table. With the seat gone, the same call falls
    // back to the looked-up record: total 123, no seat, no e-mail.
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
    // A hit copies the property into the argument. The three misses that follow, past the end,
    // negative and unknown user, leave it alone, which the id 5 proves afterwards.
    EXPECT_TRUE(data.get_property_by_index_for_uid(2, 0, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(2, 2, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(2, -1, property));
    EXPECT_FALSE(data.get_property_by_index_for_uid(3, 0, property));
    EXPECT_EQ(property.id(), 5);

    data.remove_properties_for_uid(2);
    EXPECT_EQ(data.get_property_count_for_uid(2), 0);
}

TEST_F(UsersTest, PropertiesAreKeptForAFewUsersAndAsFarAsShown) {
    PropertyInfo property;
    property.set_name(vast);
    property.set_picurl("http://127.0.0.1/" + vast);
    property = withUnknownField(property, vast.size());
    // One owner more than the bound, and ten properties more per owner than are kept, cross both
    // limits in one pass. The owner who came first goes, but of one owner's properties the first
    // stay.
    const uint64_t kOwners = CDataManager::kMostPropertyOwners + 1;
    for (uint64_t owner = 1; owner <= kOwners; ++owner) {
        for (std::size_t n = 0; n < CDataManager::kMostPropertiesPerUser + 10; ++n) {
            property.set_id(static_cast<int32_t>(n));
            data.add_property_for_uid(owner, property);
        }
    }

    EXPECT_EQ(data.get_property_count_for_uid(1), 0) << "the first owner went";
    EXPECT_EQ(data.get_property_count_for_uid(kOwners), static_cast<int32_t>(CDataManager::kMostPropertiesPerUser));
    const auto last = static_cast<int32_t>(CDataManager::kMostPropertiesPerUser) - 1;
    ASSERT_TRUE(data.get_property_by_index_for_uid(kOwners, last, property));
    EXPECT_EQ(property.id(), last) << "the first ones stay";
    EXPECT_EQ(property.name().size(), kShown);
    EXPECT_EQ(property.picurl(), "");
    // The kept name takes kShown bytes. The spare 64 leave room for its tag, the id and the empty
    // link, but not for the unknown field.
    EXPECT_LT(property.ByteSizeLong(), kShown + 64) << "a field unknown to the schema stays out";

    // The profile asks again and again for one user; the others stay.
    for (int asked = 0; asked < 10; ++asked) {
        // These rounds must not count as new owners: if removing left the old place behind, the
        // repeated additions would push out others.
        data.remove_properties_for_uid(kOwners);
        data.add_property_for_uid(kOwners, property);
    }
    for (uint64_t owner = 2; owner <= kOwners; ++owner) EXPECT_GT(data.get_property_count_for_uid(owner), 0) << owner;
}

} // namespace
