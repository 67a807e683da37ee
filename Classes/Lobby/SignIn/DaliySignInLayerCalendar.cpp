// The sign-in panel's dates, its calendar, and the run of signed days with its bar.
#include "Classes/AppFrame/Helpers/LocalTime.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Lobby/SignIn/DaliySignInLayer.h"
#include "ClientGameServer/clientgameserver.pb.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"
#include "Platform/Engine/Nodes/StripLabel.h"

#include <chrono>
#include <cmath>

using namespace engine;

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kLastYear = 9999;

// Each at its place in the calendar's first cell.
constexpr FoolText kDayNumber{"", {122, 74, 36}, 12, {80, 248}, {30, 17}};
constexpr FoolImage kSignedMark{"signIn/img_SignIn_sign.png", {88, 244.5}};
constexpr FoolImage kTodayMarker{"signIn/img_nowDay_sign.png", {86, 249.5}};
constexpr Size kCellPitch{32, 20.5};
constexpr Color kFutureDayColor{167, 118, 90};
constexpr int kMarkZOrder = 2;

constexpr FoolImage kStreakDigits{"signIn/img_Game_Num-1.png", {384, 203}};
constexpr Size kDigitSize{13, 16};
constexpr FoolImage kBar{"signIn/img_SignIn_Bar.png", {49, 103.3}};
constexpr float kBarSeconds = 0.5f;

SignInDate dateOf(const std::tm& time) {
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 1 becomes
    // February 2024.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday};
}

bool exists(const SignInDate& date) {
    // The month is checked before GetMonthDays() is asked, because that answers 31 for a month out
    // of range. 29 February passes in 2024 and fails in 2023.
    return date.year >= 1 && date.year <= kLastYear && date.month >= 1 && date.month <= kMonthsPerYear &&
           date.day >= 1 && date.day <= DaliySignInLayer::GetMonthDays(date.year, date.month);
}

template <class Record>
Point placeIn(int cell, const Record& layout) {
    // Cells count from 0, row by row from the top left. Cell 9 gives column 2 and row 1, which is
    // 64 to the right and 20.5 down; the y is negated below because it grows upwards.
    const Point cells(cell % kDaysPerWeek, cell / kDaysPerWeek);
    return layout.position() + toWindow(Point(cells.x * kCellPitch.width, -cells.y * kCellPitch.height));
}

// The marks' rows are measured in half points but stand on whole ones, rounded down.
Point markIn(int cell, const FoolImage& layout) {
    const Point place = placeIn(cell, layout);
    return {place.x, std::floor(place.y)};
}

// A today that is not signed yet does not break the run.
int streakUpTo(int today, const SignInfo& info) {
    int streak = 0;
    // With today the 10th unsigned and the 7th to 9th signed, counting starts at 9 and gives 3. On
    // an unsigned 1st it starts at 0 and gives 0. The run never reaches back into the previous
    // month.
    for (int day = info.isSigned(today) ? today : today - 1; day >= 1 && info.isSigned(day); --day) ++streak;
    return streak;
}

// The rewards stand evenly along the bar, though the days between them are not.
double barPercentOf(int streak, int monthDays) {
    // Three straight pieces, one for each stretch between rewards that differ in length. A streak
    // of 5 gives 22.1, 10 gives 5 / 10 * 49.9 + 22.4 = 47.35, and 15 gives 72.
    if (streak <= 5) return streak / 5.0 * 22.1;
    if (streak < 15) return (streak - 5) / 10.0 * 49.9 + 22.4;
    // The last piece alone would end at 25 + 72 = 97, so a full month is set to 100 outright. In a
    // month of 30 days, 29 gives about 95.3.
    return streak == monthDays ? 100 : (streak - 15.0) / (monthDays - 15) * 25 + 72;
}

} // namespace

// Dates

int DaliySignInLayer::GetMonthDays(int year, int month) {
    // Caught before the calendar arithmetic, which needs a real month.
    if (month < 1 || month > kMonthsPerYear) return kLongestMonth;
    // The last day of the month comes from the calendar itself, so leap years are covered:
    // February has 29 days in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DaliySignInLayer::GetWeek(int year, int month, int day) {
    // Needs a month from 1 to 12. For 1 February 2024, a Thursday, the result is 4.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return static_cast<int>(std::chrono::weekday(date).c_encoding());
}

