#pragma once

#include <string>

namespace KZS {

// The language the player's device prefers. The device's locale comes from the environment
// ("LANG", as "de_DE.UTF-8") unless the host or a test sets one; "en" when there is none.
class LanguageService {
public:
    // The language code ("de"), or with its region ("de_DE") when asked.
    static std::string getPreferredLanguage(bool withRegion);
    // A locale such as "fr_CA"; empty goes back to the environment's.
    static void setPreferredLocale(const std::string& locale);
};

}  // namespace KZS
