// Daily and system missions, and tasks.
#include "Classes/Network/Handlers/Routes.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/Containers.h"
#include "Classes/State/KeptText.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace GameServer;

template <class Status>
int32_t countCompleted(const std::vector<Status>& missions) {
    return static_cast<int32_t>(std::ranges::count(missions, MISSION_STATUS_COMPLETED, &Status::status));
}

// The first missions of a list, as many as the state keeps, with their texts as far as a label lays them out and
// their flags' picture links whole or not at all.
template <class Status, class Mission>
std::vector<Status> keptMissions(const google::protobuf::RepeatedPtrField<Status>& list,
                                 Mission* (Status::*mission)()) {
    const auto first = firstOf(list, CDataManager::kMostMissions);
    std::vector<Status> kept(first.begin(), first.end());
    for (Status& status : kept) {
        Mission& entry = *(status.*mission)();
        forgetUnknownFields(status);
        forgetUnknownFields(entry);
        for (std::string* text :
             {entry.mutable_flagname(), entry.mutable_missionname(), entry.mutable_missiondescription()}) {
            cutToShown(*text);
        }
        if (!entry.has_flaginfo()) continue;
        FlagInfo& flag = *entry.mutable_flaginfo();
        forgetUnknownFields(flag);
        cutToShown(*flag.mutable_flagname());
        for (std::string* link : {flag.mutable_flagimg(), flag.mutable_flagimginstore()}) *link = wholeLink(*link);
    }
    return kept;
}

void onMissionList(const QueryMissionRsp& list) {
    if (list.returncode() != RESULT_SUCCESS) return;
    clientState().m_vcDailyMission = keptMissions(list.dailymissions(), &DailyMissionStatus::mutable_dailymission);
    clientState().m_vcSystemMission = keptMissions(list.systemmissions(), &SystemMissionStatus::mutable_systemmission);
    clientState().m_iFinishedMissionCount =
        countCompleted(clientState().m_vcDailyMission) + countCompleted(clientState().m_vcSystemMission);
    postNotification(NOTIFICATION_NUMOFFINISHTASK);
}

// Chips, coupons and a flag, as in "100Chips+5numvoucher+VIP7days". A plus joins neighbouring parts only.
template <class Mission>
std::string rewardText(const Mission& mission) {
    const bool chips = mission.chipnum() != 0;
    const bool coupons = mission.couponnum() != 0;
    const bool flag = mission.flagvalidday() > 0 && !mission.flagname().empty();

    std::string text;
    if (chips) text += fmt::format("{}{}", mission.chipnum(), localized("Chips"));
    if (chips && coupons) text += '+';
    if (coupons) text += fmt::format("{}{}", mission.couponnum(), localized("numvoucher"));
    if (coupons && flag) text += '+';
    if (flag) text += fmt::format("{}{}{}", mission.flagname(), mission.flagvalidday(), localized("days"));
    return text;
}

// Both mark the first mission of that id and return its reward text, which is empty when there is no such mission.
std::string completeDailyMission(int32_t id) {
    for (DailyMissionStatus& entry : clientState().m_vcDailyMission) {
        if (entry.dailymission().dailymissionid() != id) continue;
        entry.set_status(MISSION_STATUS_COMPLETED);
        return rewardText(entry.dailymission());
    }
    return {};
}

std::string completeSystemMission(int32_t id) {
    for (SystemMissionStatus& entry : clientState().m_vcSystemMission) {
        if (entry.systemmission().systemmissionid() != id) continue;
        entry.set_status(MISSION_STATUS_COMPLETED);
        return rewardText(entry.systemmission());
    }
    return {};
}

void onMissionComplete(const ClientGameServerMissionComplete& report) {
    const bool daily = report.missiontype() == MISSION_TYPE_DAILY;
    engine::Text reward(daily ? completeDailyMission(report.missionid()) : completeSystemMission(report.missionid()));
    ++clientState().m_iFinishedMissionCount;
    engine::NotificationCenter::shared().post(NOTIFICATION_SHOWMISSIONCOMPLETELAYER, &reward);
    postNotification(NOTIFICATION_NUMOFFINISHTASK);
}

} // namespace

void addMissionRoutes(MessageRouter& router) {
    router.route(Command::QueryMissionResponse, onMissionList);
    router.route(Command::MissionComplete, onMissionComplete);
    router.announce<ClientGameServerGetMissoinRewardResponse>(Command::GetMissionRewardResponse,
                                                              NOTIFICATION_MISSIONREWARDRESPONSE);
    router.announce<ClientGameServerMissionIng>(Command::MissionIng, NOTIFICATION_MISSIONING);
    router.announce<TaskToDoNotify>(Command::TaskToDoNotify, NOTIFICATION_TASKTODONOTIFY);
    router.announce<TaskFinishNotify>(Command::TaskFinishNotify, NOTIFICATION_TASKFINISHNOTIFY);
}
