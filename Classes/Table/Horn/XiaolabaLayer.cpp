/*
 * Builds the horn panel, lists the hall's lines from the client state and sends what the player
 * types. A notification only sets a flag, and a timer turns that flag into a reload of the table,
 * which then asks back for row count, size and cells. Sending and the back button both end in
 * closeLayer(), which stores the field's text as the draft that the next panel starts with.
 */
#include "Classes/Table/Horn/XiaolabaLayer.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Classes/AppFrame/Widgets/Modal.h"
#include "Classes/Network/BroadcastTypes.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/ClientState.h"
#include "Classes/State/Containers.h"
#include "Classes/Table/Chat/ChatLines.h"
#include "Platform/Engine/Services/Log.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 128;
constexpr FoolImage kBackground{"img_Xiaolaba_Background.png", {284, 160}};
constexpr FoolImage kTitleBar{"img_common_title_bg-0.png", {284, 300}};
constexpr FoolText kTitle{"Broadcast", {255, 238, 247}, 18, {284, 300}};
constexpr FoolButton kBackButton{"bn_InformLayer_Back_s01.png", {25, 300}};
constexpr FoolControl kPopupFrame{{400, 237}, {284, 160}};

constexpr FoolControl kHistory{{530, 224}, {15, 49}};
constexpr FoolControl kRow{{530, 26}};
constexpr FoolText kPlayerLine{"", kSpokenLineColor, 11};
constexpr FoolText kServerLine{"", {255, 255, 0}, 11};
constexpr FoolText kOtherLine{"", kWhite, 11};

constexpr FoolImage kInputBackground{"img_Xiaolaba_InputBackground.png", {226, 23}};
constexpr FoolEdit kInput{"", kBlack, "img_Empty10X10.png", {430, 33}, {226, 23}};
constexpr FoolButton kSendButton{"bn_Xiaolaba_Send_s01.png", {505, 23}};
constexpr FoolText kSendCaption{"Send", kWhite, 16, {505, 25}, {41, 20}};

constexpr float kReloadSeconds = 0.5f;
constexpr int kRefusalSeconds = 3;
constexpr std::uint32_t kNoBroadcastID = 0;

const FoolText& styleOf(const XiaolabaHistoryItem& line) {
    switch (line.m_iType) {
    case XiaolabaHistoryItem::kFromPlayer: return kPlayerLine;
    case XiaolabaHistoryItem::kFromServer: return kServerLine;
    default: return kOtherLine;
    }
}

void refuse(const std::string& reason) {
    TipLayer::showTip(reason, kRefusalSeconds, true, true);
}

} // namespace

XiaolabaLayer* XiaolabaLayer::create() {
    return makeAndInit<XiaolabaLayer>();
}

XiaolabaLayer::XiaolabaLayer() : ColorLayer(kBlack, kDimOpacity) {}

bool XiaolabaLayer::init() {
    takeTouches(*this, kMenuTouchPriority);
    observe(NOTIFICATION_BROADCAST_RESPONSE, &XiaolabaLayer::onXiaolabaUpdated);

    addChild(makeSprite(kBackground));
    addChild(makeSprite(kTitleBar));
    addChild(makeLabel(kTitle));
    addHistory();
    addInput();
    addChild(makeButton(kBackButton, {this, &XiaolabaLayer::onClose}));
    // Has to follow addHistory() and addInput(), which set these two members.
    raiseAbove(*this, {m_pHistory, m_pEditBox});
    return true;
}

void XiaolabaLayer::addHistory() {
    m_pHistory = addTo(*this, TableView::create(this, kHistory.size()));
    m_pHistory->setPosition(kHistory.position());
    m_pHistory->setDelegate(this);
    m_pHistory->setFillOrder(TableView::FillOrder::TopDown);
}

void XiaolabaLayer::addInput() {
    addChild(makeSprite(kInputBackground));
    m_pEditBox = addTo(*this, makeEditBox(kInput));
    m_pEditBox->setMaxLength(kMaxLineLength);
    m_pEditBox->setText(clientState().m_strXiaolabaDraft);

    m_pSendItem = itemOf(*addTo(*this, makeButton(kSendButton, {this, &XiaolabaLayer::onSend})));
    addChild(makeLabel(kSendCaption));
    // Called last because it uses both the field and the send button, which must exist by now.
    onXiaolabaNoUpdated();
}

