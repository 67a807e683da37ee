// The answers of the roulette, the exchange, the try-luck draw, the missions and the two sign-in services.
#include "ClientGameServer/SignIn.pb.h"
#include "Platform/Engine/Graphics/TextLayout.h"
#include "Tests/Support/Basic/UnknownField.h"
#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tests here send one message to the hall and compare the whole recorded list of posts, so a
// missing, repeated or differently loaded notification fails as surely as a wrong one.
class HallServiceHandlersTest : public ScreenlessClientTest {
protected:
    // The log is created before the message goes out, so it holds just what this one message
    // caused. The comparison covers the payload as well as the name: the notification must carry
    // the message that was sent.
    void expectAnnounced(Command command, const google::protobuf::MessageLite& message, const char* notification) {
        NotificationLog posts{notification};
        hall.send(command, message);
        EXPECT_EQ(posts.take(), Posts{with(notification, message)});
    }

    // The answer is taken by value because its return code is rewritten here. Code 2 goes out
    // first and 0 second, and a single post is expected. Had the refusal been announced too, the
    // list would hold two entries.
    template <class Answer>
    void expectAnnouncedOnSuccess(Command command, Answer answer, const char* notification) {
        NotificationLog posts{notification};
        for (const int code : {2, 0}) {
            answer.set_returncode(code);
            hall.send(command, answer);
        }
        // After the loop the answer still holds code 0, so the expected payload is the successful
        // one.
        EXPECT_EQ(posts.take(), Posts{with(notification, answer)});
    }

    // The return code is left out, since expectAnnouncedOnSuccess sets it before each send.
    template <class Answer>
    static Answer listAnswer() {
        Answer answer;
        answer.set_sessionid(4);
        return answer;
    }
};

// Both commands must end in the same two fields and the same notification. Each pass sends a
// success followed by a failure, and the figures of the success have to survive.
TEST_F(HallServiceHandlersTest, BothRoulettesKeepTheirLastSuccessfulSpin) {
    NotificationLog posts{NOTIFICATION_ROULETTE_START_WHEEL_RESPONSE};
    for (const Command command : {Command::StartRouletteResponse, Command::StartRouletteNewResponse}) {
        StartRouletteResponse spin;
        spin.set_returncode(RESULT_SUCCESS);
        spin.set_costchips(500);
        // The win is the number of the command, so it differs between the two passes. If the
        // second roulette stored nothing, the figure of the first would still be there and the
        // check would fail.
        spin.set_winchips(numberOf(command));
        hall.send(command, spin);
        spin.set_returncode(RESULT_FAILURE);
        // A cost of 1 in the failed spin would replace the 500 if failures were stored.
        spin.set_costchips(1);
        hall.send(command, spin);

        EXPECT_EQ(data.m_llRouletteCostChips, 500);
        EXPECT_EQ(data.m_llRouletteWinChips, numberOf(command));
        // One post for two sends shows that the failed spin is silent. Taking the posts also
        // empties the log for the next roulette.
        EXPECT_EQ(posts.take(), Posts{NOTIFICATION_ROULETTE_START_WHEEL_RESPONSE});
    }
}

TEST_F(HallServiceHandlersTest, ExchangeAnswersAreAnnouncedOnSuccessButADrawAlways) {
    ExchangeProductRsp exchanged;
    exchanged.set_productid(1);
    exchanged.set_newstock(2);
    expectAnnouncedOnSuccess(Command::ExchangeProductResponse, exchanged, NOTIFICATION_RAVOVI_PURCHASE_RESPONSE);
    expectAnnouncedOnSuccess(Command::QueryExchangeProductListResponse, listAnswer<QueryExchangeProductListRsp>(),
                             NOTIFICATION_RAVOVI_PURCHASE_PRODUCTS_UPDATED);
    expectAnnouncedOnSuccess(Command::QueryCouponChangeHisResponse, listAnswer<QueryCouponChangeHisRsp>(),
                             NOTIFICATION_RAVOVI_TRANSACTION_UPDATED);
    expectAnnouncedOnSuccess(Command::QueryTryLuckListResponse, listAnswer<QueryTryLuckListRsp>(),
                             NOTIFICATION_TAKECHANCE_AWARDLIST_RESPONSE);

    StartTryLuckRsp draw;
    // This is the same code that the four answers above must swallow, yet here it has to be
    // announced, because a draw is reported whatever its result.
    draw.set_returncode(2);
    expectAnnounced(Command::StartTryLuckResponse, draw, NOTIFICATION_TAKECHANCE_START_RESPONSE);
}

