#include "Classes/AppFrame/Dialogs/CBubbleChatControl.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Platform/Engine/Nodes/StripLabel.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace {

constexpr auto kText = FoolText("", kWhite, 10).otherSizes({12, 15, 15, 10});
constexpr FoolControl kCell{{23, 27}};
// Left free on either side of the line, within the ends' rounded corners. A line of Devanagari or Tamil has ink to
// both ends of its advances, where Latin letters have a little room of their own, and its marks may pass them.
constexpr FoolControl kEndRoom{{4, 0}};

struct Place {
    FoolImage corner; // the lower corner that stays put as the bubble grows
    bool growsLeft = false;
};

constexpr std::array<Place, 5> kSeatPlaces{{
    {FoolImage("", {425, 260}).otherPositions({{222, 278}, {386, 400}, {413, 400}, {222, 278}}), true},
    {FoolImage("", {500, 145}).otherPositions({{404, 205}, {664, 330}, {691, 330}, {404, 205}}), true},
    {FoolImage("", {245, 88}).otherPositions({{10, 115}, {16, 174}, {43, 174}, {10, 115}})},
    {FoolImage("", {68, 145}).otherPositions({{10, 205}, {16, 330}, {43, 330}, {10, 205}})},
    {FoolImage("", {139, 260}).otherPositions({{409, 10}, {672, 20}, {699, 20}, {409, 10}})},
}};
// At the left edge, below the seats: spoken from beside the table.
constexpr Place kSpectatorPlace{FoolImage("", {6, 58})};

constexpr char kLeftEnd = '0';
constexpr char kMiddle = '1';
constexpr char kRightEnd = '2';

constexpr float kSecondsShown = 3;

const Place& placeOf(int position) {
    const auto index = static_cast<std::size_t>(position);
    return index < kSeatPlaces.size() ? kSeatPlaces[index] : kSpectatorPlace;
}

std::string cellsFor(float textWidth) {
    const float width = textWidth + 2 * kEndRoom.size().width;
    std::string cells(static_cast<std::size_t>(width / kCell.size().width) + 1, kMiddle);
    cells.back() = kRightEnd;
    cells.front() = kLeftEnd;
    return cells;
}

} // namespace

CBubbleChatControl* CBubbleChatControl::Create(int seat, int position) {
    auto* bubble = make<CBubbleChatControl>();
    bubble->m_iPosition = position == -1 ? seat : position;
    return bubble;
}

void CBubbleChatControl::ShowChatMsg(const std::string& text) {
    ShowChatMsg(Paragraphs(text));
}

void CBubbleChatControl::ShowChatMsg(const Paragraphs& text) {
    const Place& place = placeOf(m_iPosition);
    removeAllChildren();
    // Laid out once, to be measured and then shown.
    Label* line = makeLabel(kText, "");
    line->setText(text);
    if (StripLabel* background = GetCellItemBg(line->contentSize().width, place.growsLeft)) {
        background->setAnchor({place.growsLeft ? 1 : 0, 0});
        addChild(background, 1);

        // The lowest third of the picture is the bubble's tail.
        const Size size = background->contentSize();
        addTo(*background, line, 2)->setPosition({size.width / 2, size.height * 2 / 3});
    }
    setPosition(place.corner.position());
    setVisible(true);

    unschedule(&CBubbleChatControl::OnShowChatMsgTimeout);
    scheduleOnce(&CBubbleChatControl::OnShowChatMsgTimeout, kSecondsShown);
}

StripLabel* CBubbleChatControl::GetCellItemBg(float textWidth, bool growsLeft) {
    const std::string picture = fmt::format("img_bubble_chat_Background-{:d}.png", growsLeft);
    return StripLabel::create(cellsFor(textWidth), picture, kCell.size(), kLeftEnd);
}

void CBubbleChatControl::OnShowChatMsgTimeout() {
    setVisible(false);
    removeAllChildren();
    if (m_pDelegate) m_pDelegate->onBubbleChatControlClose(m_iPosition);
}
