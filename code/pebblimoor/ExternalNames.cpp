/*
 * Loads pairs of texts from a configuration and applies them to a string one after another, so a
 * later pair can alter what an earlier one inserted.
 */
#include "code/pebblimoor/ExternalNames.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

bool ExternalNames::build(qxzorb::QXDictionary* names) {
    if (!names) return false;
    for (const std::string& from : names->keys()) {
        std::string to;
        if (QXDictUtils::readStringFromDictionary(names, "ExternalNames", from,
                                                  ConfigurationSection::kRequiredKey, to)) {
            // A value that cannot be read is left out without failing the build.
            m_replacements[from] = to;
        }
    }
    m_configured = true;
    return true;
}

bool ExternalNames::applyFilter(std::string& text) const {
    if (!m_configured) return false;
    for (const auto& replacement : m_replacements) {
        replaceStringInline(text, replacement.first, replacement.second);
    }
    return true;
}

void ExternalNames::replaceStringInline(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t position = text.find(from); position != std::string::npos;
         position = text.find(from, position + to.size())) {
        // The search resumes past the inserted text; turning "a" into "aa" would otherwise never
        // end.
        text.replace(position, from.size(), to);
    }
}