TEST_F(HallServiceHandlersTest, TasksProgressAndRewardsAreOnlyAnnounced) {
    // The parameter is generic because the two task notices are separate message types with the
    // same setters. It is a copy that is filled and returned, so a fresh temporary can be passed
    // in.
    const auto task = [](auto notice) {
        notice.mutable_taskproperty()->set_taskcategory(TASK_CATEGORY_1);
        notice.set_rewardtype(TASK_REWARD_TYPE_1);
        notice.set_rewardcount(5);
        return notice;
    };
    const auto mission = [](auto notice) {
        notice.set_missiontype(MISSION_TYPE_DAILY);
        notice.set_missionid(7);
        return notice;
    };
    TaskFinishNotify finished = task(TaskFinishNotify());
    finished.set_userid(kMe);
    auto refused = mission(ClientGameServerGetMissoinRewardResponse());
    // The result is not zero, and the answer must still be announced unchanged.
    refused.set_result(5);
    SignIn::UserSignInRewardNotify mapReward;
    // This reward belongs to user 2 while the finished task above belongs to me. Both are expected
    // to be posted, so the announcement does not depend on whose notice it is.
    mapReward.set_userid(2);
    mapReward.set_starttime(0);

    expectAnnounced(Command::TaskToDoNotify, task(TaskToDoNotify()), NOTIFICATION_TASKTODONOTIFY);
    expectAnnounced(Command::TaskFinishNotify, finished, NOTIFICATION_TASKFINISHNOTIFY);
    expectAnnounced(Command::MissionIng, mission(ClientGameServerMissionIng()), NOTIFICATION_MISSIONING);
    expectAnnounced(Command::GetMissionRewardResponse, refused, NOTIFICATION_MISSIONREWARDRESPONSE);
    expectAnnounced(Command::UserSignInRewardNotify, mapReward, NOTIFICATION_SIGNIN_REWARD);
}

// The helpers fill one list message that is not sent until a test does so. A completion report
// carries just a type and an id, so the reward text has to come from the list that the client
// stored earlier.
class MissionHandlersTest : public ScreenlessClientTest {
protected:
    // The list counts as successful from the start. A test that needs a failed answer builds a
    // separate message.
    MissionHandlersTest() { list.set_returncode(0); }

    // Returns the mission inside the new entry, so that a caller can add rewards to it. The
    // reference points into the list and must not be used after the daily missions are cleared.
    DailyMission& addDaily(int32_t id, EnumMissionStatus status) {
        DailyMissionStatus& entry = *list.add_dailymissions();
        entry.set_status(status);
        entry.mutable_dailymission()->set_dailymissionid(id);
        entry.mutable_dailymission()->set_missiontype(DAILY_MISSION_TYPE_0);
        return *entry.mutable_dailymission();
    }

    // System missions have a list and ids of their own, so a daily and a system mission may share
    // an id, as the two with id 7 do below.
    SystemMission& addSystem(int32_t id, EnumMissionStatus status) {
        SystemMissionStatus& entry = *list.add_systemmissions();
        entry.set_status(status);
        entry.mutable_systemmission()->set_systemmissionid(id);
        entry.mutable_systemmission()->set_missiontype(SYSTEM_MISSION_TYPE_0);
        return *entry.mutable_systemmission();
    }

    // Posts left by earlier lists are thrown away first, so the comparison covers this report
    // alone. The reward text must be posted before the new count, and both must come even if the
    // text is empty.
    void expectCompletion(EnumMissionType type, int32_t id, const std::string& reward) {
        posts.take();
        ClientGameServerMissionComplete report;
        report.set_missiontype(type);
        report.set_missionid(id);
        hall.send(Command::MissionComplete, report);
        EXPECT_EQ(posts.take(),
                  (Posts{with(NOTIFICATION_SHOWMISSIONCOMPLETELAYER, reward), NOTIFICATION_NUMOFFINISHTASK}));
    }

    QueryMissionRsp list;
    NotificationLog posts{NOTIFICATION_SHOWMISSIONCOMPLETELAYER, NOTIFICATION_NUMOFFINISHTASK};
};

