// The bar that fills from the left as players sign up for a tournament. It is placed by its centre, and starts full.
#pragma once

#include "Platform/Engine/Nodes/ProgressTimer.h"

struct TournamentGameRoomInfo;

class SignUpBar : public engine::Node {
public:
    static SignUpBar* create(engine::Point position);

    // A room that needs no players leaves the bar as it is.
    void showApplicantsOf(const TournamentGameRoomInfo& room);
    // 1 and more fill the bar.
    void SetSignUpPercentage(float fraction);

private:
    engine::Ref<engine::ProgressTimer> m_pFill;
};
