/*
 * Checks the dictionary readers and the text-to-dictionary conversion by their result, their
 * destination and the exact alerts or assertions they raise. The reader tests share a small
 * configuration dictionary rebuilt for each test, and the scalar readers run through one table of
 * cases. The conversion tests redirect the documents folder to a temporary one so they can inspect
 * the file written on the way. Alerts collect in a shared record, which has to be emptied between
 * cases that are compared separately.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/services/QXDictionaryUtils.h"
#include "kzs/FileSystem.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"

using qxzorb::QXDictionary;
using qxzorb::QXString;

namespace {

// A reference into the shared record, not a copy: its contents change when the record is cleared.
const std::vector<KZS::DiagnosticsRecord::Alert>& alerts() {
    return KZS::DiagnosticsRecord::instance().alerts();
}

// The alert texts raised since the last call, each as "title|text".
std::vector<std::string> takeAlerts() {
    std::vector<std::string> texts;
    // The texts are copied out before the clear below empties the list they come from.
    for (const auto& alert : alerts()) texts.push_back(alert.title + "|" + alert.text);
    KZS::DiagnosticsRecord::instance().clear();
    return texts;
}

// Holds one text value for each scalar reader, plus an array and an empty dictionary that serve as
// wrong kinds. The empty dictionary doubles as a valid table for the map readers.
class QXDictionaryUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool has to be pushed before anything is created: the objects belong to it and go
        // with the pop in TearDown, so the raw config pointer is never deleted.
        qxzorb::QXPoolManager::sharedPoolManager()->push();
        config = QXDictionary::create();
        config->setObject(QXString::create("12"), "count");
        config->setObject(QXString::create("0.5"), "ratio");
        config->setObject(QXString::create("true"), "enabled");
        config->setObject(QXString::create("Ondi"), "name");
        config->setObject(qxzorb::QXArray::create(), "list");
        config->setObject(QXDictionary::create(), "table");
    }
    void TearDown() override { qxzorb::QXPoolManager::sharedPoolManager()->pop(); }

    QXDictionary* config = nullptr;
};

// Runs one scalar reader with a recognisable default and shows its destination as text.
using ScalarRead =
    std::function<bool(QXDictionary*, const std::string& key, bool optional, std::string& shown)>;

// Wraps a reader so that readers of different value types fit one table. The default is captured
// by value and copied on each call, so one case can't influence the next. The dictionary name is
// fixed as "cfg", which is why that name appears in the expected alerts.
template <typename Value, typename Reader>
ScalarRead scalar(Reader reader, Value initial) {
    return [reader, initial](QXDictionary* dict, const std::string& key, bool optional, std::string& shown) {
        Value out = initial;
        bool result = reader(dict, "cfg", key, optional, out);
        std::ostringstream text;
        // boolalpha makes a bool print as "true" or "false" instead of 1 or 0. A float of -1
        // prints as "-1", the same text as the int default.
        text << std::boolalpha << out;
        shown = text.str();
        return result;
    };
}

// Runs each of the four readers through each of the five cases, 20 combinations in all, so a new
// reader needs just one more row.
TEST_F(QXDictionaryUtilsTest, ScalarReadersAcceptPresentValuesAndReportMissingOrWrongKinds) {
    struct Reader {
        const char* name;
        ScalarRead read;
        const char* presentKey;
        const char* presentValue;
        const char* defaultShown;
    };
    const Reader readers[] = {
        {"int", scalar(QXDictUtils::readIntFromDictionary, -1), "count", "12", "-1"},
        {"float", scalar(QXDictUtils::readFloatFromDictionary, -1.0f), "ratio", "0.5", "-1"},
        {"bool", scalar(QXDictUtils::readBoolFromDictionary, false), "enabled", "true", "false"},
        {"string", scalar(QXDictUtils::readStringFromDictionary, std::string("default")), "name", "Ondi",
         "default"},
    };
    // The result and the change are separate columns because an absent optional key succeeds and
    // yet leaves the default in place.
    struct Case {
        const char* what;
        const char* key;  // null: the reader's present key
        bool optional;
        bool result;
        bool changed;
        const char* alert;
    };
    const Case cases[] = {
        {"present", nullptr, false, true, true, ""},
        {"absent optional", "missing", true, true, false, ""},
        {"absent required", "missing", false, false, false,
         "Configuration Error|Could not find missing inside cfg\n"},
        {"array, optional", "list", true, false, false,
         "Configuration Error|list inside cfg is of a wrong data type.\n"},
        {"dictionary, required", "table", false, false, false,
         "Configuration Error|table inside cfg is of a wrong data type.\n"},
    };
    for (const Reader& reader : readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " reader, " + c.what);
            std::string shown;
            EXPECT_EQ(reader.read(config, c.key ? c.key : reader.presentKey, c.optional, shown), c.result);
            // Checked on failures too: a reader that returns false must not have touched its
            // destination.
            EXPECT_EQ(shown, c.changed ? reader.presentValue : reader.defaultShown);
            // Taking the alerts also clears them, so each combination is compared with its own
            // alerts only, and an extra one fails the case.
            std::vector<std::string> raised = takeAlerts();
            EXPECT_EQ(raised, *c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        }
    }
}

TEST_F(QXDictionaryUtilsTest, IntReaderRefusesNumbersBeyondIntsRange) {
    // The first and last lie one step outside the 32-bit range, -2147483648 to 2147483647. The
    // middle one is the largest 64-bit value; keeping only its low 32 bits would give -1, so a
    // wrapping conversion would show up.
    for (const char* text : {"2147483648", "9223372036854775807", "-2147483649"}) {
        SCOPED_TRACE(text);
        config->setObject(QXString::create(text), "Price");
        // The default differs from anything wrapping or clamping would give, so an unchanged 7
        // proves nothing was written.
        int price = 7;
        EXPECT_FALSE(QXDictUtils::readIntFromDictionary(config, "Tools", "Price", false, price));
        EXPECT_EQ(price, 7);
        EXPECT_EQ(takeAlerts(),
                  std::vector<std::string>{"Configuration Error|Price inside Tools is out of range.\n"});
    }
}

TEST_F(QXDictionaryUtilsTest, StringObjectReaderHandsOutTheStoredObject) {
    QXString* out = nullptr;
    EXPECT_TRUE(QXDictUtils::readQXStringFromDictionary(config, "cfg", "name", false, &out));
    // Compares pointers: the reader must hand out the very object in the dictionary, not an equal
    // copy.
    EXPECT_EQ(out, config->objectForKey("name"));
    QXString* untouched = QXString::create("kept");
    // Starts from a real object instead of null, so a reader that reset the pointer for an absent
    // key would be caught.
    out = untouched;
    EXPECT_TRUE(QXDictUtils::readQXStringFromDictionary(config, "cfg", "missing", true, &out));
    EXPECT_EQ(out, untouched);
}

TEST_F(QXDictionaryUtilsTest, ScalarReaderWithoutDictionaryAssertsAndFails) {
    // Must be in place before the call below, which triggers an assertion on purpose.
    KZS::testing::ExpectedAssertions expected;
    int out = 7;
    // The key is passed as optional to show that this doesn't excuse a missing dictionary.
    EXPECT_FALSE(QXDictUtils::readIntFromDictionary(nullptr, "cfg", "count", true, out));
    EXPECT_EQ(out, 7);
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    // This is the text of the asserted condition, so renaming the parameter in the lookup means
    // changing it here too.
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "dict");
}

class QXDictionaryMapReaderTest : public QXDictionaryUtilsTest {
protected:
    // Entries are written as key and value text, whereas setObject takes the value first, hence
    // the swapped pair. The table is returned so a test can add values that aren't text.
    QXDictionary* addTable(const std::string& key,
                           std::initializer_list<std::pair<const char*, const char*>> entries) {
        QXDictionary* table = QXDictionary::create();
        for (const auto& entry : entries) table->setObject(QXString::create(entry.second), entry.first);
        config->setObject(table, key);
        return table;
    }
};

TEST_F(QXDictionaryMapReaderTest, ReadsEveryEntryInOrderKeepingEarlierValues) {
    addTable("prices", {{"BasicMeal", "5"}, {"Milk", "3"}});
    // Milk is in the map beforehand with a different number, so the result shows that the table's
    // 3 doesn't replace 99 while BasicMeal is still added.
    std::map<std::string, int> out{{"Milk", 99}};
    EXPECT_TRUE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "prices", false, out));
    EXPECT_EQ(out, (std::map<std::string, int>{{"BasicMeal", 5}, {"Milk", 99}}));

    addTable("rates", {{"Hunger", "0.25"}});
    std::map<std::string, float> rates;
    EXPECT_TRUE(QXDictUtils::readStrToFloatDictFromDictionary(config, "cfg", "rates", false, rates));
    // 0.25 is exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(rates, (std::map<std::string, float>{{"Hunger", 0.25f}}));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(QXDictionaryMapReaderTest, EmptyOrAbsentOptionalTablesAddNothing) {
    std::map<std::string, int> out;
    // The table is required but empty: presence is what counts, so this succeeds without entries.
    EXPECT_TRUE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "table", false, out));
    EXPECT_TRUE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "missing", true, out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(QXDictionaryMapReaderTest, ReportsMissingAndNonDictionaryTables) {
    std::map<std::string, int> out;
    EXPECT_FALSE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "missing", false, out));
    // "count" exists but holds text, so it fails although it is passed as optional.
    EXPECT_FALSE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "count", true, out));
    EXPECT_EQ(takeAlerts(),
              (std::vector<std::string>{"Configuration Error|Could not find missing inside cfg\n",
                                        "Configuration Error|count key for cfg is not a dictionary\n"}));
}

// Broken falls between BasicMeal and Milk both by insertion and by alphabet. Milk is valid, so its
// absence from the result shows that the read stopped instead of skipping the bad value.
TEST_F(QXDictionaryMapReaderTest, StopsAtABadInnerValueKeepingTheEntriesBeforeIt) {
    QXDictionary* table = addTable("prices", {{"BasicMeal", "5"}});
    table->setObject(qxzorb::QXArray::create(), "Broken");
    table->setObject(QXString::create("3"), "Milk");
    std::map<std::string, int> out;
    EXPECT_FALSE(QXDictUtils::readStrToIntDictFromDictionary(config, "cfg", "prices", false, out));
    EXPECT_EQ(out, (std::map<std::string, int>{{"BasicMeal", 5}}));
    EXPECT_EQ(takeAlerts(),
              (std::vector<std::string>{"Configuration Error|Broken inside cfg is of a wrong data type.\n"}));
}

TEST_F(QXDictionaryMapReaderTest, WithoutDictionaryAssertsAndFails) {
    KZS::testing::ExpectedAssertions expected;
    std::map<std::string, float> out;
    // The assertion comes from looking up the table itself, before any inner value is read, so
    // exactly one is recorded.
    EXPECT_FALSE(QXDictUtils::readStrToFloatDictFromDictionary(nullptr, "cfg", "rates", true, out));
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "dict");
}

// Gives each test a documents folder of its own, so the temporary file never lands in the folder
// configured before.
class XmlToDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the folder is switched, so TearDown can put it back for tests that run
        // later in the same process.
        previousDocuments = KZS::FileSystem::getDocumentsDir();
        // The process id keeps test programs running at the same time out of each other's folder.
        documents = std::filesystem::temp_directory_path() / ("ondi-xml-" + std::to_string(::getpid()));
        // An earlier run with the same process id may have left files behind.
        std::filesystem::remove_all(documents);
        KZS::FileSystem::setDocumentsDir(documents.string());
        qxzorb::QXPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override {
        qxzorb::QXPoolManager::sharedPoolManager()->pop();
        KZS::FileSystem::setDocumentsDir(previousDocuments);
        std::filesystem::remove_all(documents);
    }

    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
               "</dict></plist>";
    }
    std::string tempFileText() const {
        std::ifstream file(documents / "temp.plist");
        // Stream buffer iterators copy every character, line breaks included; reading with >>
        // would skip whitespace and hide differences.
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::string previousDocuments;
    std::filesystem::path documents;
};

// The second text is shorter than the first, so bytes left over from the first call would show in
// the file comparison. The expected line break at the end is the one the conversion appends.
TEST_F(XmlToDictionaryTest, ReadsTheTextThroughTheTemporaryFileEachTimeAnew) {
    const std::string first =
        plist("<key>Level</key><integer>3</integer><key>Name</key><string>Ondi</string>");
    QXDictionary* dict = QXDictUtils::xmlToDictionary(first);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"Level", "Name"}));
    // The integer element is stored as a text object too, which is what lets the scalar readers
    // work on loaded files. The cast is unchecked, so it relies on that.
    EXPECT_EQ(static_cast<QXString*>(dict->objectForKey("Level"))->intValue(), 3);
    EXPECT_EQ(tempFileText(), first + "\n");

    const std::string second = plist("<key>Gems</key><real>1.5</real>");
    dict = QXDictUtils::xmlToDictionary(second);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"Gems"}));
    EXPECT_EQ(tempFileText(), second + "\n");
}

// The write itself can succeed here; null then comes from loading a file that holds no property
// list.
TEST_F(XmlToDictionaryTest, TextThatIsNoPropertyListGivesNone) {
    EXPECT_EQ(QXDictUtils::xmlToDictionary("not a property list"), nullptr);
    EXPECT_EQ(QXDictUtils::xmlToDictionary(""), nullptr);
}

}  // namespace
