// The open conversation's lines, and the row in which the player writes.
#include "Classes/Social/Messages/MsgCenterLayer.h"

#include "Classes/AppFrame/Dialogs/BannedWords.h"
#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Classes/State/CMsgManager.h"
#include "Classes/State/Containers.h"
#include "Platform/Engine/Widgets/EditBox.h"

using namespace engine;

namespace {

// The text is empty here because MsgListTableCellAtIndex fills it in for each message.
constexpr FoolText kLine{"", kWhite, 14, {134, 10}, {265, 22}};
constexpr int kLineTag = 105;
constexpr int kLineToastSeconds = 5;

constexpr FoolImage kInputBackground{"img_text_chat_input_background.png", {334, 50}};
constexpr float kInputBackgroundScaleX = 0.95f;
constexpr FoolEdit kInput{"Click here and input", kBlack, "img_Empty10X10.png", {179, 26}, {334, 50}};
constexpr int kInputTag = 107;
constexpr FoolButton kSendButton{"bn_text_chat_send_s01.png", {466, 50}};
constexpr FoolText kSendCaption{"send", kWhite, 16, {466, 53}, {37, 23}};

enum ZOrder { kGroundZ = 2, kTextZ };

// The two limits count different things. Three-byte characters fill 63 of the 64 bytes after only
// 21 of them, so a text within the character limit can still be shortened in onSend.
constexpr std::size_t kMostCharacters = 64;
constexpr std::size_t kMostBytes = 64;

// Null while the system messages are open.
const FriendConversation* openConversation(const CMsgManager& messages) {
    const uint64_t userID = messages.getCurrentConversationUid();
    if (userID == CMsgManager::kSystemConversationUID) return nullptr;
    return findValue(messages.getFriendConversations(), userID);
}

} // namespace

// showInputRow uses all four parts without a null test, so this has to run before the first chat
// row is built.
void MsgCenterLayer::addInputRow() {
    m_pInputBackground = addTo(*this, makeSprite(kInputBackground), kGroundZ);
    m_pInputBackground->setScaleX(kInputBackgroundScaleX);
    m_pInput = addEditBox(kInput, kMostCharacters, kTextZ, kInputTag);
    m_pSendButton = addTo(*this, makeButton(kSendButton, {this, &MsgCenterLayer::onSend}), kGroundZ);
    m_pSendCaption = addTo(*this, makeLabel(kSendCaption), kTextZ);
    showInputRow(false);
    m_pInput->setVisible(true);
}

void MsgCenterLayer::showInputRow(bool show) {
    m_pInputBackground->setVisible(show);
    m_pInput->setVisible(show);
    m_pSendButton->setVisible(show);
    m_pSendCaption->setVisible(show);
}

// Without an open conversation the count is 0. MsgListTableCellAtIndex relies on that, since it
// dereferences the conversation untested.
int MsgCenterLayer::GetMsgCount() const {
    const FriendConversation* conversation = openConversation(messages());
    return conversation ? static_cast<int>(conversation->m_vcMsg.size()) : 0;
}

TableViewCell* MsgCenterLayer::MsgListTableCellAtIndex(int index) {
    // Building a row also shows or hides the input row, so the message whose row is built last
    // decides. An empty conversation leaves the input row as it was.
    const GameServer::SingleChatMsg& message = openConversation(messages())->m_vcMsg[index];
    // The hall's own account takes no replies.
    showInputRow(message.useridfrom() != CMsgManager::kSystemConversationUID);

    TableViewCell* row = takeSpareRow(*m_pMsgList);
    // The label is added once, when the row is made. A reused row still has it under kLineTag and
    // only gets a new text.
    if (!row) {
        row = TableViewCell::create();
        row->addChild(makeLabel(kLine, Align::Left), 0, kLineTag);
    }
    // A message "hello" from user 1234 becomes the pieces "1234", ": " and "hello".
    row->childByTag<Label>(kLineTag)->setText(Paragraphs{std::to_string(message.useridfrom()), ": ", message.msg()});
    return row;
}

void MsgCenterLayer::MsgListTableCellTouched(const TableViewCell& row) {
    // The text is read back from the row's label, so neither the index nor the model is needed.
    TipLayer::showTip(row.childByTag<Label>(kLineTag)->paragraphs(), kLineToastSeconds, true, true);
}

// The counterpart of UpdateSysMsgList: each shows its own list and hides the other. The offset is
// set after the reload, so an earlier scroll position is given up.
void MsgCenterLayer::UpdateMsgList() {
    m_pSysMsgList->setVisible(false);
    m_pMsgList->setVisible(true);
    m_pMsgList->reload();
    m_pMsgList->setContentOffset({0, 0});
}

void MsgCenterLayer::onSend() {
    const uint64_t partnerID = messages().getCurrentConversationUid();
    // The whole text is checked, before it is cut. A refused text stays in the field, where the
    // player can change it.
    if (partnerID == CMsgManager::kSystemConversationUID || refuseBannedWords(m_pInput->text())) return;

    const std::string text = cutUtf8(m_pInput->text(), kMostBytes);
    // An empty text is not sent, but the field is still cleared and the list reloaded.
    if (!text.empty()) messages().sendMessage(text, partnerID);
    m_pInput->setText("");
    UpdateMsgList();
}

void MsgCenterLayer::onRecvFriendMsg(SFriendMsgNotify* notice) {
    if (!notice) return;
    // A message for the open conversation reloads the chat, any other the conversations, whose
    // rows show the unread counts. The deferred calls take nothing from the notice, so it need not
    // outlive this method.
    if (notice->m_uFriendUID == messages().getCurrentConversationUid()) {
        callBeforeDrawing(&MsgCenterLayer::UpdateMsgList);
    } else {
        callBeforeDrawing(&MsgCenterLayer::UpdateUserList);
    }
}
