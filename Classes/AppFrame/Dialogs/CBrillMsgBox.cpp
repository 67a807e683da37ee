/*
 * Builds a frame with a title, a message and up to two buttons, then reshapes it around the text.
 * setMsg measures the message, chooses a text area, cuts its height to what the window allows, and
 * shifts the frame, title and buttons by the difference from the default area. Text taller than
 * the cut moves into the scroll view. onEnter starts the count-down that setTiming stored, and its
 * end activates the button as a press would. Both buttons, and a touch outside if that is enabled,
 * end in Close.
 */
#include "Classes/AppFrame/Dialogs/CBrillMsgBox.h"

#include "Classes/AppFrame/Dialogs/DialogPictures.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Widgets/Modal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Positions count from the centre of the box.
constexpr auto kTitleLine =
    FoolImage("img_common_line-0.png", {0, 44}).otherPositions({{0, 44}, {0, 55}, {0, 55}, {0, 44}});
constexpr auto kTitle = FoolText("", kWhite, 14, {0, 66}, {160, 20})
                            .otherSizes({14, 17, 17, 14})
                            .otherBoxes({{160, 20}, {200, 30}, {200, 30}, {160, 20}})
                            .otherPositions({{0, 54}, {0, 88}, {0, 88}, {0, 66}});
constexpr auto kMessage = FoolText("", kWhite, 12, {0, 0}, {190, 75})
                              .otherSizes({12, 15, 15, 12})
                              .otherBoxes({{190, 75}, {320, 100}, {320, 100}, {190, 75}});
constexpr auto kLoneOKButton =
    FoolButton(kDialogOKPicture, {0, -53}).otherPositions({{0, -53}, {0, -82}, {0, -82}, {0, -53}});
constexpr auto kOKButton =
    FoolButton(kDialogOKPicture, {51, -53}).otherPositions({{51, -53}, {88, -82}, {88, -82}, {51, -53}});
constexpr auto kCancelButton =
    FoolButton(kDialogCancelPicture, {-51, -53}).otherPositions({{-51, -53}, {-88, -82}, {-88, -82}, {-51, -53}});
constexpr auto kCaption = FoolText("", kWhite, 12, {}, {78, 31})
                              .otherSizes({12, 15, 15, 12})
                              .otherBoxes({{78, 31}, {100, 40}, {100, 40}, {78, 31}});

constexpr int kDefaultZOrder = 2139062143;
constexpr Size kStretchedPatch{2, 2};
// Width to height of a wrapped message: width = sqrt(area * 5/2) gives a block of that shape.
constexpr float kTextAspect = 5.0f / 2;
constexpr float kTickSeconds = 0.1f;
constexpr float kShortestCountDown = 1;

Size defaultTextArea() {
    return kMessage.row().dimensions;
}

float areaOf(Size size) {
    return size.width * size.height;
}

// With a width of 0 the text does not wrap.
Size measure(std::string_view text, float width = 0) {
    return Label::create(text, kMessage.row().font, kMessage.row().size, {width, 0})->contentSize();
}

// Gives 0 for 0, where copysign alone would give 1 or -1 and push the centred lone button sideways
// in growBy.
float signOf(float value) {
    return value == 0 ? 0 : std::copysign(1.0f, value);
}

} // namespace

CBrillMsgBox* CBrillMsgBox::create(EBrillMsgBoxType type) {
    auto* box = make<CBrillMsgBox>();
    return box->initWithType(type) ? box : nullptr;
}

bool CBrillMsgBox::initWithType(EBrillMsgBoxType type) {
    setZOrder(kDefaultZOrder);
    addBackground();
    m_pTitleLine = addTo(*this, makeSprite(kTitleLine));
    m_pTitle = addTo(*this, makeLabel(kTitle));
    m_pMessage = addTo(*this, makeLabel(kMessage, Align::Left));

    m_pScrollView = addTo(*this, ScrollView::create({}));
    m_pScrollView->setDirection(ScrollView::Direction::Vertical);
    m_pScrollView->setVisible(false);
    m_pScrollView->setSwallowsTouches(true);

    m_pMenu = addTo(*this, makeMenu());
    if (type == kBrillMsgBoxOK) {
        addButton(m_ok, kLoneOKButton, "OK", {this, &CBrillMsgBox::onOK});
    } else if (type == kBrillMsgBoxOKCancel) {
        addButton(m_ok, kOKButton, "OK", {this, &CBrillMsgBox::onOK});
        addButton(m_cancel, kCancelButton, "Cancel", {this, &CBrillMsgBox::onCancel});
    }

    takeTouches(*this, kMenuTouchPriority);
    // The box takes touches itself, so its buttons and the scrolling text have to be asked before
    // it, or they would not get theirs.
    raiseAbove(*this, {m_pMenu, m_pScrollView});
    return true;
}