// Two of the four entries are completed, daily 5 and system 6, so the count is 2. Sending the list
// again must leave it at 2, not 4, and the failed answer must neither reset it nor post. The two
// completions then bring it to 4.
TEST_F(MissionHandlersTest, AListIsCountedAfreshAndEveryCompletionAddsOne) {
    addDaily(5, MISSION_STATUS_COMPLETED);
    // This status does not count as completed. The entry shares its id with system mission 7, so
    // it would change if a completion were matched by id without its type.
    addDaily(7, MISSION_STATUS_2);
    addSystem(6, MISSION_STATUS_COMPLETED);
    addSystem(7, MISSION_STATUS_0).set_chipnum(250);
    hall.send(Command::QueryMissionResponse, list);
    hall.send(Command::QueryMissionResponse, list);
    QueryMissionRsp failed;
    failed.set_returncode(1);
    hall.send(Command::QueryMissionResponse, failed);
    EXPECT_EQ(data.m_iFinishedMissionCount, 2);
    EXPECT_EQ(posts.take(), Posts(2, NOTIFICATION_NUMOFFINISHTASK));

    // System mission 7 was listed with 250 chips, which gives the text. Its stored status must
    // change to completed as well, which is checked below.
    expectCompletion(MISSION_TYPE_SYSTEM, 7, "250Chips");
    // Id 6 exists among the system missions but not among the daily ones. The reward is therefore
    // empty, yet the completion is still announced and counted.
    expectCompletion(MISSION_TYPE_DAILY, 6, "");
    EXPECT_EQ(data.m_vcSystemMission.at(1).status(), MISSION_STATUS_COMPLETED);
    EXPECT_EQ(data.m_vcDailyMission.at(1).status(), MISSION_STATUS_2);
    EXPECT_EQ(data.m_iFinishedMissionCount, 4);
}

// A text has up to three parts in a fixed order: chips, coupons and flag. A plus stands between
// chips and coupons and between coupons and flag, but chips followed directly by a flag get none,
// as in "100ChipsVIP7days". An amount of zero leaves its part out, and a flag needs both a name
// and a number of days.
TEST_F(MissionHandlersTest, TheRewardTextJoinsNeighbouringPartsWithAPlus) {
    // With the largest chip count this gives a text of 329 characters: 19 digits, "Chips", 300
    // letters and "1days". It must arrive whole.
    const std::string longName(300, 'F');
    const struct {
        int64_t chips;
        int coupons;
        std::string flag;
        int days;
        std::string text;
    } cases[] = {
        {0, 3, "VIP", 0, "3numvoucher"},
        {0, 0, "VIP", 7, "VIP7days"},
        {250, 3, "", 7, "250Chips+3numvoucher"},
        {100, 0, "VIP", 7, "100ChipsVIP7days"},
        {100, 5, "VIP", 7, "100Chips+5numvoucher+VIP7days"},
        {INT64_MAX, 0, longName, 1, "9223372036854775807Chips" + longName + "1days"},
    };
    for (const auto& c : cases) {
        // Every case uses mission id 1, so the entry of the previous case has to go before a new
        // one is added. Sending the list again also replaces the mission that the last completion
        // had changed.
        list.clear_dailymissions();
        DailyMission& mission = addDaily(1, MISSION_STATUS_0);
        mission.set_chipnum(c.chips);
        mission.set_couponnum(c.coupons);
        mission.set_flagname(c.flag);
        mission.set_flagvalidday(c.days);
        hall.send(Command::QueryMissionResponse, list);
        expectCompletion(MISSION_TYPE_DAILY, 1, c.text);
    }
}

