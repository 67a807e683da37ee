#include "Classes/AppFrame/Text/CLanguageManager.h"

#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Platform/Engine/Services/Settings.h"

CLanguageManager* CLanguageManager::sharedCLanguageManager() {
    static CLanguageManager instance;
    return &instance;
}

void CLanguageManager::loadLanguageResource(const std::string& language) {
    m_strCurrentLanguage = language;
    engine::Settings::shared().setString(UD_KEY_STR_DEFAULTLANGUAGE, language);
}

std::string CLanguageManager::getCurrentLanguage() const {
    return m_strCurrentLanguage.empty() ? kAutoLanguage.name : m_strCurrentLanguage;
}

std::string CLanguageManager::getLocalizedString(const std::string& key) const {
    if (m_strLanguageText.empty()) return key;
    const std::string translation = JsonValue::parse(m_strLanguageText)[key].asString();
    return translation.empty() ? key : translation;
}
