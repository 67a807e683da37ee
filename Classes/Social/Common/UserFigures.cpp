/*
 * Fills three widgets from a user's record and remembers in m_shownUserID whose figures they hold.
 */
#include "Classes/Social/Common/UserFigures.h"

#include "Classes/Social/Common/UserDetails.h"
#include "Classes/State/ClientState.h"

UserFigures::UserFigures(engine::Label& winRate, engine::Label& level, engine::ProgressTimer& bar)
    : m_pWinRate(&winRate), m_pLevel(&level), m_pBar(&bar) {}

void UserFigures::show(std::uint64_t userID) {
    SuserFullInfo user;
    if (clientState().GetUserFullInfo(userID, user)) {
        m_pWinRate->setText(winRateText(user));
        showLevel(*m_pLevel, *m_pBar, user.m_iExperience);
        m_shownUserID = userID;
    } else if (m_shownUserID != userID) {
        // While user 7 is shown, a failed lookup of user 8 blanks the widgets; a failed lookup of
        // 7 leaves them.
        clear();
    }
}

void UserFigures::clear() {
    m_pWinRate->setText("");
    m_pLevel->setText("");
    m_pBar->setPercentage(0);
    m_shownUserID.reset();
}
