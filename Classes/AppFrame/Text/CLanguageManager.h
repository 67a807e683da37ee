// Turns the English key of a text into the text to show, and remembers the chosen language.
#pragma once

#include "Classes/AppFrame/Text/FillText.h"

#include <array>
#include <string>

struct Language {
    const char* name;
    int id;
};

inline constexpr Language kAutoLanguage{"auto", -1};
inline constexpr std::array<Language, 3> kLanguages{{kAutoLanguage, {"english", 0}, {"zhcn", 1}}};

class CLanguageManager {
public:
    static CLanguageManager* sharedCLanguageManager();

    // Records and stores the language. No translation is shipped, so none is loaded.
    void loadLanguageResource(const std::string& language);
    std::string getCurrentLanguage() const;

    // The translation of the key, or the key itself.
    std::string getLocalizedString(const std::string& key) const;

private:
    std::string m_strCurrentLanguage;
    std::string m_strLanguageText; // a JSON object from keys to translations
};

inline std::string localized(const std::string& key) {
    return CLanguageManager::sharedCLanguageManager()->getLocalizedString(key);
}

// Looks the key up and then fills it: localized("You need at least %d chips", 500).
template <typename... Values>
std::string localized(const std::string& key, const Values&... values) {
    return fillText(localized(key), values...);
}
