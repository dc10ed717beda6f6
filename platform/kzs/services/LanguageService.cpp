/*
 * Works out the player's language from a locale set by the host or, failing that, from LANG.
 */
#include "kzs/services/LanguageService.h"

#include <cstdlib>

namespace KZS {

namespace {

std::string& setLocale() {
    static std::string locale;
    return locale;
}

std::string deviceLocale() {
    if (!setLocale().empty()) return setLocale();
    const char* lang = std::getenv("LANG");
    // getenv returns null for an unset variable, which must not reach std::string.
    std::string locale = lang ? lang : "";
    // "C" and "POSIX" name no language.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    // Cuts encoding and modifier: "de_DE.UTF-8" gives "de_DE". With neither present, find_first_of
    // gives npos and the whole text stays.
    return locale.substr(0, locale.find_first_of(".@"));
}

}  // namespace

std::string LanguageService::getPreferredLanguage(bool withRegion) {
    const std::string locale = deviceLocale();
    return withRegion ? locale : locale.substr(0, locale.find('_'));
}

void LanguageService::setPreferredLocale(const std::string& locale) { setLocale() = locale; }

}  // namespace KZS
