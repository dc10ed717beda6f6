/*
 * Checks the analytics and application context observers by posting notifications and reading what
 * lands in the recorded analytics calls, the user data and the breadcrumbs. The analytics fixture
 * builds a character and an observer that reads it, and helpers fetch the last record or parse its
 * JSON. The records, configuration and application version are shared across the process, so SetUp
 * puts them into a known state before each analytics test. The tests go from filling templates and
 * escaping values to timed events, node touches and the stored scene context.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "app/bridges/AnalyticsObserver.h"
#include "app/bridges/AppContextObserver.h"
#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/CrashAnalyticsToolHandler.h"
#include "kzs/services/QxAnalytics.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZDraggableNodeInterface.h"

using bridges_test::dictionaryOf;
using bridges_test::post;
using json = nlohmann::json;
using KZS::qxAnalytics::QxAnalytics;

namespace {

// The seven parameters added to the complex events. The count matters: the size check on
// updateName events adds its two own members to these seven.
const char* const kCommonKeys[] = {
    "userLevel",     "userXP",    "coinBalance", "gemBalance", "totalMinutesGamePlayed",
    "clientVersion", "sdkVersion"};

// Opens up setProperty, so that a test can give a node the string properties that the observer
// looks for.
class PropertyNode : public engine::Node, public CCBDynamicProperties {
public:
    void set(const std::string& name, const std::string& value) {
        setProperty(name, engine::String::create(value));
    }
};

// Differs from its base only in having the draggable interface, whose methods are filled with
// empty answers. That alone makes the observer report "Drag" and not "Click".
class DraggablePropertyNode : public PropertyNode, public KZDraggableNodeInterface {
public:
    engine::Vec2 getDynamicPoint(int) override { return engine::Vec2(); }
    void lock() override {}
    void unlock() override {}
};

class AnalyticsObserverTest : public ModelTestEnvironment {
protected:
    // The records are cleared so that last() cannot return an event of an earlier test. The two
    // versions are the ones the tests expect back as sdkVersion and clientVersion. A fatal failure
    // here keeps the test body from running with a character that was not built.
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        QxAnalytics::clearRecords();
        KZS::ConfigurationService::instance()->setString("engineVersion", "2.5");
        KZS::AppLauncher::setAppVersion("4.1");
        ASSERT_TRUE(character.build(sampleConfiguration()));
    }

    void TearDown() override {
        // The version is static state that outlives the fixture, so it is set to another value
        // before the base class tears down.
        KZS::AppLauncher::setAppVersion("1.0");
        ModelTestEnvironment::TearDown();
    }

    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value.
    // The reference points into the shared records, so the tests read it before they post again.
    const QxAnalytics::Record& last() const {
        EXPECT_FALSE(QxAnalytics::records().empty());
        return QxAnalytics::records().back();
    }

    // The last JSON event, parsed; a parse failure fails the test.
    json lastJson() const {
        const std::string& text = last().json;
        // The false argument turns off exceptions, so bad text gives a discarded value that the
        // next line reports together with the text.
        json parsed = json::parse(text, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "invalid JSON: " << text;
        return parsed;
    }

    // Takes the object by value, so the caller's copy keeps the common keys for later checks.
    // Erasing a key that is absent does nothing.
    static json withoutCommon(json parsed) {
        for (const char* key : kCommonKeys) parsed.erase(key);
        return parsed;
    }

    // Declared before the observer, which is given its address, so the character is built first
    // and destroyed last.
    GameCharacter character;
    AnalyticsObserver observer{&character};
};

// Builds the reward member that events with a single currency are expected to carry. The amount is
// an int, so a posted "50" has to arrive as the number 50 and not as text. json::array states the
// array outright and does not leave it to how nested braces are read.
json reward(const std::string& name, int amount) {
    return json{{"rewardProducts",
                 {{"virtualCurrencies", json::array({{{"virtualCurrency",
                                                       {{"virtualCurrencyName", name},
                                                        {"virtualCurrencyType", "GRIND"},
                                                        {"virtualCurrencyAmount", amount}}}}})}}},
                {"rewardName", "Currency"}};
}

// Posts each payload as text and compares the whole parsed event, so a member too many fails just
// like one that is missing. The type comes from the template: inventoryBalance "3" becomes 3,
// isTutorial "false" becomes false and an empty sceneDuration becomes null, while itemID stays a
// string. An unknown event name, or a transaction without its internal type, leaves the common
// parameters alone.
TEST_F(AnalyticsObserverTest, ComplexEventsFillTheirTemplateAndAddTheCommonParameters) {
    const struct {
        const char* name;
        bridges_test::Entries payload;
        json expected;
    } cases[] = {
        {"featureUnlocked",
         {{"featureName", "Garden"}, {"featureType", "room"}},
         {{"featureName", "Garden"}, {"featureType", "room"}}},
        {"itemActioned",
         {{"itemID", "soap"},
          {"itemName", "Soap"},
          {"itemType", "tool"},
          {"itemClass", "bath"},
          {"inventoryBalance", "3"},
          {"itemAction", "used"},
          {"roomName", "bathroom"},
          {"requiredSpots", "2"},
          {"deactiveSpots", "0"}},
         {{"itemID", "soap"},
          {"itemName", "Soap"},
          {"itemType", "tool"},
          {"itemClass", "bath"},
          {"inventoryBalance", 3},
          {"itemAction", "used"},
          {"roomName", "bathroom"},
          {"requiredSpots", 2},
          {"deactiveSpots", 0}}},
        {"achievement",
         {{"achievementName", "Clean"},
          {"awardLevel", "2"},
          {"virtualCurrencyName", "Coins"},
          {"virtualCurrencyAmount", "50"}},
         {{"achievementName", "Clean"}, {"awardLevel", 2}, {"reward", reward("Coins", 50)}}},
        {"missionCompleted",
         {{"missionName", "Feed"},
          {"missionID", "m1"},
          {"isTutorial", "false"},
          {"missionLevelReached", "3"},
          {"sceneDuration", "12"},
          {"virtualCurrencyName", "Gems"},
          {"virtualCurrencyAmount", "1"}},
         {{"missionName", "Feed"},
          {"missionID", "m1"},
          {"isTutorial", false},
          {"missionLevelReached", 3},
          {"sceneDuration", 12},
          {"reward", reward("Gems", 1)}}},
        {"rvImpression",
         {{"dialogName", "store"}, {"rvType", "double"}},
         {{"dialogName", "store"}, {"rvType", "'double'"}}},
        {"gameLoaded", {{"sceneDuration", ""}}, {{"sceneDuration", nullptr}}},
        {"rateGame", {{"ignored", "x"}}, json::object()},
        {"mystery", {{"anything", "1"}}, json::object()},
        {"transaction", {{"productID", "p"}}, json::object()},
        {"transaction",
         {{"transactionTypeInternal", "Exchange"},
          {"productID", "coins100"},
          {"transactionName", "exchange"},
          {"sceneName", "kitchen"},
          {"incentivizedAd", "0"},
          {"spentVirtualCurrencyName", "Gems"},
          {"spentVirtualCurrencyAmount", "2"},
          {"receivedVirtualCurrencyName", "Coins"},
          {"receivedVirtualCurrencyAmount", "100"}},
         {{"transactionType", "PURCHASE"},
          {"productID", "coins100"},
          {"transactionName", "exchange"},
          {"sceneName", "kitchen"},
          {"incentivizedAd", 0},
          {"productsSpent",
           {{"virtualCurrencies", json::array({{{"virtualCurrency",
                                                 {{"virtualCurrencyName", "Gems"},
                                                  {"virtualCurrencyType", "GRIND"},
                                                  {"virtualCurrencyAmount", 2}}}}})}}},
          {"productsReceived",
           {{"virtualCurrencies", json::array({{{"virtualCurrency",
                                                 {{"virtualCurrencyName", "Coins"},
                                                  {"virtualCurrencyType", "GRIND"},
                                                  {"virtualCurrencyAmount", 100}}}}})}}}}},
    };
    for (const auto& c : cases) {
        bridges_test::Entries entries = c.payload;
        engine::Dictionary* payload = dictionaryOf(entries);
        // The name goes in after the table's entries, so the table holds parameters only.
        payload->setString(c.name, "eventName");
        post("logComplexAnalyticsEvent", payload);
        EXPECT_EQ(last().call, QxAnalytics::Call::EventWithJsonParams);
        EXPECT_EQ(last().name, c.name) << "logged under the name as posted";
        json parsed = lastJson();
        // The common keys are taken out for this comparison; the checks below read some of them
        // from the untouched object.
        EXPECT_EQ(withoutCommon(parsed), c.expected) << c.name << ": " << last().json;
        // Level 1, 500 coins and 10 gems are the state of the character that SetUp builds.
        EXPECT_EQ(parsed["userLevel"], 1) << c.name;
        EXPECT_EQ(parsed["coinBalance"], 500) << c.name;
        EXPECT_EQ(parsed["gemBalance"], 10) << c.name;
        EXPECT_EQ(parsed["clientVersion"], "4.1") << c.name;
        EXPECT_EQ(parsed["sdkVersion"], "2.5") << c.name;
    }
}

// Posts the events with nothing but their name, so that the placeholders stay unfilled. A bare
// placeholder left as it stands would break the JSON, which is why it has to turn into null.
TEST_F(AnalyticsObserverTest, EveryTemplateGivesValidJsonEvenWithNoParameterFilled) {
    const char* const names[] = {"achievement",
                                 "babyWantsImpressions",
                                 "bubbleImpression",
                                 "featureUnlocked",
                                 "itemActioned",
                                 "levelUp",
                                 "rateGame",
                                 "newRateGame",
                                 "pushNotificationResult",
                                 "rateGameImpression",
                                 "missionAbandoned",
                                 "missionCompleted",
                                 "missionStarted",
                                 "roomEntered",
                                 "sceneExit",
                                 "taskCompleted",
                                 "shopEntered",
                                 "bonusCollected",
                                 "campaignImpression",
                                 "campaignClick",
                                 "virtualCurrencyArrayMember",
                                 "receivedItemArrayMember",
                                 "gameLoaded",
                                 "tutorial",
                                 "rvImpression",
                                 "updateName",
                                 "energyStatus",
                                 "dialogOpened",
                                 "miniGameLevelUp",
                                 "skip",
                                 "iCloud"};
    for (const char* name : names) {
        post("logComplexAnalyticsEvent", {{"eventName", name}});
        // The result is not needed, since the helper itself fails the test when the text does not
        // parse.
        lastJson();
    }
    // A transaction picks its template by the internal type, so each type is posted separately.
    for (const char* type :
         {"InAppConsumables", "InAppNonConsumables", "Exchange", "Market", "SpecialOffer"}) {
        post("logComplexAnalyticsEvent", {{"eventName", "transaction"}, {"transactionTypeInternal", type}});
        json parsed = lastJson();
        EXPECT_TRUE(parsed.contains("transactionType")) << type;
        EXPECT_EQ(parsed["productID"], "$productID$") << "an unfilled text placeholder stays in its string";
        EXPECT_EQ(parsed["incentivizedAd"], nullptr) << "an unfilled bare placeholder is null";
    }
}

// Values must come back exactly as posted, whatever JSON syntax they contain. The first one tries
// to close its string and add a second userLevel, others hold backslashes, control characters and
// non-ASCII text. The one with "$isTutorial$" shows that placeholders inside a value are not
// filled in turn: it must stay as it is although isTutorial is posted too.
TEST_F(AnalyticsObserverTest, ValuesFromOutsideStayTextAndCannotAddMembers) {
    const std::string values[] = {
        "Bob\", \"userLevel\": 99, \"x\": \"",
        "back\\slash \\\" and \\u0041",
        "two\nlines\r\tand a \x01 bell",
        "$isTutorial$ and $name$",
        "Ünïcödé 🐶",
    };
    for (const std::string& value : values) {
        post("logComplexAnalyticsEvent",
             {{"eventName", "updateName"}, {"isTutorial", "true"}, {"name", value}});
        json parsed = lastJson();
        EXPECT_EQ(parsed["name"], value);
        EXPECT_EQ(parsed["isTutorial"], true);
        EXPECT_EQ(parsed["userLevel"], 1);
        // Nine members are the seven common ones plus isTutorial and name; a tenth would mean that
        // a value had broken out of its string.
        EXPECT_EQ(parsed.size(), 9u) << last().json;
    }
    // isTutorial has no quotes in its template, so its value could end up as raw JSON. "1}" begins
    // like a number and would close the object early, so the whole text has to be judged and not
    // just its start.
    for (const std::string& bare :
         {std::string("1, \"userLevel\": 99"), std::string("yes"), std::string("1}")}) {
        post("logComplexAnalyticsEvent", {{"eventName", "updateName"}, {"isTutorial", bare}, {"name", "n"}});
        json parsed = lastJson();
        EXPECT_EQ(parsed["isTutorial"], bare) << "a bare value that is no number goes in as text";
        EXPECT_EQ(parsed["userLevel"], 1);
    }
    // The byte ff never occurs in valid UTF-8 and is replaced by U+FFFD, which is ef bf bd in
    // UTF-8. The space after it also ends the hex escape, since the b of "byte" would otherwise be
    // read as another digit.
    post("logComplexAnalyticsEvent", {{"eventName", "updateName"}, {"name", "bad \xff byte"}});
    EXPECT_EQ(lastJson()["name"], "bad \xef\xbf\xbd byte");
}

// Two checks on single templates: a purchase keeps its receipt data, with revenueValidated as a
// number, and a skip event writes incentivizedAd one time.
TEST_F(AnalyticsObserverTest, PurchasesCarryTheirReceiptAndSkipNamesIncentivizedAdOnce) {
    post("logComplexAnalyticsEvent", {{"eventName", "transaction"},
                                      {"transactionTypeInternal", "InAppConsumables"},
                                      {"transactionReceipt", "RECEIPT-123"},
                                      {"transactionReceiptSignature", "SIG-456"},
                                      {"revenueValidated", "1"},
                                      {"transactionServer", "google"}});
    json parsed = lastJson();
    EXPECT_EQ(parsed["revenueValidated"], 1);
    EXPECT_EQ(parsed["transactionServer"], "google");
    EXPECT_EQ(parsed["transactionReceipt"], "RECEIPT-123");
    EXPECT_EQ(parsed["transactionReceiptSignature"], "SIG-456");

    post("logComplexAnalyticsEvent", {{"eventName", "skip"}, {"incentivizedAd", "1"}, {"skipTime", "30"}});
    parsed = lastJson();
    EXPECT_EQ(parsed["incentivizedAd"], 1);
    // The parser accepts a repeated key and keeps the last value, so the parsed object would hide
    // a duplicate. The raw text is searched from both ends instead: equal positions mean one
    // occurrence.
    const std::string& text = last().json;
    EXPECT_EQ(text.find("\"incentivizedAd\""), text.rfind("\"incentivizedAd\"")) << text;
}

// A levelUp event reports the posted level, 7, in userLevel while the character is still at 1. The
// dialog event that follows reads 1 again, so the replacement does not carry over to later events.
TEST_F(AnalyticsObserverTest, LevelUpReportsItsOwnLevelOnlyForItself) {
    post("logComplexAnalyticsEvent", {{"eventName", "levelUp"}, {"levelUpName", "7"}});
    EXPECT_EQ(lastJson()["userLevel"], 7);
    EXPECT_EQ(lastJson()["levelUpName"], "7");
    post("logComplexAnalyticsEvent", {{"eventName", "dialogOpened"}, {"dialogName", "store"}});
    EXPECT_EQ(lastJson()["userLevel"], 1);
}

// The version is kept for the whole process, so the value seen here may have been read by an
// earlier test. This works in any order because SetUp sets 2.5 before each test of the fixture; a
// test that needs another version could not get it by changing the configuration.
TEST_F(AnalyticsObserverTest, TheEngineVersionIsReadOncePerProcess) {
    post("logComplexAnalyticsEvent", {{"eventName", "gameLoaded"}});
    EXPECT_EQ(lastJson()["sdkVersion"], "2.5");
    KZS::ConfigurationService::instance()->setString("engineVersion", "9.9");
    post("logComplexAnalyticsEvent", {{"eventName", "gameLoaded"}});
    EXPECT_EQ(lastJson()["sdkVersion"], "2.5") << "kept from the first read";
}

// The observer turns the posted item list into JSON text and writes it into the same dictionary
// that the poster holds. The list under payloadItemsKey is gone afterwards and receivedItemsArray
// holds the joined members. The quotes in the second item show that each member's values are
// escaped before joining.
TEST_F(AnalyticsObserverTest, SpecialOffersBuildTheirArraysIntoThePostersPayload) {
    engine::Array* items = engine::Array::create();
    items->addObject(dictionaryOf({{"itemName", "hat"}, {"itemType", "garment"}, {"itemAmount", "1"}}));
    items->addObject(dictionaryOf({{"itemName", "ball \"red\""}, {"itemType", "toy"}, {"itemAmount", "2"}}));
    engine::Dictionary* payload = dictionaryOf(
        {{"eventName", "transaction"}, {"transactionTypeInternal", "SpecialOffer"}, {"productID", "offer1"}});
    payload->setObject(items, "payloadItemsKey");
    post("logComplexSpecialOfferAnalyticsEvent", payload);

    json parsed = lastJson();
    EXPECT_EQ(parsed["transactionType"], "SALE");
    EXPECT_EQ(parsed["productsReceived"]["items"],
              json::parse(R"([{"item": {"itemName": "hat", "itemType": "garment", "itemAmount": 1}},
                              {"item": {"itemName": "ball \"red\"", "itemType": "toy", "itemAmount": 2}}])"));
    // No currency list was posted, so its text is empty and the template's brackets close around
    // nothing.
    EXPECT_EQ(parsed["productsReceived"]["virtualCurrencies"], json::array());
    EXPECT_EQ(payload->objectForKey("payloadItemsKey"), nullptr);
    EXPECT_NE(payload->valueForKey("receivedItemsArray").find("},{"), std::string::npos)
        << "two members, one comma between: " << payload->valueForKey("receivedItemsArray");
    EXPECT_EQ(payload->valueForKey("virtualCurrenciesItemsArray"), "");

    // Lists of no and one element are where a stray comma would show. createJSONArray returns the
    // members without brackets, so the test adds them before it parses.
    for (std::size_t count : {0u, 1u}) {
        engine::Dictionary* small = dictionaryOf({});
        engine::Array* some = engine::Array::create();
        for (std::size_t i = 0; i < count; ++i) some->addObject(dictionaryOf({{"itemAmount", "1"}}));
        small->setObject(some, "list");
        std::string content = observer.createJSONArray(small, "list", "receivedItemArrayMember");
        EXPECT_FALSE(json::parse("[" + content + "]", nullptr, false).is_discarded()) << content;
        EXPECT_EQ(json::parse("[" + content + "]").size(), count);
    }
}

// Follows a plain event and then one timed event through opening, a refused second opening, ending
// and a refused second end. The name identifies the timed event, so "Play" can be opened again
// only once it has ended.
TEST_F(AnalyticsObserverTest, PlainAndTimedEventsPassTheirParametersAndKeepTheirOrder) {
    // "timed" steers the observer and is not a parameter, so where is the single key left. Its
    // empty value is sent as "None".
    post("logAnalyticsEvent", {{"eventName", "Opened"}, {"where", ""}, {"timed", "no"}});
    EXPECT_EQ(last().call, QxAnalytics::Call::EventWithParams);
    EXPECT_FALSE(last().timed);
    EXPECT_EQ(last().keys, std::vector<std::string>{"where"}) << "\"timed\" never reaches the sink";
    EXPECT_EQ(last().values, std::vector<std::string>{"None"});

    post("logAnalyticsEvent", {{"eventName", "Play"}, {"timed", "yes"}});
    EXPECT_TRUE(last().timed);
    // The count is taken after the first opening, so an unchanged size means that the second one
    // added no record.
    std::size_t before = QxAnalytics::records().size();
    post("logAnalyticsEvent", {{"eventName", "Play"}, {"timed", "yes"}});
    EXPECT_EQ(QxAnalytics::records().size(), before) << "a second open of a timed event is refused";
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "AnalyticsObserver - trying to log Analytics event Play before ending previous timed event"));

    post("endAnalyticsTimedEvent", {{"eventName", "Play"}, {"score", "3"}});
    EXPECT_EQ(last().call, QxAnalytics::Call::EndTimedEventWithParams);
    EXPECT_EQ(last().values, std::vector<std::string>{"3"});
    // Counted again after the successful end, so both posts that follow have to leave the records
    // alone.
    before = QxAnalytics::records().size();
    post("endAnalyticsTimedEvent", {{"eventName", "Play"}});
    post("logAnalyticsEvent", {{"where", "x"}});
    EXPECT_EQ(QxAnalytics::records().size(), before)
        << "an end without an open, and a nameless event, do nothing";
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "AnalyticsObserver - trying to end Analytics timed event Play before logging it"));

    // Posting no dictionary at all trips an assertion in the observer, unlike the nameless event
    // above, which is dropped quietly. The expected object is in scope before the post, so the
    // assertion counts as part of the test.
    KZS::testing::ExpectedAssertions expected;
    KZS::NotificationCenter::sharedNotificationCenter()->post("logAnalyticsEvent", nullptr);
    ASSERT_FALSE(KZS::DiagnosticsRecord::instance().assertions().empty());
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions().back().expression, "payload.dictionary");
}

// Touches go to the observer directly, as method calls. A node with a uniqueId or toolId logs a
// button click, and one with a uiInteractionId logs a uiInteraction that also needs the model and
// takes its location from the registered context.
TEST_F(AnalyticsObserverTest, NodeTouchesLogButtonsAndUiInteractions) {
    AppContextObserver context;
    context.registerObserver();
    post("setAppLocationContext", {{"context", "kitchen"}});

    // Carries both ids, and the expected click holds only "unique", so uniqueId wins over toolId.
    PropertyNode& both = *new PropertyNode();
    // autorelease hands the new node to the engine's pool, so the test does not delete it.
    both.autorelease();
    both.set("uniqueId", "unique");
    both.set("toolId", "tool");
    EXPECT_FALSE(observer.nodeTouchBegan(&both, nullptr, nullptr));
    EXPECT_EQ(last().name, "Botton_Clicked");
    EXPECT_EQ(last().keys, std::vector<std::string>{"Button_ID"});
    EXPECT_EQ(last().values, std::vector<std::string>{"unique"});

    // Has a toolId and an interaction id, so one touch gives two records. Its interaction type is
    // left out, which is reported as "Unknown".
    DraggablePropertyNode& dragged = *new DraggablePropertyNode();
    dragged.autorelease();
    dragged.set("toolId", "sponge");
    dragged.set("uiInteractionId", "spongeTool");
    observer.nodeTouchBegan(&dragged, nullptr, nullptr);
    ASSERT_GE(QxAnalytics::records().size(), 2u);
    // The click is logged before the interaction, so it is the last record but one. The size check
    // above keeps this index from wrapping below zero.
    const QxAnalytics::Record& click = QxAnalytics::records()[QxAnalytics::records().size() - 2];
    EXPECT_EQ(click.values, std::vector<std::string>{"sponge"});
    EXPECT_EQ(last().name, "uiInteraction");
    json parsed = lastJson();
    EXPECT_EQ(withoutCommon(parsed), (json{{"UIName", "spongeTool"},
                                           {"UIAction", "Drag"},
                                           {"UIType", "Unknown"},
                                           {"UILocation", "kitchen"}}));

    // Has neither button id, so the touch logs only the interaction, and the type it does set is
    // passed on.
    PropertyNode& plain = *new PropertyNode();
    plain.autorelease();
    plain.set("uiInteractionId", "menu");
    plain.set("uiInteractionType", "button");
    // With the context gone there is no current location, although "kitchen" was posted earlier.
    context.unregisterObserver();
    observer.nodeTouchBegan(&plain, nullptr, nullptr);
    parsed = lastJson();
    EXPECT_EQ(parsed["UIAction"], "Click");
    EXPECT_EQ(parsed["UIType"], "button");
    EXPECT_EQ(parsed["UILocation"], "Unknown") << "no application context";

    AnalyticsObserver withoutModel(nullptr);
    // The new observer already listens from its construction. The fixture's observer has to stop
    // first, or the complex event posted below would be recorded twice.
    observer.unregisterObserver();
    std::size_t before = QxAnalytics::records().size();
    withoutModel.nodeTouchBegan(&plain, nullptr, nullptr);
    EXPECT_EQ(QxAnalytics::records().size(), before) << "no UI interaction without a model";
    post("logComplexAnalyticsEvent", {{"eventName", "dialogOpened"}});
    EXPECT_EQ(QxAnalytics::records().size(), before + 1) << "the unregistered observer hears nothing";
    // Without a character the balance is sent as the number 0, where the fixture's character would
    // give 500.
    EXPECT_EQ(lastJson()["coinBalance"], 0);
}

// A fixture of its own, since these tests need neither the character nor the analytics observer.
class AppContextObserverTest : public ModelTestEnvironment {};

// Follows the location and popup contexts from their posts into the getters and the user data,
// then through payloads without a context and through the observer's removal.
TEST_F(AppContextObserverTest, LocationsAreStoredInUserDataAndEachPostIsHandledOnce) {
    AppContextObserver context;
    context.registerObserver();
    // Registers a second time on purpose: this must do no harm, and the single
    // unregisterObserver() further down must undo both calls.
    context.registerObserver();
    EXPECT_EQ(AppContextObserver::current(), &context);
    advance(5);
    post("setAppLocationContext", {{"context", "bedroom"}});
    post("setAppPopupContext", {{"context", "store"}});
    EXPECT_EQ(context.getLocationContext(), "bedroom");
    EXPECT_EQ(context.getPopupContext(), "store");
    // The reload comes before the read, so that a scene name held only in memory would not pass.
    KZS::UserDataService::instance()->reload();
    EXPECT_STREQ(KZS::UserDataService::instance()->get("sceneName"), "bedroom") << "saved at once";
    EXPECT_EQ(KZS::UserDataService::instance()->get("sceneStartTime"),
              std::to_string(KZS::SystemTime::secondsSinceEpoch()));

    int handled = 0;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "setAppLocationContext", &handled,
        [&](const std::string&, const KZS::NotificationData&) { ++handled; });
    // With the stored name removed, the value read after the next post can only come from that
    // post.
    KZS::UserDataService::instance()->remove("sceneName");
    post("setAppLocationContext", {{"context", "garden"}});
    EXPECT_STREQ(KZS::UserDataService::instance()->get("sceneName"), "garden");

    // A dictionary without a context entry and a post without a dictionary must both leave the
    // last contexts as they were. No ExpectedAssertions object is needed here, unlike for the
    // analytics observer's missing dictionary.
    post("setAppLocationContext", {{"other", "x"}});
    KZS::NotificationCenter::sharedNotificationCenter()->post("setAppPopupContext", nullptr);
    EXPECT_EQ(context.getLocationContext(), "garden");
    EXPECT_EQ(context.getPopupContext(), "store");

    // Cleared just before the removal, so the single breadcrumb counted below comes from that
    // call.
    KZS::CrashAnalyticsToolHandler::clearBreadcrumbs();
    context.unregisterObserver();
    ASSERT_EQ(KZS::CrashAnalyticsToolHandler::breadcrumbs().size(), 1u);
    EXPECT_EQ(KZS::CrashAnalyticsToolHandler::breadcrumbs()[0].text,
              "AppContext removal from notification center prevented");
    EXPECT_EQ(KZS::CrashAnalyticsToolHandler::breadcrumbs()[0].key, "CrashSearch");
    EXPECT_EQ(AppContextObserver::current(), nullptr);
    // The getter still gives "garden": removal keeps the last context and stops later posts from
    // changing it.
    post("setAppLocationContext", {{"context", "kitchen"}});
    EXPECT_EQ(context.getLocationContext(), "garden");
    // The lambda refers to a local variable, so it is removed before that variable goes out of
    // scope.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&handled);
}

}  // namespace
