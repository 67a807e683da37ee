// The bubble above a sign-in reward that shows what it holds: up to three items, each an icon and a count.
#pragma once

#include "Classes/Lobby/SignIn/SignInfo.h"
#include "Platform/Engine/Nodes/Node.h"

class ShowRewardInfo : public engine::Node {
public:
    // The index is below kSignInRewardCount.
    static ShowRewardInfo* create(int index, const RewardInfo& reward) {
        return engine::make<ShowRewardInfo>(index, reward);
    }
    ShowRewardInfo(int index, RewardInfo reward) : m_iIndex(index), m_reward(std::move(reward)) {}

    void onEnter() override;

private:
    void addItem(const RewardInfo::Item& item, float x, float width);

    int m_iIndex;
    RewardInfo m_reward;
};