// Both lists hold twice as many missions as are kept, and the first mission of each has oversized
// texts. What is stored must be limited in number, in the length of each text and in fields that
// the schema lacks.
TEST_F(MissionHandlersTest, AListKeepsItsFirstMissionsWithWhatALabelShowsOfTheirTexts) {
    const std::string vast(std::size_t{20} * 1024, 'x');
    const auto mostMissions = static_cast<int32_t>(CDataManager::kMostMissions);
    for (int32_t id = 0; id < 2 * mostMissions; ++id) {
        DailyMission& daily = addDaily(id, MISSION_STATUS_COMPLETED);
        SystemMission& system = addSystem(id, MISSION_STATUS_COMPLETED);
        // The oversized texts go into the first mission of each list alone, as that is the one
        // inspected below.
        if (id > 0) continue;
        for (std::string* text :
             {daily.mutable_flagname(), daily.mutable_missionname(), daily.mutable_missiondescription(),
              system.mutable_flagname(), system.mutable_missionname(), system.mutable_missiondescription()}) {
            *text = vast;
        }
        for (FlagInfo* flag : {daily.mutable_flaginfo(), system.mutable_flaginfo()}) {
            flag->set_flagid(1);
            flag->set_flagpurview(0);
            flag->set_flageffectiveday(7);
            flag->set_flagprice(100);
            flag->set_flagname(vast);
            flag->set_flagimg("http://127.0.0.1/" + vast);
        }
        // The mission is written back with an additional field of 20480 bytes that the schema does
        // not know. Protobuf normally keeps such fields when it parses and copies a message, so
        // they need a check of their own.
        daily = withUnknownField(daily, vast.size());
    }
    hall.send(Command::QueryMissionResponse, list);

    ASSERT_EQ(data.m_vcDailyMission.size(), CDataManager::kMostMissions);
    ASSERT_EQ(data.m_vcSystemMission.size(), CDataManager::kMostMissions);
    // Ids start at 0, so the last one kept is one below the limit. This shows that the tail was
    // dropped and not the head.
    EXPECT_EQ(data.m_vcDailyMission.back().dailymission().dailymissionid(), mostMissions - 1);
    // Four times the limit were sent as completed, but the count covers the stored missions, which
    // are the limit for each of the two lists.
    EXPECT_EQ(data.m_iFinishedMissionCount, 2 * mostMissions);
    const DailyMission& daily = data.m_vcDailyMission.front().dailymission();
    const SystemMission& system = data.m_vcSystemMission.front().systemmission();
    for (const std::string* text : {&daily.flagname(), &daily.missionname(), &daily.missiondescription(),
                                    &system.flagname(), &system.missionname(), &system.missiondescription()}) {
        EXPECT_EQ(text->size(), engine::TextLayout::kMostCharacters);
    }
    // A shortened name can still be read, but a shortened link would point somewhere else. So
    // names are cut and an oversized link is dropped altogether.
    for (const FlagInfo* flag : {&daily.flaginfo(), &system.flaginfo()}) {
        EXPECT_EQ(flag->flagname().size(), engine::TextLayout::kMostCharacters);
        EXPECT_EQ(flag->flagimg(), "") << "a link too long to keep whole is not kept";
    }
    // The three texts and the flag name take four times the limit, which leaves one more for the
    // small fields. The unknown field alone would fill that, since the limit cannot exceed the
    // 20480 characters that were cut down to it.
    EXPECT_LT(daily.ByteSizeLong(), 5 * engine::TextLayout::kMostCharacters) << "nor a field the schema does not know";
}

class SignInHandlersTest : public ScreenlessClientTest {
protected:
    // The log listens to all the sign-in notifications and the one for my own data, so each test
    // also notices a post that belongs to another answer.
    NotificationLog posts{NOTIFICATION_UPDATE_MYINFO,    NOTIFICATION_SIGNIN_STATUS_DATA,
                          NOTIFICATION_SIGNIN_SIGN,      NOTIFICATION_SIGNIN_GETREWARD,
                          NOTIFICATION_SIGNIN_UPDATEMAP, NOTIFICATION_SIGNIN_SIGNINRESPONSE};
};

TEST_F(SignInHandlersTest, AStatusIsAnnouncedOnSuccess) {
    QuerySignInStatusResponse status;
    for (const int result : {2, 0}) {
        status.set_result(result);
        hall.send(Command::QuerySignInStatusResponse, status);
    }
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_SIGNIN_STATUS_DATA, status)});
}

