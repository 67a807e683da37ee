/*
 * Runs two table views and an input line from one layer, which is data source and delegate to both
 * lists. Callbacks compare the list they are given with m_pHistory and m_pPhrases to choose the
 * rows, and the rows are read straight from the client state. Typed lines and quick phrases both
 * leave through onSendChat, which drops text that fails the word check. Only typed lines are held
 * to the waiting time. A sent line or a tapped phrase ends by asking the delegate to close the
 * page.
 */
#include "Classes/Table/Chat/CTextChatLayer.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Classes/State/Containers.h"
#include "Classes/Table/Chat/ChatLines.h"
#include "Classes/Table/Screen/MyTable.h"

using namespace engine;

namespace {

constexpr FoolControl kHistory{{279, 199}, {61, 63}};
constexpr FoolControl kHistoryRow{{279, 26}};
constexpr FoolText kHistoryLine{"", kSpokenLineColor, 12};

constexpr FoolImage kInputBackground{"img_text_chat_input_background.png", {156, 42}};
constexpr FoolEdit kInput{"Click here and input", kBlack, "img_Empty10X10.png", {189, 26}, {156, 42}};
constexpr FoolButton kSendButton{"bn_text_chat_send_s01.png", {300, 42}};
constexpr FoolText kSendCaption{"Send", kWhite, 16, {300, 44}, {222, 20}};

constexpr FoolImage kPhrasePanel{"img_nine_bg-0.png", {430, 144}};
constexpr FoolControl kPhrasePanelSize{{157, 224}};
constexpr FoolControl kPhrases{{155, 218}, {355, 35}};
constexpr FoolControl kPhraseRow{{155, 33}};
constexpr FoolText kPhrase{"", {255, 238, 247}, 12, {76, 17}, {140, 15}};
constexpr FoolImage kPhraseSeparator{"img_common_line-0.png", {68, 0}};

constexpr std::time_t kSecondsBetweenLines = 12;
constexpr int kTooSoonSeconds = 5;

} // namespace

CTextChatLayer* CTextChatLayer::create() {
    return makeAndInit<CTextChatLayer>();
}

bool CTextChatLayer::init() {
    addList(m_pHistory, kHistory);

    addChild(makeSprite(kInputBackground));
    m_pEditBox = addTo(*this, makeEditBox(kInput));
    m_pEditBox->setMaxLength(kMaxLineLength);
    m_pEditBox->setTouchPriority(kMenuTouchPriority);
    addChild(makeButton(kSendButton, {this, &CTextChatLayer::onSend}));
    addChild(makeLabel(kSendCaption));

    addChild(makeNineSlice(kPhrasePanel, kPhrasePanelSize.size()));
    addList(m_pPhrases, kPhrases);
    return true;
}

// The member is set before the rows are loaded, since it is what tells the two lists apart.
void CTextChatLayer::addList(Ref<TableView>& list, const FoolControl& layout) {
    list = addTo(*this, TableView::create(this, layout.size()));
    list->setPosition(layout.position());
    list->setDelegate(this);
    list->setFillOrder(TableView::FillOrder::TopDown);
    list->setTouchPriority(kMenuTouchPriority);
    list->setSwallowsTouches(true);
}

void CTextChatLayer::onEnter() {
    Layer::onEnter();
    m_pPhrases->reload();
    // Opens at the first phrase: when the rows are taller than the view, the smallest offset is
    // negative and shows their top. The limit of 0 covers a list shorter than the view.
    m_pPhrases->setContentOffset({0, std::min(0.0f, m_pPhrases->minContentOffset().y)});
    onTextChatUpdated();
}

void CTextChatLayer::onTextChatUpdated() {
    m_pHistory->reload();
    // An offset of 0 sets the bottom of the rows on the bottom of the view, so the end of the
    // history shows.
    m_pHistory->setContentOffset({0, 0});
}

int CTextChatLayer::numberOfCellsInTableView(TableView* list) {
    if (list == m_pHistory) return static_cast<int>(clientState().m_vcTableChat.size());
    // A list that is neither of the two has no rows.
    return list == m_pPhrases ? static_cast<int>(clientState().m_vcQuickChatVoice.size()) : 0;
}

Size CTextChatLayer::cellSizeForTable(TableView* list) {
    return (list == m_pHistory ? kHistoryRow : kPhraseRow).size();
}

TableViewCell* CTextChatLayer::tableCellAtIndex(TableView* list, int index) {
    return list == m_pHistory ? historyRow(index) : phraseRow(index);
}

TableViewCell* CTextChatLayer::historyRow(int index) {
    // The rows are read live, so an index from the last reload may no longer exist; the list then
    // gets null instead of a cell.
    const SChatMsg* line = findAt(clientState().m_vcTableChat, index);
    return line ? makeLineCell(*m_pHistory, kHistoryLine, {line->m_strSenderNick, ":", line->m_strMsg}) : nullptr;
}

TableViewCell* CTextChatLayer::phraseRow(int index) {
    const std::string* phrase = findAt(clientState().m_vcQuickChatVoice, index);
    if (!phrase) return nullptr;

    // A spare cell comes back emptied, so the label and line of its earlier phrase do not pile up
    // under the new ones.
    TableViewCell* row = takeEmptyCell(*m_pPhrases);
    row->addChild(makeLabel(kPhrase.withText(*phrase), Align::Left));
    row->addChild(makeSprite(kPhraseSeparator));
    return row;
}

void CTextChatLayer::tableCellTouched(TableView* list, TableViewCell* row) {
    if (list == m_pHistory) return showLineInFull(*row);

    // Sends the phrase's position in the list, not its words.
    if (requireMySeat()) onSendChat(GameServer::CHAT_TYPE_QUICK_PHRASE, std::to_string(row->index()));
    closeLayer();
}

void CTextChatLayer::onSend() {
    const std::time_t now = Clock::unixTime();
    // A reference into the client state, so the wait outlasts this page, which is built anew each
    // time the chat opens.
    std::time_t& lastSend = clientState().m_tLastTableChatSend;
    // After a line at second 100, one at 111 is refused and one at 112 goes through. A refusal
    // returns without closing, so the typed text stays.
    if (now - lastSend < kSecondsBetweenLines) {
        return TipLayer::showTip(localized("alert for chat sending time interval limitation"), kTooSoonSeconds, false,
                                 false);
    }

    lastSend = now;
    // The edit box counts characters but this limit is in bytes: 40 letters of two bytes each fit
    // the box, and are cut to 32 here.
    const std::string text = cutUtf8(m_pEditBox->text(), kMaxLineLength);
    if (!text.empty()) onSendChat(GameServer::CHAT_TYPE_TEXT, text);
    closeLayer();
}

void CTextChatLayer::onSendChat(GameServer::EnumChatType type, const std::string& text) {
    // Rejected text is dropped without a message, and the callers close the page all the same.
    if (clientState().isValidWords(text)) sayAtTable(type, text);
}

void CTextChatLayer::closeLayer() {
    if (m_pDelegate) m_pDelegate->onTextChatLayerDidClose();
}
