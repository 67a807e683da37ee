/*
 * Builds the list rows that show a spoken line in a bubble, and reopens such a line in full on a
 * touch. The two sides meet in kTextTag: makeLineCell puts it on the label, and showLineInFull
 * finds the label by it.
 */
#include "Classes/Table/Chat/ChatLines.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Platform/Engine/Nodes/StripLabel.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr FoolControl kBubbleCell{{16, 25}};
constexpr char kLeftEnd = '0';
constexpr char kMiddle = '1';
constexpr char kRightEnd = '3';

constexpr int kTextZ = 10;
constexpr int kTextTag = 100;
constexpr int kFullLineSeconds = 5;

} // namespace

Node* GetCellItemBg(float textWidth, bool tailOnTheRight) {
    // Rounding down is made up for by the two ends: a text 100 wide gets 6 middles of 16, and the
    // 8 cells together are 128 wide.
    const auto middles = static_cast<std::size_t>(textWidth / kBubbleCell.size().width);
    const std::string cells = kLeftEnd + std::string(middles, kMiddle) + kRightEnd;
    // The flag is printed as a digit: 1 for a tail on the left, 0 for one on the right.
    const std::string picture = fmt::format("img_msgCellItem_bg-{:d}.png", !tailOnTheRight);
    return StripLabel::create(cells, picture, kBubbleCell.size(), kLeftEnd);
}

TableViewCell* takeEmptyCell(TableView& list) {
    TableViewCell* row = list.takeSpareCell();
    if (!row) return TableViewCell::create();
    row->removeAllChildren();
    return row;
}

TableViewCell* makeLineCell(TableView& list, const FoolText& style, const Paragraphs& text) {
    TableViewCell* row = takeEmptyCell(list);
    Label* label = addTo(*row, makeLabel(style, "", Align::Left), kTextZ, kTextTag);
    label->setText(text);
    label->setAnchor({0, 0});
    label->setPosition({kBubbleCell.size().width * 6 / 7, kBubbleCell.size().height / 4});
    // The bubble needs the measured width of the text, so it is added after the label; the label's
    // z order keeps the text in front.
    row->addChild(GetCellItemBg(label->contentSize().width));
    return row;
}

void showLineInFull(const TableViewCell& row) {
    if (const auto* label = row.childByTag<Label>(kTextTag))
        TipLayer::showTip(label->paragraphs(), kFullLineSeconds, true, true);
}
