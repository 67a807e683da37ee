// One user in the friends panel's list: head, nickname and chips. On stage it watches for the user's photo.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

struct DownloadInfo;

class FriendsTableViewCell : public engine::TableViewCell {
public:
    void onEnter() override;
    void onExit() override;

    const GameServer::BasicUserInfo& getFriend() const { return m_friend; }
    void setFriend(GameServer::BasicUserInfo user) { m_friend = std::move(user); }

    // Makes the children anew, so that nothing of a former user stays. The rest needs them.
    void rebuild();
    void update(bool selected);
    void setInfo(const std::string& nickName, int64_t chips, bool selected);
    void setAvatar(const std::string& path);

private:
    void onAvatarDownLoaded(DownloadInfo* download);

    GameServer::BasicUserInfo m_friend;
};
