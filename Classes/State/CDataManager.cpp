/*
 * Makes the one shared data model on first use, fully initialised before a caller gets it, and
 * answers small lookups.
 */
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/State/Containers.h"

#include <algorithm>
#include <array>

namespace {

constexpr char kDefaultMallVersion[] = "100";

constexpr int32_t kFirstHandCode = 1;
constexpr std::array kHandNames{"High Card", "Pair", "Run", "Color", "Pure Run", "Trail", "High Card"};

} // namespace

std::vector<std::string> CDataManager::s_vcBannedWords;

CDataManager* CDataManager::sharedDataManager() {
    // Never destroyed: the network thread may still read it while the process ends.
    static CDataManager* const shared = [] {
        auto* created = new CDataManager;
        created->init();
        return created;
    }();
    return shared;
}

bool CDataManager::init() {
    InitQuickChatVoice();
    loadNoticeReaded();
    loadActivityReaded();
    s_vcBannedWords = {"钓鱼岛", "尖阁列岛"};
    m_vcTournamentRoom.clear();
    return true;
}

bool CDataManager::isValidWords(const std::string& text) const {
    // A banned word counts anywhere in the text, even inside a longer word; an empty text passes.
    return std::ranges::none_of(s_vcBannedWords,
                                [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

std::string CDataManager::getCardTypeWithCardCode(int32_t code) const {
    // Codes start at 1: 2 gives index 1, "Pair", and both 1 and 7 give "High Card". Code 8 finds
    // no name and gives an empty string. Testing first keeps the subtraction from overflowing at
    // the lowest int32_t.
    if (code < kFirstHandCode) return {};
    const auto* name = findAt(kHandNames, code - kFirstHandCode);
    return name ? localized(*name) : std::string();
}

std::string CDataManager::onRequestMallVersion() {
    m_strMallVersion = DeviceBridge::sharedDevice()->getStringByKey("MallVersion");
    if (m_strMallVersion.empty()) m_strMallVersion = kDefaultMallVersion;
    return m_strMallVersion;
}