void CBrillMsgBox::addBackground() {
    // The whole picture's size is the size of the box at the default text area; growBy and
    // maxTextArea both reckon from it.
    m_defaultSize = makeSprite({kDialogFramePicture})->contentSize();
    const Rect stretched{{m_defaultSize.width / 3, m_defaultSize.height / 3}, kStretchedPatch};
    Sprite* frame = NineSlice::create(kDialogFramePicture, stretched);
    // An empty sprite stands in when the nine-slice cannot be made, because growBy and isTouchIn
    // use the background without a null check.
    m_pBackground = addTo(*this, frame ? frame : Sprite::create());
}

void CBrillMsgBox::addButton(Button& button, const FoolButton& layout, std::string_view caption, MenuCallback onPress) {
    button.home = layout.position();
    button.item = addTo(*m_pMenu, makeMenuItem(layout, std::move(onPress)));
    // The caption is a child of the box and not of the menu item, so growBy has to move it along
    // with its button.
    button.caption = addTo(*this, makeLabel(kCaption.withText(caption)));
    button.caption->setPosition(button.home);
}

void CBrillMsgBox::setTitle(const std::string& title) {
    m_pTitle->setText(title);
}

void CBrillMsgBox::setMsg(const std::string& message) {
    adjustSizeWithMsg(message);
    m_pMessage->setText(message);
}

void CBrillMsgBox::setOKString(const std::string& caption) {
    // A box made without this button has a null caption, and the call then does nothing.
    if (m_ok.caption) m_ok.caption->setText(caption);
}

void CBrillMsgBox::setCancelString(const std::string& caption) {
    if (m_cancel.caption) m_cancel.caption->setText(caption);
}

void CBrillMsgBox::adjustSizeWithMsg(const std::string& message) {
    const Size unwrapped = measure(message);
    // Compares areas, not widths: 800 x 16 = 12800 is below 190 x 75 = 14250, so such a line
    // counts as fitting although it has to wrap.
    const bool fitsDefaultArea = areaOf(unwrapped) < areaOf(defaultTextArea());
    const Size textArea = textAreaFor(message, unwrapped, fitsDefaultArea);
    // Only the height is cut here, since textAreaFor has already limited the width; a text area
    // taller than this is what makes the message scroll.
    const Size visibleArea{textArea.width, std::min(textArea.height, maxTextArea().height)};
    placeMessage(textArea, visibleArea);
    growBy({visibleArea.width - defaultTextArea().width, visibleArea.height - defaultTextArea().height});

    // The label is aligned left, so a short message that needs no wrapping is centred by moving it.
    if (fitsDefaultArea && unwrapped.width < textArea.width) {
        m_pMessage->setPosition(m_pMessage->position() + Point((textArea.width - unwrapped.width) / 2, 0));
    }
}

Size CBrillMsgBox::textAreaFor(const std::string& message, Size unwrapped, bool fitsDefaultArea) const {
    Size area = defaultTextArea();
    if (!fitsDefaultArea) {
        const float needed = areaOf(unwrapped);
        const float lineHeight = measure("Set string for test size !").height;
        // An unwrapped line of 1000 x 16 needs 16000, so the width is sqrt(16000 * 2.5) = 200 and
        // the height 16000 / 200 / 16 = 5 lines, or 80. The width stays between the default and
        // the window's limit, and the default wins if the two conflict.
        area.width = std::max(std::min(std::sqrt(needed * kTextAspect), maxTextArea().width), area.width);
        area.height = std::ceil(needed / area.width / lineHeight) * lineHeight;
    }
    // Lines broken at blanks are not full, so the area alone would lose the last of them.
    area.height = std::max(area.height, measure(message, area.width).height);
    return area;
}