void XiaolabaLayer::onEnter() {
    ColorLayer::onEnter();
    // m_bNeedsReload starts out true, so the first entry fills the list at once and does not wait
    // half a second for the timer.
    time2ReloadData();
    schedule(&XiaolabaLayer::time2ReloadData, kReloadSeconds);
}

// Call this again whenever the number of horns changes, as nothing here watches it. With a count
// of 0 the field and the button are both disabled, and the placeholder says why.
void XiaolabaLayer::onXiaolabaNoUpdated() {
    const bool ownsHorns = clientState().m_MyUserInfo.m_iSpeakerCount != 0;
    m_pEditBox->setPlaceholder(ownsHorns ? "" : "no speaker, you can buy some");
    m_pEditBox->setEnabled(ownsHorns);
    m_pSendItem->setEnabled(ownsHorns);
}

bool XiaolabaLayer::isTouchInside(const Touch& touch) const {
    return isTouchWithin(*this, kPopupFrame.centredRect(), touch);
}

void XiaolabaLayer::time2ReloadData() {
    // Takes the flag and clears it in one step, so any number of lines within one interval costs a
    // single reload.
    if (!std::exchange(m_bNeedsReload, false)) return;

    // The count is held until the next reload, so numberOfCellsInTableView() gives the table the
    // same answer in between, even if the history grows.
    m_uRowCount = clientState().m_vcXiaolabaHistory.size();
    m_pHistory->reload();
    // Rows are 26 high and the list 224, so 8 rows (208) fit and 9 rows (234) overflow. The offset
    // is set only in the second case.
    const bool overflows = static_cast<float>(m_uRowCount) * kRow.size().height > kHistory.size().height;
    if (overflows) m_pHistory->setContentOffset({0, 0});
}

int XiaolabaLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(m_uRowCount);
}

Size XiaolabaLayer::cellSizeForTable(TableView*) {
    return kRow.size();
}

TableViewCell* XiaolabaLayer::tableCellAtIndex(TableView* list, int index) {
    // The history may have been trimmed since the rows were counted.
    const XiaolabaHistoryItem* line = findAt(clientState().m_vcXiaolabaHistory, index);
    return line ? makeLineCell(*list, styleOf(*line), line->paragraphs()) : nullptr;
}

void XiaolabaLayer::tableCellTouched(TableView*, TableViewCell* row) {
    showLineInFull(*row);
}

void XiaolabaLayer::onSend() {
    const std::string typed = m_pEditBox->text();
    if (typed.empty()) return refuse(localized("Xiaolaba without words"));
    // A refusal returns before anything is changed, so the panel stays open with the text still in
    // the field for the player to correct.
    if (!clientState().isValidWords(typed)) return refuse("含有敏感词汇");

    // The field has the same limit from addInput(), but the text is cut here as well, so what is
    // sent has passed cutUtf8() in any case. The log entry appears only when that changed
    // something.
    const std::string text = cutUtf8(typed, kMaxLineLength);
    if (text != typed) log("Horn text \"{}\" ({} bytes) cut to \"{}\" ({})", typed, typed.size(), text, text.size());

    const SuserFullInfo& me = clientState().m_MyUserInfo;
    NetworkMsgSender::sharedNetworkMsgSender()->SendBroadcast(me.m_uUserID, me.m_strNickName, text, kPlayerBroadcast,
                                                              kNoBroadcastID);
    // The field must be emptied before closeLayer(), which saves its text as the draft. Otherwise
    // the line just sent would be waiting in the field next time.
    m_pEditBox->setText("");
    closeLayer();
}

void XiaolabaLayer::closeLayer() {
    clientState().m_strXiaolabaDraft = m_pEditBox->text();
    // The delegate is told while the panel is still in place. Removal comes last because it may
    // release the last reference to the panel, so no member may be used after it.
    if (m_pDelegate) m_pDelegate->onXiaolabaLayerDidClose();
    removeFromParent();
}