// An answer is taken if it succeeded, is mine and does not carry a negative total. A missing total
// is fine and leaves my chips alone, while a total of 0 was sent and must be stored.
TEST_F(SignInHandlersTest, SigningInSetsMyChipsOnlyToATotalThatWasSent) {
    // My chips carry over from case to case. The rows that expect the initial amount therefore
    // come before those that change it.
    const struct {
        int result;
        uint64_t userID;
        std::optional<int> finalChips;
        bool taken;
        int64_t myChips;
    } cases[] = {
        {2, kMe, 12500, false, kChips}, {0, 2, 12500, false, kChips}, {0, kMe, -1, false, kChips},
        {0, kMe, {}, true, kChips},     {0, kMe, 12500, true, 12500}, {0, kMe, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SignInResponse response;
        response.set_result(c.result);
        response.set_userid(c.userID);
        if (c.finalChips) response.set_finalchips(*c.finalChips);
        hall.send(Command::SignInResponse, response);

        // My data is announced before the sign-in itself, and a rejected answer posts neither.
        const Posts announced{NOTIFICATION_UPDATE_MYINFO, with(NOTIFICATION_SIGNIN_SIGN, response)};
        EXPECT_EQ(posts.take(), c.taken ? announced : Posts());
        EXPECT_EQ(me.m_llTotalScore, c.myChips);
    }
}

// The same answer is sent twice, first for user 2 and then for me. Both are announced, but the
// totals change and my data is reported just for mine.
TEST_F(SignInHandlersTest, AClaimedRewardGivesMyNewTotals) {
    GetSignInRewardResponse response;
    response.set_result(0);
    response.set_rewardtype(1);
    response.set_userid(2);
    // Types 0, 1 and 2 set chips, speakers and coupons, and type 5 matches none of them. Counts
    // are new totals, not additions: the 9 and then the 3 of type 1 leave 3 speakers, not 12. The
    // chips do not fit into 32 bits.
    for (const auto& [type, count] : {std::pair<int, int64_t>{0, 5'000'000'000}, {1, 9}, {1, 3}, {2, 7}, {5, 1}}) {
        ItemPair& item = *response.add_rewarditem();
        item.set_itemtype(type);
        item.set_itemcount(count);
    }
    const auto totals = [&] { return std::array<int64_t, 3>{me.m_llTotalScore, me.m_iSpeakerCount, me.m_iCoupon}; };

    hall.send(Command::GetSignInRewardResponse, response);
    EXPECT_THAT(totals(), ElementsAre(kChips, 0, 0));
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_SIGNIN_GETREWARD, response)});

    response.set_userid(kMe);
    hall.send(Command::GetSignInRewardResponse, response);
    EXPECT_THAT(totals(), ElementsAre(5'000'000'000, 3, 7));
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_UPDATE_MYINFO, with(NOTIFICATION_SIGNIN_GETREWARD, response)}));
}

// The map is stored when the answer is addressed to me. A later successful step then adds to the
// stored position.
TEST_F(SignInHandlersTest, MyMapIsCachedAndMyStepsAdvanceOnIt) {
    SignIn::GetUserCurrentSignInMapResponse response;
    response.set_result(0);
    // The progress below already names me, but this outer id names user 2, and it alone must
    // decide that the map is ignored.
    response.set_userid(2);
    response.set_nextsigninstarttime(11);
    SignIn::SignInMap& map = *response.mutable_signinmap();
    map.set_title("Spring");
    map.set_starttime(1);
    map.set_stoptime(2);
    map.set_totalstep(3);
    map.set_bgimagesequenceid(4);
    map.set_usersignininterval(5);
    map.set_usertotalsignincount(6);
    map.set_timetogetsigninchance(7);
    SignIn::UserSignInMap& progress = *response.mutable_usersigninmap();
    progress.set_userid(kMe);
    progress.set_signinmapid(1);
    progress.set_currentstep(8);
    progress.set_lastsignintime(9);
    progress.set_userusedsignincount(10);

    hall.send(Command::GetSignInMapResponse, response);
    EXPECT_THAT(posts.take(), IsEmpty());
    response.set_userid(kMe);
    hall.send(Command::GetSignInMapResponse, response);
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_SIGNIN_UPDATEMAP});
    EXPECT_EQ(data.m_strSignInTitle, "Spring");
    // The values 1 to 11 are all different, so two fields that were swapped or read from the wrong
    // place would show up here.
    EXPECT_THAT((std::array{data.m_iSignInStartTime, data.m_iSignInStopTime, data.m_iSignInTotalStep,
                            data.m_iSignInBgImageSequenceID, data.m_iSignInInterval, data.m_iSignInTotalCount,
                            data.m_iTimeToGetSignInChance, data.m_iSignInCurrentStep, data.m_iSignInLastTime,
                            data.m_iSignInUsedCount, data.m_iNextSignInStartTime}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    SignIn::UserSignInResponse step;
    step.set_userid(kMe);
    step.set_starttime(99);
    step.set_stepadded(2);
    // The refused step comes first. The position goes from 8 to 10 by the one successful step of
    // 2, and would reach 12 if the refusal counted too.
    for (const int result : {2, 0}) {
        step.set_result(result);
        hall.send(Command::UserSignInResponse, step);
    }
    EXPECT_EQ(data.m_iSignInCurrentStep, 10);
    EXPECT_EQ(data.m_iSignInLastTime, 99);
    EXPECT_EQ(posts.take(), Posts{with(NOTIFICATION_SIGNIN_SIGNINRESPONSE, step)});
}

} // namespace
