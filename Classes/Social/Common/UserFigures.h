// The win rate, the level and the level's bar of the user whom a social pane shows, as the client state holds his
// record. They show that user's figures or none: a pane that moves on to another user shows none of the one before
// while the new one's record is awaited, or when it never comes.
#pragma once

#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"

#include <cstdint>
#include <optional>

class UserFigures {
public:
    UserFigures() = default;
    UserFigures(engine::Label& winRate, engine::Label& level, engine::ProgressTimer& bar);

    // The user's figures when his record is held. Otherwise none, unless those shown are already his.
    void show(std::uint64_t userID);
    void clear();

private:
    engine::Ref<engine::Label> m_pWinRate;
    engine::Ref<engine::Label> m_pLevel;
    engine::Ref<engine::ProgressTimer> m_pBar;
    std::optional<std::uint64_t> m_shownUserID;
};
