// A row of the rankings: the place, the player's head and name, and the number that is ranked.
#pragma once

#include "Classes/Lobby/Rankings/rankingListInfo.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

class AvatarControl;
struct DownloadInfo;

class RankingItemCell : public engine::TableViewCell {
public:
    static RankingItemCell* create() { return engine::make<RankingItemCell>(); }
    RankingItemCell();

    // Replaces what the row showed.
    void InitRankingItem(const rankingListInfo& entry);

private:
    void addAvatar();
    void addBadge();
    void updateAvatar(DownloadInfo* download);

    engine::Ref<AvatarControl> m_pAvatar;
    rankingListInfo m_info;
};