SignInDate DaliySignInLayer::shownDate() {
    // Whatever needs today's date goes through here, so the calendar, the streak and the signed
    // check agree on one source.
    return g_signInfo.m_bValid ? g_signInfo.m_date : dateOf(localTime());
}

void DaliySignInLayer::takeStatus(const GameServer::SignInStatus& status) {
    g_signInfo.m_date = {status.currentyear(), status.currentmonth(), status.currentday()};
    // A date that does not exist makes the whole status invalid, which keeps it away from
    // GetWeek() and the drawing.
    g_signInfo.m_bValid = exists(g_signInfo.m_date);
    g_signInfo.m_llLastSignInTime = status.lastsignintime();
    g_signInfo.m_uSignedDays = static_cast<std::uint32_t>(status.signinrecord());
    g_signInfo.m_uClaimableRewards = static_cast<std::uint32_t>(status.rewardavailablestatus());
    // Must come last: the comparison uses shownDate(), which reads the date and the validity set
    // above.
    g_signInfo.m_bSignedToday = SetTodaySignStatus();
}

bool DaliySignInLayer::SetTodaySignStatus() {
    // Only the low 32 bits are the time.
    return dateOf(localTime(static_cast<std::uint32_t>(g_signInfo.m_llLastSignInTime))) == shownDate();
}

// Drawing

void DaliySignInLayer::OnDrawDaily() {
    const SignInDate today = shownDate();
    // The weekday of the 1st is also the number of empty cells before it. If that is Thursday, day
    // 1 stands in cell 4 and day 4 in cell 7, the start of the second row.
    const int firstCell = GetWeek(today.year, today.month, 1);
    m_shown.monthDays = GetMonthDays(today.year, today.month);
    m_shown.streak = streakUpTo(today.day, g_signInfo);

    // The numbers and marks all hang on one node, so removing it clears the old calendar in a
    // single step.
    removeChild(m_shown.calendar);
    m_shown.calendar = addTo(*this, Node::create());
    for (int day = 1; day <= m_shown.monthDays; ++day) OnDrawOneNum(day, firstCell + day - 1, today.day);
    moveBar();
}

void DaliySignInLayer::OnDrawOneNum(int day, int cell, int today) {
    Node& calendar = *m_shown.calendar;
    Label* number = addTo(calendar, makeLabel(kDayNumber, std::to_string(day)));
    number->setPosition(placeIn(cell, kDayNumber));

    // The order of the cases decides the mark. A signed today gets the signed mark and not the
    // marker for today, and a past day without a signature keeps its bare number.
    if (day > today) {
        number->setColor(kFutureDayColor);
    } else if (g_signInfo.isSigned(day)) {
        Sprite* mark = addTo(calendar, makeSprite(kSignedMark), kMarkZOrder);
        mark->setAnchor({0, 0});
        mark->setPosition(markIn(cell, kSignedMark));
    } else if (day == today) {
        addTo(calendar, makeSprite(kTodayMarker))->setPosition(markIn(cell, kTodayMarker));
    }
}

void DaliySignInLayer::moveBar() {
    // Unlike the calendar, the bar is kept between drawings, so it moves on from where it stands
    // instead of starting again from empty.
    if (!m_shown.bar) m_shown.bar = addTo(*this, ProgressTimer::create(kBar.file(), ProgressTimer::Shape::BarFromLeft));
    if (!m_shown.bar) return;

    m_shown.bar->setAnchor({0, 0});
    m_shown.bar->setPosition(kBar.position());
    // Of two such actions the newer has the last word, since it also ends last.
    m_shown.bar->runAction(
        action::progressTo(kBarSeconds, static_cast<float>(barPercentOf(m_shown.streak, m_shown.monthDays))));
}

void DaliySignInLayer::ShowAllSignDays() {
    // The digits cannot be changed in place here; each drawing replaces the label with a new one
    // for the current streak.
    removeChild(m_shown.streakLabel);
    m_shown.streakLabel =
        addTo(*this, StripLabel::create(std::to_string(m_shown.streak), kStreakDigits.file(), kDigitSize, '0'));
    if (!m_shown.streakLabel) return;
    m_shown.streakLabel->setAnchor({0.5f, 0.5f});
    m_shown.streakLabel->setPosition(kStreakDigits.position());
}
