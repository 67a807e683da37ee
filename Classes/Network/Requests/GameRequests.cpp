// A player's moves, each in the logic envelope.
#include "Classes/Network/NetworkMsgSender.h"

#include "ClientGameServer/Tarrow.pb.h"
#include "ClientGameServer/ZorezAzozu.pb.h"
#include "ClientGameServer/slots.pb.h"

// The server tells a blind bet from a seen one by itself, so the action is not sent.
void NetworkMsgSender::AddScore_DodAdaRur(int32_t seatID, int64_t score, Tarrow::EnumTarrowActionFilter /*action*/) {
    Tarrow::TarrowClientAddScore move;
    move.set_seatid(seatID);
    move.set_score(score);
    sendLogic(Tarrow::CMD_CLIENT_ADD_SCORE, move);
}

void NetworkMsgSender::GiveUp_DodAdaRur(int32_t seatID) {
    Tarrow::TarrowClientGiveUp move;
    move.set_seatid(seatID);
    sendLogic(Tarrow::CMD_CLIENT_GIVE_UP, move);
}

void NetworkMsgSender::LookCard_DodAdaRur(int32_t seatID) {
    Tarrow::TarrowClientLookCard move;
    move.set_seatid(seatID);
    sendLogic(Tarrow::CMD_CLIENT_LOOK_CARD, move);
}

void NetworkMsgSender::SideShowRequest(int32_t seatID) {
    Tarrow::TarrowClientSideShowRequest move;
    move.set_seatsideshow(seatID);
    sendLogic(Tarrow::CMD_CLIENT_SIDE_SHOW_REQUEST, move);
}

void NetworkMsgSender::SideShowResponse(bool accept, int32_t mySeatID, int32_t askerSeatID) {
    if (accept) {
        Tarrow::TarrowClientAcceptSideShow move;
        move.set_seataccept(mySeatID);
        move.set_seataccepted(askerSeatID);
        sendLogic(Tarrow::CMD_CLIENT_ACCEPT_SIDE_SHOW, move);
    } else {
        Tarrow::TarrowClientDenySideShow move;
        move.set_seatdeny(mySeatID);
        move.set_seatdenied(askerSeatID);
        sendLogic(Tarrow::CMD_CLIENT_DENY_SIDE_SHOW, move);
    }
}

void NetworkMsgSender::Show(int32_t seatID) {
    Tarrow::TarrowClientShow move;
    move.set_seatshow(seatID);
    sendLogic(Tarrow::CMD_CLIENT_SHOW, move);
}

// The game has no such message: hands are compared in a show or a side show.
void NetworkMsgSender::CompareCard_DodAdaRur(int32_t /*seatID*/, int32_t /*otherSeatID*/) {}

void NetworkMsgSender::AddScore(ZorezAzozu::EnumActionFilter action, int32_t seatID, uint64_t score) {
    ZorezAzozu::ZorezAzozuClientAddScore move;
    move.set_seatid(seatID);
    move.set_score(static_cast<int64_t>(score));
    move.set_action(action);
    sendLogic(ZorezAzozu::CMD_CLIENT_ADD_SCORE, move);
}

void NetworkMsgSender::GiveUp(int32_t seatID) {
    ZorezAzozu::ZorezAzozuClientGiveUp move;
    move.set_seatid(seatID);
    sendLogic(ZorezAzozu::CMD_CLIENT_GIVE_UP, move);
}

void NetworkMsgSender::SendBet(int32_t seatID, const std::vector<Slots::SlotsBetInfo>& bets) {
    Slots::SlotsClientBet move;
    move.set_seatid(seatID);
    for (const Slots::SlotsBetInfo& bet : bets) {
        Slots::SlotsBetInfo* entry = move.add_clientbetinfo();
        entry->set_bettimes(bet.bettimes());
        *entry->mutable_bettarget() = bet.bettarget();
    }
    sendLogic(Slots::CMD_CLIENT_BET, move);
}
