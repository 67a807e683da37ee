// The lists of notices and activities, and the events that the server broadcasts to the whole hall.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/ImportantMark.h"
#include "Platform/Engine/Core/Clock.h"

#include <fmt/chrono.h>

namespace {

using namespace GameServer;

// System notices

bool isImportant(const SingleNotification& source) {
    return source.notificationtype() == PB::NOTIFICATION_TYPE_IMPORTANT;
}

// The server writes its times in this form, in which their order is the order of the texts.
std::string localTimeText() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(engine::Clock::unixTime()));
}

SSysNoticeMsg noticeOf(const SingleNotification& source) {
    return {.m_strTitle = source.notificationtitle(),
            .m_strSummary = source.notificationsummary(),
            .m_strContent = source.notificationcontent(),
            .m_uNoticeID = source.notificationid()};
}

// A listed notice becomes important only once its time to pop up has passed.
SSysNoticeMsg listedNotice(const SingleNotification& source) {
    SSysNoticeMsg notice = noticeOf(source);
    notice.m_strAddTime = source.notificationaddtime();
    notice.m_strForcePopTime = source.notificationforcepoptime();
    notice.m_iReadState =
        clientState().isNoticeReaded(notice.m_uNoticeID) ? SSysNoticeMsg::kRead : SSysNoticeMsg::kUnread;
    if (isImportant(source) && localTimeText() > notice.m_strForcePopTime) notice.m_iType = kImportant;
    return notice;
}

// A pushed notice is due as it is added, and with no sort key it comes first in its list.
SSysNoticeMsg pushedNotice(const SingleNotification& source) {
    SSysNoticeMsg notice = noticeOf(source);
    notice.m_strForcePopTime = source.notificationaddtime();
    if (source.has_notificationtype()) notice.m_iReadState = SSysNoticeMsg::kUnread;
    if (isImportant(source)) notice.m_iType = kImportant;
    return notice;
}

void noticesChanged(bool showImportant) {
    clientState().cleanNonexistentSystemNoticeRecord();
    if (showImportant) postNotification(NOTIFICATION_SYSTEMNOTICE_IMPORTENT);
    postNotification(NOTIFICATION_NOTICE_UPDATE);
}

void onNoticeList(const GetNotificationResponse& list) {
    clientState().m_awaitedAfterLogin.answered(Command::GetNotificationRequest);
    if (list.result() != RESULT_SUCCESS) return;
    for (const SingleNotification& source : list.notifications())
        clientState().addSystemNoticeMsg(listedNotice(source));
    noticesChanged(!clientState().m_vcImportantSysNoticeMsg.empty());
}

void onNoticesAdded(const AddNotificationNotify& added) {
    bool anyImportant = false;
    for (const SingleNotification& source : added.notification()) {
        clientState().addSystemNoticeMsg(pushedNotice(source));
        anyImportant |= isImportant(source);
    }
    noticesChanged(anyImportant);
}

void onNoticesDeleted(const DeleteNotificationNotify& deleted) {
    for (const uint64_t id : deleted.notificationid()) clientState().deleteSystemNoticeMsg(id);
    noticesChanged(false);
}

// Activities

bool isImportant(const SingleActivity& source) {
    return source.activitytype() == PB::ACTIVITY_TYPE_IMPORTANT;
}

SActivityMsg activityOf(const SingleActivity& source) {
    const bool expired = source.activityexpired() == PB::ACTIVITY_EXPIRED;
    return {.m_iType = isImportant(source) ? kImportant : 0,
            .m_iState = expired ? SActivityMsg::kExpired : SActivityMsg::kRunning,
            .m_strTitle = source.activitytitle(),
            .m_strSummary = source.activitysummary(),
            .m_strContent = source.activitycontent(),
            .m_strExpiredTime = source.activityexpiredtime(),
            .m_strPicUrl = source.activitypicurl(),
            .m_iActivityID = static_cast<int32_t>(source.activityid())};
}

void activitiesChanged(bool showImportant) {
    clientState().cleanNonexistentActivityRecord();
    if (showImportant) postNotification(NOTIFICATION_GOTACTIVITY_IMPORTENT);
    postNotification(NOTIFICATION_ACTIVITY_UPDATE);
}

void onActivityList(const GetActivityResponse& list) {
    if (list.result() != RESULT_SUCCESS) return;
    for (const SingleActivity& source : list.activities()) clientState().addActivityMsg(activityOf(source));
    activitiesChanged(!clientState().m_vcImportantActivityMsg.empty());
}

void onActivitiesAdded(const AddActivityNotify& added) {
    bool anyImportant = false;
    for (const SingleActivity& source : added.activity()) {
        clientState().addActivityMsg(activityOf(source));
        anyImportant |= isImportant(source);
    }
    activitiesChanged(anyImportant);
}

void onActivitiesDeleted(const DeleteActivityNotify& deleted) {
    for (const uint64_t id : deleted.activityid()) clientState().deleteActivityMsg(id);
    activitiesChanged(false);
}

// The broadcast envelope

void onExchangeOpened() {
    clientState().m_bExchangeOpen = true;
    postNotification(NOTIFICATION_EXCHANGERAVOVI_OPEN);
}

void onExchangeClosed() {
    clientState().m_bExchangeOpen = false;
    postNotification(NOTIFICATION_EXCHANGERAVOVI_CLOSE);
}

Router<EnumBroadcastEventType> makeEventRouter() {
    Router<EnumBroadcastEventType> router;
    router.route(BROADCAST_ADD_NOTIFICATION, onNoticesAdded);
    router.route(BROADCAST_DELETE_NOTIFICATION, onNoticesDeleted);
    router.route(BROADCAST_ADD_ACTIVITY, onActivitiesAdded);
    router.route(BROADCAST_DELETE_ACTIVITY, onActivitiesDeleted);
    router.announce<ForcePopNotificationNotify>(BROADCAST_FORCE_POP_NOTIFICATION, NOTIFICATION_SYSTEMNOTICE_POPUP);
    router.announce<ForcePopActivityNotify>(BROADCAST_FORCE_POP_ACTIVITY, NOTIFICATION_ACTIVITY_POPUP);
    router.route(BROADCAST_EXCHANGE_OPEN, onExchangeOpened);
    router.route(BROADCAST_EXCHANGE_CLOSE, onExchangeClosed);
    router.announce<TryLuckNotify>(BROADCAST_TRY_LUCK_WINNER, NOTIFICATION_TAKECHANCE_ADDWINNER);
    return router;
}

void onBroadcastEvent(const ServerClientBroadcastData& envelope) {
    static const Router<EnumBroadcastEventType> events = makeEventRouter();
    events.dispatch(envelope.broadcasteventtype(), envelope.serialized());
}

} // namespace

void addNoticeRoutes(MessageRouter& router) {
    router.route(Command::GetNotificationResponse, onNoticeList);
    router.route(Command::GetActivityResponse, onActivityList);
    router.route(Command::BroadcastData, onBroadcastEvent);
}
