/*
 * Asks the data manager whether a text is valid and shows a three-second toast if it is not;
 * callers stop on true.
 */
#include "Classes/AppFrame/Dialogs/BannedWords.h"

#include "Classes/AppFrame/Dialogs/TipLayer.h"
#include "Classes/State/CDataManager.h"

namespace {

constexpr char kRefusal[] = "含有敏感词汇";
constexpr int kRefusalSeconds = 3;

} // namespace

bool refuseBannedWords(const std::string& text) {
    if (CDataManager::sharedDataManager()->isValidWords(text)) return false;
    TipLayer::showTip(kRefusal, kRefusalSeconds, true, true);
    return true;
}
