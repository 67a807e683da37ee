// System notices and activities. Each kind has a normal and an important list, and remembers across runs what was read.
#include "Classes/State/CDataManager.h"

#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/State/Containers.h"
#include "Classes/State/ImportantMark.h"
#include "Classes/State/KeptText.h"
#include "Platform/Engine/Services/Settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::size_t kListLimit = 30;
constexpr char kIdSeparator[] = "_";

using Ids = std::vector<uint64_t>;

uint64_t idOf(const SSysNoticeMsg& notice) {
    return notice.m_uNoticeID;
}

// Widened with its sign.
uint64_t idOf(const SActivityMsg& activity) {
    return static_cast<uint64_t>(static_cast<int64_t>(activity.m_iActivityID));
}

template <typename List>
auto findById(List& list, uint64_t id) {
    return std::ranges::find(list, id, [](const auto& record) { return idOf(record); });
}

template <typename Record>
bool holds(const std::vector<Record>& list, uint64_t id) {
    return findById(list, id) != list.end();
}

template <typename Record>
bool eraseFirst(std::vector<Record>& list, uint64_t id) {
    const auto found = findById(list, id);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// A record keeps its texts as far as a label lays them out, and its picture link whole or not at all.
void keepShown(SSysNoticeMsg& notice) {
    for (std::string* text : {&notice.m_strTitle, &notice.m_strSummary, &notice.m_strContent, &notice.m_strAddTime,
                              &notice.m_strForcePopTime}) {
        cutToShown(*text);
    }
}

void keepShown(SActivityMsg& activity) {
    for (std::string* text :
         {&activity.m_strTitle, &activity.m_strSummary, &activity.m_strContent, &activity.m_strExpiredTime}) {
        cutToShown(*text);
    }
    activity.m_strPicUrl = wholeLink(activity.m_strPicUrl);
}

template <typename Record>
void append(std::vector<Record>& list, Record record) {
    trimFront(list, kListLimit);
    keepShown(record);
    list.push_back(std::move(record));
}

bool contains(const Ids& ids, uint64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

template <typename Record>
bool allAmong(const std::vector<Record>& list, const Ids& ids) {
    return std::ranges::all_of(list, [&](const Record& record) { return contains(ids, idOf(record)); });
}

void saveIds(const char* key, const Ids& ids) {
    engine::Settings::shared().setString(key, fmt::to_string(fmt::join(ids, kIdSeparator)));
}

Ids loadIds(const char* key) {
    std::vector<std::string> pieces;
    StrUtils::SplitStringA(engine::Settings::shared().getString(key), kIdSeparator, pieces);
    Ids ids;
    for (const std::string& piece : pieces) ids.push_back(leadingUInt64(piece));
    return ids;
}

} // namespace

// System notices

void CDataManager::addSystemNoticeMsg(const SSysNoticeMsg& notice) {
    if (notice.m_iType == kImportant) {
        addImportantSysNoticeMsg(notice);
    } else {
        addNormalSysNoticeMsg(notice);
    }
}

void CDataManager::addNormalSysNoticeMsg(const SSysNoticeMsg& notice) {
    append(m_vcSysNoticeMsg, notice);
    sortSystemNoticeMsg();
}

void CDataManager::addImportantSysNoticeMsg(const SSysNoticeMsg& notice) {
    append(m_vcImportantSysNoticeMsg, notice);
    sortImportantSystemNoticeMsg();
}

void CDataManager::sortSystemNoticeMsg() {
    std::ranges::stable_sort(m_vcSysNoticeMsg, cmpSystemNoticeMsg);
}

void CDataManager::sortImportantSystemNoticeMsg() {
    std::ranges::stable_sort(m_vcImportantSysNoticeMsg, cmpSystemNoticeMsg);
}

bool CDataManager::cmpSystemNoticeMsg(const SSysNoticeMsg& first, const SSysNoticeMsg& second) {
    return first.m_strAddTime < second.m_strAddTime;
}

bool CDataManager::isExsitSystemNoticeMsg(uint64_t id) const {
    return holds(m_vcSysNoticeMsg, id) || holds(m_vcImportantSysNoticeMsg, id);
}

void CDataManager::deleteSystemNoticeMsg(uint64_t id) {
    if (!eraseFirst(m_vcSysNoticeMsg, id)) eraseFirst(m_vcImportantSysNoticeMsg, id);
}

void CDataManager::cleanSystemNoticeMsg() {
    m_vcSysNoticeMsg.clear();
    m_vcImportantSysNoticeMsg.clear();
}

bool CDataManager::isNoticeReaded(uint64_t id) const {
    return contains(m_vcNoticeReaded, id);
}

bool CDataManager::isAllNoticeReaded() const {
    return allAmong(m_vcImportantSysNoticeMsg, m_vcNoticeReaded) && allAmong(m_vcSysNoticeMsg, m_vcNoticeReaded);
}

void CDataManager::rememberNoticeReaded(uint64_t id) {
    if (isNoticeReaded(id)) return;
    m_vcNoticeReaded.push_back(id);
    writeNoticeReaded();
}

void CDataManager::writeNoticeReaded() const {
    saveIds(UD_KEY_STRING_NOTICEREADED, m_vcNoticeReaded);
}

void CDataManager::loadNoticeReaded() {
    m_vcNoticeReaded = loadIds(UD_KEY_STRING_NOTICEREADED);
}

void CDataManager::cleanNonexistentSystemNoticeRecord() {
    std::erase_if(m_vcNoticeReaded, [this](uint64_t id) { return !isExsitSystemNoticeMsg(id); });
    writeNoticeReaded();
}

// Activities

void CDataManager::addActivityMsg(const SActivityMsg& activity) {
    if (activity.m_iType == kImportant) {
        append(m_vcImportantActivityMsg, activity);
        sortImportantActivityMsg();
    } else {
        append(m_vcActivityMsg, activity);
        sortActivityMsg();
    }
}

void CDataManager::sortActivityMsg() {
    std::ranges::stable_sort(m_vcActivityMsg, cmpActivityMsg);
}

void CDataManager::sortImportantActivityMsg() {
    std::ranges::stable_sort(m_vcImportantActivityMsg, cmpActivityMsg);
}

bool CDataManager::cmpActivityMsg(const SActivityMsg& first, const SActivityMsg& second) {
    return first.m_strExpiredTime < second.m_strExpiredTime;
}

bool CDataManager::isExsitActivityMsg(uint64_t id) const {
    return holds(m_vcActivityMsg, id) || holds(m_vcImportantActivityMsg, id);
}

void CDataManager::deleteActivityMsg(uint64_t id) {
    if (!eraseFirst(m_vcActivityMsg, id)) eraseFirst(m_vcImportantActivityMsg, id);
}

void CDataManager::cleanActivityMsg() {
    m_vcActivityMsg.clear();
    m_vcImportantActivityMsg.clear();
}

bool CDataManager::isActivityReaded(uint64_t id) const {
    return contains(m_vcActivityReaded, id);
}

bool CDataManager::isAllActivityReaded() const {
    return allAmong(m_vcImportantActivityMsg, m_vcActivityReaded) && allAmong(m_vcActivityMsg, m_vcActivityReaded);
}

void CDataManager::rememberActivityReaded(uint64_t id) {
    if (isActivityReaded(id)) return;
    m_vcActivityReaded.push_back(id);
    writeActivityReaded();
}

void CDataManager::writeActivityReaded() const {
    saveIds(UD_KEY_STRING_ACTIVITYREADED, m_vcActivityReaded);
}

void CDataManager::loadActivityReaded() {
    m_vcActivityReaded = loadIds(UD_KEY_STRING_ACTIVITYREADED);
}

void CDataManager::cleanNonexistentActivityRecord() {
    std::erase_if(m_vcActivityReaded, [this](uint64_t id) { return !isExsitActivityMsg(id); });
    writeActivityReaded();
}