void CBrillMsgBox::placeMessage(Size textArea, Size visibleArea) {
    const bool scrolls = textArea.height > visibleArea.height;
    m_pScrollView->setVisible(scrolls);
    // The label changes parent between the box and the scroll container, so it has to leave the
    // old one first; m_pMessage keeps it alive meanwhile.
    m_pMessage->removeFromParent();
    m_pMessage->setBox(textArea);
    if (!scrolls) {
        addTo(*this, m_pMessage.get())->setPosition(kMessage.position());
        return;
    }

    addTo(*m_pScrollView->container(), m_pMessage.get())->setPosition(textArea.centre());
    m_pScrollView->container()->setContentSize(textArea);
    m_pScrollView->setContentSize(visibleArea);
    // Positions count from the box's centre, so half the visible size to the left and down centres
    // the view.
    m_pScrollView->setPosition(visibleArea.centre() * -1);
    // Starts at the top of the text: with 300 of text in a view of 200 the offset is -100, which
    // lifts the container's lower end out of sight below.
    m_pScrollView->setContentOffset({0, visibleArea.height - textArea.height});
}

void CBrillMsgBox::growBy(Size growth) {
    // Sizes and positions here are worked out from the default layout and not from the present
    // one, so a second message replaces the first one's growth instead of adding to it.
    m_pBackground->setContentSize({m_defaultSize.width + growth.width, m_defaultSize.height + growth.height});
    if (const float lineWidth = m_pTitleLine->contentSize().width; lineWidth > 0) {
        m_pTitleLine->setScaleX((lineWidth + growth.width) / lineWidth);
    }

    // The box grows equally to both sides of its centre, so its edges move by half the growth.
    // Growth of 30 x 20 lifts the title by 10 and takes a button at (51, -53) to (66, -63).
    const Point shift = growth.centre();
    m_pTitle->setPosition(kTitle.position() + Point(0, shift.y));
    m_pTitleLine->setPosition(kTitleLine.position() + Point(0, shift.y));
    for (const Button* button : {&m_ok, &m_cancel}) {
        if (!button->item) continue;
        button->item->setPosition(button->home + Point(signOf(button->home.x) * shift.x, -shift.y));
        button->caption->setPosition(button->item->position());
    }
}

Size CBrillMsgBox::maxTextArea() const {
    // The border around the text keeps its size. With a window of 480 x 320, a frame of 240 x 160
    // and a default text area of 190 x 75, the text may take 430 x 235.
    return {winSize.width - m_defaultSize.width + defaultTextArea().width,
            winSize.height - m_defaultSize.height + defaultTextArea().height};
}

void CBrillMsgBox::setTiming(ETimingBtnType button, float seconds) {
    m_fRemaining = seconds;
    if (button != kTimingOK && button != kTimingCancel) return;
    Button& counting = button == kTimingOK ? m_ok : m_cancel;
    if (!counting.caption) return;

    m_pCountingButton = &counting;
    // Remembered without the number, since onTimger rebuilds the caption from it on each tick and
    // would otherwise append to its own output.
    m_strBaseCaption = counting.caption->text();
}

void CBrillMsgBox::onEnter() {
    Layer::onEnter();
    if (m_pCountingButton && m_fRemaining > kShortestCountDown) schedule(&CBrillMsgBox::onTimger, kTickSeconds);
}

void CBrillMsgBox::onTimger(float seconds) {
    // The caption drops the fraction, so 4.9 reads as 4 and the last second reads as 0; the button
    // is pressed only once the rest is below zero.
    if (m_fRemaining < 0) {
        onTimeOut();
        return;
    }
    m_pCountingButton->caption->setText(fmt::format("{}( {} )", m_strBaseCaption, static_cast<int>(m_fRemaining)));
    m_fRemaining -= seconds;
}

void CBrillMsgBox::onTimeOut() {
    // Stopped before the press, so that a further tick cannot press the button again while its
    // callback runs or the box closes.
    unschedule(&CBrillMsgBox::onTimger);
    m_pCountingButton->item->activate();
}

void CBrillMsgBox::onOK() {
    m_ok.callback(this);
    Close();
}

void CBrillMsgBox::onCancel() {
    m_cancel.callback(this);
    Close();
}

void CBrillMsgBox::Close() {
    removeFromParent();
    // The callback is taken out of the field before it runs, so a second Close, even one made from
    // inside it, does not run it again.
    std::exchange(m_onClose, {})(this);
}

bool CBrillMsgBox::onTouchBegan(const Touch& touch) {
    // The touch is claimed whether it falls inside or outside, which keeps it from whatever lies
    // beneath the box.
    if (!isTouchIn(toNodeSpace(touch.location))) onTouchOut();
    return true;
}

void CBrillMsgBox::onTouchOut() {
    if (m_bTouchOutToClose) Close();
}

bool CBrillMsgBox::isTouchIn(Point point) const {
    return m_pBackground->boundingBox().contains(point);
}
