/*
 * Breaks one entry of the sample configuration at a time, then checks that a GameCharacter refuses
 * to build from it and that the reason is recorded. The free helpers walk the nested dictionaries
 * to the entry to break. The fixture switches log recording on around each test and reads back the
 * lines tagged Configuration, while the price overflow is looked up among the alerts instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {

using qxzorb::QXArray;
using qxzorb::QXDictionary;
using qxzorb::QXString;

// The cast gives null for a value of another type. Callers chain on the result without a check, so
// the path must exist in the sample configuration.
QXDictionary* dictionaryAt(QXDictionary* parent, const std::string& key) {
    return dynamic_cast<QXDictionary*>(parent->objectForKey(key));
}

// The key must hold an array whose first element is a dictionary.
QXDictionary* firstOf(QXDictionary* parent, const std::string& key) {
    return dynamic_cast<QXDictionary*>(dynamic_cast<QXArray*>(parent->objectForKey(key))->objectAtIndex(0));
}

QXDictionary* firstMission(QXDictionary* configuration) {
    return firstOf(dictionaryAt(configuration, "DailyMission"), "MissionPool");
}

QXDictionary* playOn(QXDictionary* configuration) {
    return dictionaryAt(dictionaryAt(dictionaryAt(configuration, "MiniGames"), "Common"), "PlayOn");
}

// A configuration the model refuses must say what stopped it: in an alert, or where no alert
// is raised, in a log line naming the section and the key.
class ConfigurationRefusal : public ModelTestEnvironment {
protected:
    // Recording goes on after the base set-up and off before the base tear-down. The record is one
    // shared instance, so the switch would otherwise stay on for later tests.
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        KZS::DiagnosticsRecord::instance().setLogRecording(true);
    }
    void TearDown() override {
        KZS::DiagnosticsRecord::instance().setLogRecording(false);
        ModelTestEnvironment::TearDown();
    }

    // The whole text must match, not a fragment, so rewording a refusal in the model means
    // changing the table below too.
    static bool logged(const std::string& text) {
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
            if (line.tag == "Configuration" && line.text == text) return true;
        return false;
    }
    // Printed when an expectation fails, to show which refusals were logged instead.
    static std::string loggedLines() {
        std::string lines;
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
            if (line.tag == "Configuration") lines += line.text + "\n";
        return lines;
    }
};

TEST_F(ConfigurationRefusal, EachSilentRefusalLogsItsSectionAndKey) {
    // Each case names the change, the exact line it must log and, where the refusal starts deeper
    // down, the line logged by that cause.
    const struct {
        const char* what;
        std::function<void(QXDictionary*)> mutate;
        const char* line;
        const char* cause = nullptr;  // a line the refusal's cause logs before it
    } cases[] = {
        {"empty holiday", [](QXDictionary* c) { c->setObject(QXDictionary::create(), "Holiday"); },
         "Holiday refused: StartDate is missing"},
        {"falling sizes",
         [](QXDictionary* c) {
             // 30 followed by 10 breaks the rule that sizes rise strictly, although both are above
             // 0.
             QXArray* sizes = QXArray::create();
             sizes->addObject(QXString::create("30"));
             sizes->addObject(QXString::create("10"));
             dictionaryAt(c, "Influence")->setObject(sizes, "Sizes");
         },
         "Influence refused: Sizes must rise strictly from at least 0"},
        {"no mission description",
         [](QXDictionary* c) { firstMission(c)->removeObjectForKey("Description"); },
         "Mission FeedMilk refused: Description is missing"},
        {"mistyped mission parameters",
         [](QXDictionary* c) {
             dictionaryAt(firstMission(c), "Description")->setObject(QXString::create("Milk"), "Parameters");
         },
         "Mission FeedMilk refused: Parameters is not a dictionary"},
        {"mistyped mission phases",
         [](QXDictionary* c) { firstMission(c)->setObject(QXDictionary::create(), "Phases"); },
         "Mission FeedMilk refused: Phases is not an array"},
        {"play-on price in another currency",
         [](QXDictionary* c) {
             // Two sections log here: InAppCurrency rejects the unknown currency, then MiniGames
             // rejects the price that could not be built from it.
             firstOf(playOn(c), "PlayOnPrice")->setObject(QXString::create("Pearls"), "Currency");
         },
         "MiniGames refused: PlayOnPrice holds a price that does not build",
         "InAppCurrency refused: Currency \"Pearls\" is neither Coins nor Gems"},
        {"currency values of the wrong shape",
         [](QXDictionary* c) {
             dictionaryAt(c, "InAppCurrency")->setObject(QXArray::create(), "CurrencyValues");
         },
         "InAppCurrency refused: CurrencyValues is not a dictionary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a line left by an earlier case could satisfy the current one.
        KZS::DiagnosticsRecord::instance().clear();
        // Each case asks for the configuration again and builds a new character, so that one case
        // tests one change.
        QXDictionary* configuration = sampleConfiguration();
        c.mutate(configuration);
        GameCharacter character;
        EXPECT_FALSE(character.build(configuration));
        EXPECT_TRUE(logged(c.line)) << loggedLines();
        // A case without a cause passes here at once, and the null pointer never reaches logged().
        EXPECT_TRUE(!c.cause || logged(c.cause)) << loggedLines();
    }
}

// A price past int's range used to wrap to a small or negative number.
TEST_F(ConfigurationRefusal, APricePastIntsRangeIsRefusedWithItsKey) {
    QXDictionary* configuration = sampleConfiguration();
    // This is the largest signed 64-bit value, 2^63 - 1. It still parses as a 64-bit number, but
    // its low 32 bits alone would read as -1.
    dictionaryAt(dictionaryAt(configuration, "Tools"), "Milk")
        ->setObject(QXString::create("9223372036854775807"), "Price");
    GameCharacter character;
    EXPECT_FALSE(character.build(configuration));
    bool alerted = false;
    // The text is compared whole, with its closing newline, and one match among the alerts is
    // enough.
    for (const auto& alert : alerts()) alerted |= alert.text == "Price inside Milk is out of range.\n";
    EXPECT_TRUE(alerted);
}

}  // namespace
