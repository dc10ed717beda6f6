/*
 * Supports tests that need a parsed property list, a search of the recorded alerts or scores on a
 * fixed clock. The score storage is built over the persistency stub and the clock, and the scores
 * are built over that storage.
 */
#include "code/pebblimoor/tests/CatalogueFixtures.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/QXDictionary.h"

namespace CatalogueFixtures {

qxzorb::QXDictionary* plistDictionary(const std::string& rootEntries) {
    // The entries are pasted in unescaped, so they must already be well-formed key and value
    // elements.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n" +
        rootEntries + "</dict>\n</plist>\n";
    return qxzorb::QXDictionary::createWithContentsOfFile(text.c_str(), text.size());
}

bool alerted(const std::string& title, const std::string& fragment) {
    for (const auto& alert : KZS::DiagnosticsRecord::instance().alerts()) {
        if (alert.title == title && alert.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

ScoredCatalogue::ScoredCatalogue() : storage(persistency, clock), scores(storage) {
    // Midnight on 1 March 2024, unless a test sets another default.
    ON_CALL(clock, getLocalTime())
        .WillByDefault(::testing::Return(boost::posix_time::ptime(boost::gregorian::date(2024, 3, 1))));
}

int ScoredCatalogue::scoreValue(const std::string& id) { return scores.getScore(id)->getValue(); }

}  // namespace CatalogueFixtures
