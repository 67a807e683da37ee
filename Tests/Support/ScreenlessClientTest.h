// A client that is logged in to the scripted hall but shows no screen, so that nothing except the receiver and the
// test touches its state.
#pragma once

#include "Classes/AppFrame/Notifications.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Files.h"
#include "Tests/Support/ClientTest.h"
#include "Tests/Support/NotificationLog.h"

#include <initializer_list>
#include <utility>

class ScreenlessClientTest : public ClientTest {
protected:
    static constexpr uint64_t kMe = ScriptedHall::kMyUserID;
    static constexpr int64_t kChips = ScriptedHall::kMyChips;
    static constexpr int32_t kTableID = 77;
    static constexpr int64_t kTakeIn = 3000;

    void SetUp() override {
        // A handler's toast is never on stage here, but it is built all the same and needs its picture.
        engine::Files::shared().setResourceDirectory("zarazoruduzi/x3");
        hall.logIn();
    }

    // A user with the nickname "user<id>" and as many chips as I have.
    static GameServer::BasicUserInfo user(uint64_t id) { return ScriptedHall::user(id, "user" + std::to_string(id)); }

    // A table of five with these users on these seats, each with the same take-in.
    static GameServer::TableInfo tableOf(int gameType, std::initializer_list<std::pair<int32_t, uint64_t>> seats) {
        GameServer::TableInfo table;
        table.set_gametype(static_cast<GameServer::EnumGameType>(gameType));
        table.set_tableid(kTableID);
        table.set_seatcount(5);
        for (const auto& [seat, userID] : seats) {
            GameServer::TableUserInfo& seated = *table.add_tableuserinfo();
            seated.set_seatid(seat);
            seated.set_takeinscore(kTakeIn);
            *seated.mutable_basicinfo() = user(userID);
        }
        return table;
    }

    CDataManager& data = *CDataManager::sharedDataManager();
    SuserFullInfo& me = data.m_MyUserInfo;
};
