/*
 * Fills a user's record from server messages and keeps the scores and the seat in step with play.
 * The fill methods come in two manners: some fields are overwritten by every message, others only
 * when the message carries them. Lists are always replaced whole, cut to kMostListed entries, and
 * texts are bounded before they are stored. The table methods build on one another, so that the
 * two take-in scores are set together.
 */
#include "Classes/State/SuserFullInfo.h"

#include "Classes/State/Containers.h"
#include "Classes/State/KeptText.h"
#include "Classes/State/WrappingMath.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "GameServerMiddleLayerServer/gameservermiddlelayerserver.pb.h"

namespace {

// The first entries of a server's list, as many as a record keeps.
template <typename Repeated>
auto listed(const Repeated& list) {
    // The result only points into the list, so the list must outlive it.
    return firstOf(list, SuserFullInfo::kMostListed);
}

std::vector<PB::EnumIdentity> identitiesOf(const google::protobuf::RepeatedField<int>& values) {
    std::vector<PB::EnumIdentity> identities;
    for (const int value : listed(values)) identities.push_back(static_cast<PB::EnumIdentity>(value));
    return identities;
}

std::vector<SFlagInfo> flagsOf(const GameServer::FlagInfos& infos) {
    std::vector<SFlagInfo> flags;
    for (const GameServer::FlagInfo& info : listed(infos.flags())) {
        flags.push_back({.FlagID = info.flagid(),
                         .FlagPurview = info.flagpurview(),
                         .FlagImg = shownPart(info.flagimg()),
                         .FlagName = shownPart(info.flagname()),
                         .FlagEffectiveDay = info.flageffectiveday(),
                         .FlagPrice = info.flagprice()});
    }
    return flags;
}

// Only the first kMostListed cards are copied, and the copies are then rid of unknown fields, as
// the server's list is const.
std::vector<PB::FuncCard> cardsOf(const google::protobuf::RepeatedPtrField<PB::FuncCard>& cards) {
    const auto first = listed(cards);
    std::vector<PB::FuncCard> kept(first.begin(), first.end());
    for (PB::FuncCard& card : kept) forgetUnknownFields(card);
    return kept;
}

} // namespace

// Fields without a has_ test fall back to the schema's default when the message lacks them; the
// tested ones keep the value held. The identities and flags are replaced even by empty lists, so a
// copy made by keptUser, which carries no lists, would clear them. Function cards are left to
// fillFuncCards.
void SuserFullInfo::fillBasic(const GameServer::BasicUserInfo& basic) {
    m_uUserID = basic.userid();
    m_strNickName = shownPart(basic.usernick());
    m_strAvatar = wholeLink(basic.useravatar());
    m_iGender = basic.usergender();
    m_iExperience = static_cast<int32_t>(basic.userexperience());
    m_iAvatarIndex = basic.avatarindex();
    m_iNewGiftID = basic.newgiftid();
    m_uNewGiftIndex = basic.newgiftindex();
    m_vcIdentity = identitiesOf(basic.identity());
    m_vcFlag = flagsOf(basic.flags());
    if (basic.has_viplevel()) m_iVipLevel = basic.viplevel();
    if (basic.has_coupon()) m_iCoupon = basic.coupon();
    if (basic.has_gameturnsum()) m_iGameTurnSum = basic.gameturnsum();
    if (basic.has_continuouswintime()) m_iContinuousWinTime = basic.continuouswintime();
    if (basic.has_totalbuy()) m_iTotalBuy = basic.totalbuy();
}

// Replaces all cards held; a record without cards empties the list.
void SuserFullInfo::fillFuncCards(const GameServer::BasicUserInfo& basic) {
    m_vcFuncCard = cardsOf(basic.funccards());
}

void SuserFullInfo::fillDetail(const GameServer::DetailUserInfo& detail) {
    m_uWinCount = detail.wincount();
    m_uLostCount = detail.lostcount();
    m_uDrawCount = detail.drawcount();
    m_strGift = shownPart(detail.gift());
    m_iSpeakerCount = detail.speakercount();
    if (detail.has_totalbuychips()) m_llTotalBuyChips = detail.totalbuychips();
    if (detail.has_viplasteffectivetime()) m_llVipLastEffectiveTime = detail.viplasteffectivetime();
    if (detail.has_vipleftseconds()) m_llVipLeftSeconds = detail.vipleftseconds();
    if (detail.has_useremail()) m_strEmail = shownPart(detail.useremail());
}

// The counts change only when sent, but the three lists are taken as the full new state: a
// purchase message without flags leaves the user with none. The total score is not touched here.
void SuserFullInfo::fillPurchase(const MiddleLayerServer::PaySuccessNotify& purchase) {
    if (purchase.has_newspeakercount()) m_iSpeakerCount = purchase.newspeakercount();
    if (purchase.has_newviplevel()) m_iVipLevel = purchase.newviplevel();
    if (purchase.has_totalbuy()) m_iTotalBuy = purchase.totalbuy();
    m_vcFuncCard = cardsOf(purchase.funccards());
    m_vcIdentity = identitiesOf(purchase.newidentity());
    m_vcFlag = flagsOf(purchase.flags());
}

// Sets the total outright, where gainScore and loseScore move it by an amount and leave the record
// number alone. The two values belong together and are stored as a pair.
void SuserFullInfo::tellTotal(int64_t total, uint64_t afterRecord) {
    m_llTotalScore = total;
    m_uTotalToldAfterRecord = afterRecord;
}

void SuserFullInfo::sitDown(int32_t tableID, int32_t seatID, int64_t takeIn) {
    m_iTableID = tableID;
    m_iSeatID = seatID;
    setTakeIn(takeIn);
}

// The table id stays, so a user can be at a table without a seat; leaveTable clears both.
void SuserFullInfo::standUp() {
    m_iSeatID = kNoSeat;
    setTakeIn(0);
}

void SuserFullInfo::leaveTable() {
    standUp();
    m_iTableID = kNoTable;
}

void SuserFullInfo::setTakeIn(int64_t takeIn) {
    m_llTakeInScore = takeIn;
    m_llTakeInLeftScore = takeIn;
}

void SuserFullInfo::gainScore(int64_t amount) {
    // The braces make a plain int64_t of the member, so both arguments have one type. An overflow
    // with a plain + on signed numbers would be undefined behaviour.
    m_llTotalScore = wrappingAdd(int64_t{m_llTotalScore}, amount);
}

void SuserFullInfo::loseScore(int64_t amount) {
    m_llTotalScore = wrappingSubtract(int64_t{m_llTotalScore}, amount);
}

// Moves the stake from both take-in scores to the amount used this turn. After sitting down with
// 1000 and nothing used yet, a stake of 200 leaves 800 in both and 200 used. The total score does
// not change.
void SuserFullInfo::stakeFromTakeIn(int64_t amount) {
    m_llTakeInScore = wrappingSubtract(m_llTakeInScore, amount);
    m_llTakeInLeftScore = wrappingSubtract(m_llTakeInLeftScore, amount);
    m_llScoreUsedThisTurn = wrappingAdd(m_llScoreUsedThisTurn, amount);
}
