// The cached sign-in map. Its times are seconds, kept in their low 32 bits.
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/KeptText.h"
#include "Classes/State/WrappingMath.h"
#include "ClientGameServer/SignIn.pb.h"
#include "Platform/Engine/Core/Clock.h"
#include "Platform/Engine/Core/NotificationCenter.h"

// Caches my sign-in map from two server answers and asks for a fresh one when the cache no longer
// holds. The full answer fills the fields together with the user they belong to; the answer to a
// sign-in then moves just the last time and the current step. The check compares those fields with
// the clock, so what the two updates store decides when the next request goes out. Both updates
// ignore failures and answers about other users.
void CDataManager::updateSignInMap(const SignIn::GetUserCurrentSignInMapResponse& response) {
    if (response.result() == GameServer::RESULT_FAILURE || !isMe(response.userid())) return;

    const SignIn::SignInMap& map = response.signinmap();
    m_iSignInStartTime = static_cast<int32_t>(map.starttime());
    m_iSignInStopTime = static_cast<int32_t>(map.stoptime());
    m_iSignInTotalStep = map.totalstep();
    m_iSignInBgImageSequenceID = map.bgimagesequenceid();
    m_iSignInInterval = map.usersignininterval();
    m_iSignInTotalCount = map.usertotalsignincount();
    m_iTimeToGetSignInChance = map.timetogetsigninchance();
    m_strSignInTitle = shownPart(map.title());

    const SignIn::UserSignInMap& progress = response.usersigninmap();
    m_iSignInCurrentStep = progress.currentstep();
    m_iSignInLastTime = static_cast<int32_t>(progress.lastsignintime());
    m_iSignInUsedCount = progress.userusedsignincount();

    m_uSignInMapUserID = response.userid();
    m_iNextSignInStartTime = response.nextsigninstarttime();
    engine::NotificationCenter::shared().post(NOTIFICATION_SIGNIN_UPDATEMAP);
}

void CDataManager::updateUserSignInInfo(const SignIn::UserSignInResponse& response) {
    if (response.result() == GameServer::RESULT_FAILURE || !isMe(response.userid())) return;
    m_iSignInLastTime = static_cast<int32_t>(response.starttime());
    m_iSignInCurrentStep = wrappingAdd(m_iSignInCurrentStep, response.stepadded());
}

void CDataManager::CheckSignInMapAndRequest() {
    const auto now = static_cast<uint32_t>(engine::Clock::unixTime());
    // Compared as unsigned seconds, so a time above 2147483647, which is negative as an int32_t,
    // still counts as later than smaller ones.
    const auto passed = [now](int32_t time) { return now > static_cast<uint32_t>(time); };

    // With a last sign-in at 1000 and an interval of 500, the map holds through second 1500 and is
    // stale from 1501.
    const bool stale = !isMe(m_uSignInMapUserID) || passed(m_iSignInStopTime) || passed(m_iTimeToGetSignInChance) ||
                       passed(wrappingAdd(m_iSignInLastTime, m_iSignInInterval));
    if (stale) NetworkMsgSender::sharedNetworkMsgSender()->GetSignInMapInfo(m_MyUserInfo.m_uUserID);
}
