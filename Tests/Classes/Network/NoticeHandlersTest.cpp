#include "Tests/Support/ScreenlessClientTest.h"

using namespace GameServer;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class NoticeHandlersTest : public ScreenlessClientTest {
protected:
    static SingleNotification notice(uint64_t id) {
        SingleNotification source;
        source.set_notificationid(id);
        source.set_notificationtitle("title");
        source.set_notificationcontent("content");
        source.set_notificationaddtime("added");
        return source;
    }

    static SingleNotification urgentNotice(uint64_t id, const char* popTime) {
        SingleNotification source = notice(id);
        source.set_notificationtype(PB::NOTIFICATION_TYPE_IMPORTANT);
        source.set_notificationforcepoptime(popTime);
        return source;
    }

    static SingleActivity activity(uint64_t id, PB::EnumSysActivityType type, PB::EnumSysActivityExpiredType expired) {
        SingleActivity source;
        source.set_activityid(id);
        source.set_activitytitle("title");
        source.set_activitysummary("summary");
        source.set_activitycontent("content");
        source.set_activityaddtime("added");
        source.set_activityexpiredtime("expires");
        source.set_activitypicurl("picture");
        source.set_activitytype(type);
        source.set_activityexpired(expired);
        return source;
    }

    void sendList(std::initializer_list<SingleNotification> notices, EnumResult result = RESULT_SUCCESS) {
        GetNotificationResponse list;
        list.set_result(result);
        list.set_sessionid(0);
        for (const SingleNotification& source : notices) *list.add_notifications() = source;
        hall.send(Command::GetNotificationResponse, list);
    }

    void broadcast(EnumBroadcastEventType type, const std::string& body) {
        ServerClientBroadcastData envelope;
        envelope.set_broadcasteventtype(type);
        envelope.set_serialized(body);
        hall.send(Command::BroadcastData, envelope);
    }

    static auto hasID(uint64_t id) { return Field(&SSysNoticeMsg::m_uNoticeID, id); }

    NotificationLog posts{
        NOTIFICATION_SYSTEMNOTICE_IMPORTENT, NOTIFICATION_NOTICE_UPDATE,        NOTIFICATION_GOTACTIVITY_IMPORTENT,
        NOTIFICATION_ACTIVITY_UPDATE,        NOTIFICATION_SYSTEMNOTICE_POPUP,   NOTIFICATION_ACTIVITY_POPUP,
        NOTIFICATION_EXCHANGERAVOVI_OPEN,    NOTIFICATION_EXCHANGERAVOVI_CLOSE, NOTIFICATION_TAKECHANCE_ADDWINNER};
};

TEST_F(NoticeHandlersTest, AListedNoticeKnowsWhetherItWasRead) {
    data.rememberNoticeReaded(1);
    data.rememberNoticeReaded(9);
    SingleNotification read = notice(1);
    read.set_notificationsummary("summary");
    read.set_notificationforcepoptime("pops");
    sendList({notice(3)}, RESULT_FAILURE);
    sendList({read, notice(2)});

    EXPECT_THAT(data.m_vcSysNoticeMsg, ElementsAre(FieldsAre(0, 1, "title", "summary", "content", "added", "pops", 1),
                                                   FieldsAre(0, 2, "title", "", "content", "added", "", 2)));
    EXPECT_THAT(data.m_vcNoticeReaded, ElementsAre(1));
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_NOTICE_UPDATE});
}

TEST_F(NoticeHandlersTest, AListedNoticeIsImportantOnceItsTimeHasPassed) {
    sendList({urgentNotice(1, "2024-03-15 11:59:59"), urgentNotice(2, "2024-03-15 12:00:00"),
              urgentNotice(3, "2024-10-01 00:00:00"), urgentNotice(4, "")});
    EXPECT_THAT(data.m_vcImportantSysNoticeMsg, ElementsAre(hasID(1), hasID(4)));
    EXPECT_THAT(data.m_vcSysNoticeMsg, ElementsAre(hasID(2), hasID(3)));
    posts.take();

    sendList({});
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_SYSTEMNOTICE_IMPORTENT, NOTIFICATION_NOTICE_UPDATE}));
}

