// The horn history, the table chat and its quick phrases.
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Classes/State/Containers.h"
#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Graphics/TextLayout.h"

namespace {

constexpr std::size_t kHornHistoryLimit = 30;
constexpr std::size_t kTableChatLimit = 200;

} // namespace

void CDataManager::appendNewRecievedXiaolaba(const XiaolabaHistoryItem& item) {
    if (trimFront(m_vcXiaolabaHistory, kHornHistoryLimit)) {
        engine::NotificationCenter::shared().post(NOTIFICATION_BROADCAST_FILLED);
    }
    // A line is kept only as far as a label lays it out: a server's horn can be megabytes long, and thirty of them
    // would be kept for as long as the history.
    m_vcXiaolabaHistory.push_back(
        {item.m_iType, std::string(engine::TextLayout::laidOutPart(item.m_strText)), item.m_paragraphStarts});
}

void CDataManager::InitQuickChatVoice() {
    m_vcQuickChatVoice = {
        "Be quick!",      "Hi there!",     "I will win the game!",        "I am the winner!",
        "You play good!", "I lose again.", "I am rich, let me beat you!",
    };
}

std::string CDataManager::textOfTableChat(const GameServer::GameServerTableChat& chat) const {
    if (chat.chattype() == GameServer::CHAT_TYPE_TEXT) return cutUtf8(chat.msg(), kMostTypedChatBytes);
    if (chat.chattype() != GameServer::CHAT_TYPE_QUICK_PHRASE) return {};
    const std::string* phrase = findAt(m_vcQuickChatVoice, leadingInt(chat.msg()));
    return phrase ? localized(*phrase) : std::string();
}

bool CDataManager::appendTableChat(const GameServer::GameServerTableChat& chat) {
    std::string text = textOfTableChat(chat);
    if (text.empty()) return false;
    trimFront(m_vcTableChat, kTableChatLimit);
    // The sender's name as far as a label lays it out, as the horn's lines.
    m_vcTableChat.push_back({std::string(engine::TextLayout::laidOutPart(chat.sendernick())), std::move(text)});
    return true;
}