TEST_F(NoticeHandlersTest, APushedNoticeIsImportantAtOnceAndCanBeWithdrawn) {
    AddNotificationNotify added;
    *added.add_notification() = urgentNotice(1, "2999-01-01 00:00:00");
    *added.add_notification() = notice(2);
    broadcast(BROADCAST_ADD_NOTIFICATION, added.SerializeAsString());
    EXPECT_THAT(data.m_vcImportantSysNoticeMsg,
                ElementsAre(FieldsAre(0x10000, 2, "title", "", "content", "", "added", 1)));
    EXPECT_THAT(data.m_vcSysNoticeMsg, ElementsAre(FieldsAre(0, 0, "title", "", "content", "", "added", 2)));
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_SYSTEMNOTICE_IMPORTENT, NOTIFICATION_NOTICE_UPDATE}));

    broadcast(BROADCAST_ADD_NOTIFICATION, "");
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_NOTICE_UPDATE}) << "nothing important came with this one";

    DeleteNotificationNotify deleted;
    deleted.add_notificationid(1);
    broadcast(BROADCAST_DELETE_NOTIFICATION, deleted.SerializeAsString());
    EXPECT_THAT(data.m_vcImportantSysNoticeMsg, IsEmpty());
    EXPECT_EQ(posts.take(), Posts{NOTIFICATION_NOTICE_UPDATE});
}

TEST_F(NoticeHandlersTest, ActivitiesAreListedPushedAndWithdrawn) {
    GetActivityResponse list;
    list.set_result(RESULT_SUCCESS);
    list.set_sessionid(0);
    *list.add_activities() = activity((1ULL << 32) + 1, PB::ACTIVITY_TYPE_IMPORTANT, PB::ACTIVITY_NOT_EXPIRED);
    hall.send(Command::GetActivityResponse, list);
    EXPECT_THAT(data.m_vcImportantActivityMsg,
                ElementsAre(FieldsAre(0x10000, 3, "title", "summary", "content", "expires", "picture", 1)));
    EXPECT_EQ(posts.take(), (Posts{NOTIFICATION_GOTACTIVITY_IMPORTENT, NOTIFICATION_ACTIVITY_UPDATE}));

    AddActivityNotify added;
    *added.add_activity() = activity(2, PB::ACTIVITY_TYPE_NORMAL, PB::ACTIVITY_EXPIRED);
    broadcast(BROADCAST_ADD_ACTIVITY, added.SerializeAsString());
    DeleteActivityNotify deleted;
    deleted.add_activityid(1);
    broadcast(BROADCAST_DELETE_ACTIVITY, deleted.SerializeAsString());
    EXPECT_THAT(data.m_vcActivityMsg, ElementsAre(Field(&SActivityMsg::m_iState, 4)));
    EXPECT_THAT(data.m_vcImportantActivityMsg, IsEmpty());
    EXPECT_EQ(posts.take(), Posts(2, NOTIFICATION_ACTIVITY_UPDATE));
}

TEST_F(NoticeHandlersTest, TheOtherEventsAreOnlyAnnounced) {
    ForcePopNotificationNotify popNotice;
    popNotice.add_notificationid(5);
    ForcePopActivityNotify popActivity;
    popActivity.add_activityid(6);
    TryLuckNotify winner;
    winner.set_userid(7);
    winner.set_usernick("Ravi");
    winner.set_productid(8);
    const std::string rubbish = "\xFF\xFF";

    const struct {
        EnumBroadcastEventType type;
        std::string body;
        Posts posts;
        bool exchangeOpen;
    } cases[] = {
        {BROADCAST_FORCE_POP_NOTIFICATION,
         popNotice.SerializeAsString(),
         {with(NOTIFICATION_SYSTEMNOTICE_POPUP, popNotice)}},
        {BROADCAST_FORCE_POP_NOTIFICATION, rubbish, {}},
        {BROADCAST_FORCE_POP_ACTIVITY,
         popActivity.SerializeAsString(),
         {with(NOTIFICATION_ACTIVITY_POPUP, popActivity)}},
        {BROADCAST_TRY_LUCK_WINNER, winner.SerializeAsString(), {with(NOTIFICATION_TAKECHANCE_ADDWINNER, winner)}},
        {BROADCAST_EXCHANGE_OPEN, rubbish, {NOTIFICATION_EXCHANGERAVOVI_OPEN}, true},
        {BROADCAST_8, "", {}, true},
        {BROADCAST_EXCHANGE_CLOSE, "", {NOTIFICATION_EXCHANGERAVOVI_CLOSE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        broadcast(c.type, c.body);
        EXPECT_EQ(posts.take(), c.posts);
        EXPECT_EQ(data.m_bExchangeOpen, c.exchangeOpen);
    }

    hall.send(Command::BroadcastData);
    EXPECT_THAT(posts.take(), IsEmpty());
}

} // namespace
