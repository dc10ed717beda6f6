/*
 * Checks tools: what they cost, when a level unlocks them, how many are left, and how their
 * influence wears down when one is used again and again. The property lists are assembled from
 * small string helpers, so tests can vary a level or a unit count without repeating the XML.
 * Single tools are tested against a mocked score, while the manager tests run on score storage
 * with a mocked clock. A count of -1 stands for an unlimited supply throughout, and some tests
 * count clock reads to prove that a score was changed only when it should be.
 */
#include <gtest/gtest.h>

#include <array>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cmath>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/tools/StockTool.h"
#include "code/pebblimoor/tools/Tool.h"
#include "code/pebblimoor/tools/ToolManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestTool() { return 0; }

namespace {

const boost::posix_time::ptime kTestTime(boost::gregorian::date(2013, 10, 29));

// The order here fixes the meaning of each position in a NeedValues array. Inserting or moving a
// name means changing the array size, both influence tables and the loops that run to 7.
const char* const kNeeds[] = {"Hunger", "Hygiene", "Love", "HealthGeneral", "HealthDoctor", "Fun", "Energy"};
using NeedValues = std::array<int, 7>;
// Influences may be negative: by position, this meal gives 30 to Hunger and takes 20 from Hygiene
// and 10 from Energy.
const NeedValues kMealInfluences = {30, -20, 5, 7, 0, 0, -10};

// The reduction of a need influence, in percent, after each of ten consumptions in a row.
const int kStreakPercents[] = {100, 75, 50, 25, 5, 5, 5, 5, 5, 5};

// Wraps ready-made key and value pairs in the root dictionary. The pairs may describe a single
// tool directly, or a Tools section holding several. Nothing is escaped, so the entries must
// already be valid XML.
std::string plistDocument(const std::string& rootEntries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
           "1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n" +
           rootEntries +
           "</dict>\n"
           "</plist>";
}

// Puts tool entries under the Tools key that toolsDictionaryOf looks up, as the manager is built
// from that inner dictionary and not from the root.
std::string toolsSection(const std::string& tools) {
    return "<key>Tools</key>\n<dict>\n" + tools + "</dict>\n";
}

// Writes an entry for each of the seven needs, zeros included, so the influence of 0 that a test
// expects is one that was really parsed.
std::string needInfluences(const NeedValues& values) {
    std::string entries = "<key>NeedInfluences</key>\n<dict>\n";
    for (std::size_t need = 0; need < values.size(); ++need)
        entries += "  <key>" + std::string(kNeeds[need]) + "</key> <integer>" + std::to_string(values[need]) +
                   "</integer>\n";
    return entries + "</dict>\n";
}

// Depends on kNeeds and kMealInfluences above, and kToolManagerFixture below depends on this
// string. Namespace-scope strings like these are initialized from top to bottom in a file, so the
// definitions must stay in this order. There is no PriceCurrency and no XPInfluence here, which is
// how the tests reach the defaults Coins and -1.
const std::string kBasicMealKeys =
    "<key>Location</key> <string>kitchen</string>\n"
    "<key>IsPro</key> <false/>\n"
    "<key>Price</key> <integer>8</integer>\n"
    "<key>RequiredLevel</key> <integer>3</integer>\n"
    "<key>InfluenceReduction</key> <true/>\n"
    "<key>Stock</key> <string>kitchen</string>\n"
    "<key>RefillTime</key> <integer>15</integer>\n" +
    needInfluences(kMealInfluences);

const NeedValues kDoctorInfluences = {0, 0, 0, 0, 10, 10, 0};

// The three tools differ in which optional keys they carry. Only BasicMeal has a stock and a
// refill time, only Thermometer names a currency, and only Bubbles sets an influence on XP.
const std::string kToolManagerFixture =
    plistDocument(toolsSection("<key>BasicMeal</key>\n<dict>\n" + kBasicMealKeys + "</dict>\n" +
                               "<key>Thermometer</key>\n<dict>\n"
                               "<key>Location</key> <string>doctor</string>\n"
                               "<key>IsPro</key> <true/>\n"
                               "<key>Price</key> <integer>10</integer>\n"
                               "<key>PriceCurrency</key> <string>Gems</string>\n"
                               "<key>RequiredLevel</key> <integer>9</integer>\n"
                               "<key>InfluenceReduction</key> <true/>\n" +
                               needInfluences(kDoctorInfluences) + "</dict>\n" +
                               "<key>Bubbles</key>\n<dict>\n"
                               "<key>Location</key> <string>shower</string>\n"
                               "<key>IsPro</key> <true/>\n"
                               "<key>Price</key> <integer>12</integer>\n"
                               "<key>RequiredLevel</key> <integer>9</integer>\n"
                               "<key>InfluenceReduction</key> <true/>\n"
                               "<key>XPInfluence</key> <integer>1500</integer>\n" +
                               needInfluences(kDoctorInfluences) + "</dict>\n"));

// One meal of the category "BasicMeal"; `units` holds the consumable keys, when any.
std::string meal(const std::string& id, int requiredLevel, const std::string& units) {
    return "<key>" + id + "</key>\n<dict>\n" +
           "<key>Category</key> <string>BasicMeal</string>\n"
           "<key>Location</key> <string>kitchen</string>\n"
           "<key>IsPro</key> <false/>\n"
           "<key>Price</key> <integer>8</integer>\n"
           "<key>RequiredLevel</key> <integer>" +
           std::to_string(requiredLevel) + "</integer>\n" + units +
           "<key>InfluenceReduction</key> <true/>\n" + needInfluences(kMealInfluences) + "</dict>\n";
}

std::string consumableUnits(int increaseUnits, int boostUnits) {
    return "<key>IncreaseUnits</key> <integer>" + std::to_string(increaseUnits) + "</integer>\n" +
           "<key>BoostUnits</key> <integer>" + std::to_string(boostUnits) + "</integer>\n";
}

// Two kinds of meal sit side by side: Ham and Bacon have no unit keys, while Pizza grows by 1 and
// is boosted to 10, and Pie grows by 3 and is boosted to 15. The levels are parameters so that one
// test can make them differ.
std::string mealsFixture(int hamLevel, int baconLevel, int pizzaLevel, int pieLevel) {
    return plistDocument(toolsSection(meal("Ham", hamLevel, "") + meal("Bacon", baconLevel, "") +
                                      meal("Pizza", pizzaLevel, consumableUnits(1, 10)) +
                                      meal("Pie", pieLevel, consumableUnits(3, 15))));
}

// Describes one tool at the root, without a Tools section. The PricePerLevel rows decide the price
// by level and time; the flat Price of -2 does not appear in any expected result.
const std::string kSkipSleepFixture = plistDocument(
    "<key>Location</key> <string>bedroom</string>\n"
    "<key>IsPro</key> <false/>\n"
    "<key>Price</key> <integer>-2</integer>\n"
    "<key>PriceCurrency</key> <string>Gems</string>\n"
    "<key>InfluenceReduction</key> <false/>\n" +
    needInfluences({0, 0, 0, 0, 0, 0, 0}) +
    "<key>PricePerLevel</key>\n"
    "<array>\n"
    "  <dict> <key>MinLevel</key> <integer>1</integer> <key>TimeMultiplier</key> <integer>2</integer> "
    "</dict>\n"
    "  <dict> <key>MinLevel</key> <integer>4</integer> <key>TimeMultiplier</key> <integer>5</integer> "
    "</dict>\n"
    "</array>\n");

const std::string kPlotToolFixture = plistDocument(
    "<key>Location</key> <string>garden</string>\n"
    "<key>IsPro</key> <false/>\n"
    "<key>Price</key> <integer>-2</integer>\n"
    "<key>PriceCurrency</key> <string>Gems</string>\n"
    "<key>InfluenceReduction</key> <false/>\n"
    "<key>PlotTime</key> <integer>500</integer>\n"
    "<key>SkipPriceMultiplier</key> <integer>1</integer>\n"
    "<key>OutcomePrice</key> <integer>3</integer>\n"
    "<key>OutcomePriceCurrency</key> <string>Gems</string>\n"
    "<key>StagesNumber</key> <integer>7</integer>\n" +
    needInfluences({0, 0, 0, 0, 0, 0, 0}));

// Gives null when Tools is missing or is not a dictionary, so the result has to be checked before
// it is passed to a manager. The plist pointer itself is dereferenced unchecked.
qxzorb::QXDictionary* toolsDictionaryOf(qxzorb::QXDictionary* plist) {
    return dynamic_cast<qxzorb::QXDictionary*>(plist->objectForKey("Tools"));
}

// Scripts one answer for each streak from 1 to 10, with the percentage turned into a factor: a
// streak of 2 gives 0.75. There is no Times clause and only WillRepeatedly, so gMock accepts each
// call any number of times, even none.
void expectReductionRates(const GameCharacterMock& gameCharacterMock) {
    for (int streak = 1; streak <= 10; ++streak) {
        EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(streak))
            .WillRepeatedly(Return(kStreakPercents[streak - 1] / 100.0f));
    }
}

// Sets the four starting counts that the meal tests build on: Ham is unlimited from the start,
// Bacon and Pie are empty, and Pizza has 10. Each registration reads the clock once, so the
// expectation on the clock must be set before this is called.
void registerMeals(KZS::ScoresInternal& storage) {
    storage.registerScore("Ham", -1, true, 0, -1, false);
    storage.registerScore("Bacon", 0, true, 0, -1, false);
    storage.registerScore("Pizza", 10, true, 100, -1, false);
    storage.registerScore("Pie", 0, true, 100, -1, false);
}

}  // namespace

TEST(Tool, toolOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(plistDocument(kBasicMealKeys));
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    ScoreMock scoreMock1;
    // The count of six covers all that is asked of the plain tool up to getInfluenceOnXp,
    // including the consumption.
    EXPECT_CALL(scoreMock1, getValue()).Times(6).WillRepeatedly(Return(-1));
    Tool tool("BasicMeal", scoreMock1);
    EXPECT_TRUE(tool.build(plist));

    EXPECT_STREQ(tool.getId().c_str(), "BasicMeal");
    EXPECT_FALSE(tool.isPro());
    EXPECT_EQ(tool.getRequiredLevel(), 3);
    // The plain Tool is built from the same list as the StockTool below, yet it does not report
    // the RefillTime of 15 given there. Only the stock version returns 15.
    EXPECT_EQ(tool.getRefillTime(), -1);
    EXPECT_EQ(tool.getCount(), -1);
    // Without PricePerLevel rows the price is the flat Price value, so 0 for both the level and
    // the seconds is fine here.
    EXPECT_EQ(tool.getPrice(0, 0), 8);
    EXPECT_STREQ(tool.getPriceCurrency().c_str(), "Coins");
    EXPECT_STREQ(tool.getLocation().c_str(), "kitchen");
    EXPECT_STREQ(tool.getStockId().c_str(), "");
    EXPECT_TRUE(tool.consume());
    // The required level is 3. From there on the tool can be had at each level, but it counts as
    // new only at level 3 itself.
    const bool obtainable[] = {false, false, true, true};
    const bool isNew[] = {false, false, true, false};
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(tool.isObtainable(level), obtainable[level - 1]) << level;
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(tool.isNew(level), isNew[level - 1]) << level;
    for (std::size_t need = 0; need < 7; ++need)
        EXPECT_EQ(tool.getInfluenceOnNeed(kNeeds[need]), kMealInfluences[need]) << kNeeds[need];
    EXPECT_EQ(tool.getInfluenceOnXp(), -1);

    ScoreMock scoreMock;
    // One read serves getCount and the other serves consume, which checks that something is left
    // before it takes one.
    EXPECT_CALL(scoreMock, getValue()).Times(2).WillOnce(Return(20)).WillOnce(Return(20));
    // Consuming from a limited stock lowers the score by one through a relative change, not by
    // writing a new total.
    EXPECT_CALL(scoreMock, increaseValue(-1)).Times(1);
    StockTool stockTool("BasicMeal", scoreMock);
    EXPECT_TRUE(stockTool.build(plist));

    EXPECT_STREQ(stockTool.getId().c_str(), "BasicMeal");
    EXPECT_FALSE(stockTool.isPro());
    EXPECT_EQ(stockTool.getRequiredLevel(), 3);
    EXPECT_EQ(stockTool.getRefillTime(), 15);
    EXPECT_EQ(stockTool.getCount(), 20);
    EXPECT_STREQ(stockTool.getLocation().c_str(), "kitchen");
    EXPECT_STREQ(stockTool.getStockId().c_str(), "kitchen");
    EXPECT_TRUE(stockTool.consume());
    for (std::size_t need = 0; need < 7; ++need)
        EXPECT_EQ(stockTool.getInfluenceOnNeed(kNeeds[need]), kMealInfluences[need]) << kNeeds[need];
    EXPECT_EQ(stockTool.getInfluenceOnXp(), -1);
}

TEST(Tool, toolManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kToolManagerFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    qxzorb::QXObject* dictObj = plist->objectForKey("Tools");
    // Checked separately from the cast, so a missing key and an entry of the wrong type fail at
    // different lines.
    ASSERT_TRUE(dictObj);
    qxzorb::QXDictionary* toolsDictionary = toolsDictionaryOf(plist);
    ASSERT_TRUE(toolsDictionary);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyStub persistency;
    // Each of these objects is built from ones declared above it. Local objects are destroyed in
    // reverse order, so the manager goes first and the clock and persistency outlive what was
    // built on them.
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    EXPECT_CALL(clock, getLocalTime()).WillRepeatedly(Return(kTestTime));
    expectReductionRates(gameCharacterMock);
    // BasicMeal starts with 10, just enough for the run of ten below. The other two start at -1
    // and never run out.
    storage.registerScore("BasicMeal", 10, true, 10, 0, false);
    storage.registerScore("Thermometer", -1, true, -1, -1, false);
    storage.registerScore("Bubbles", -1, true, -1, -1, false);
    ToolManager toolManager(gameCharacterMock, scores);
    EXPECT_TRUE(toolManager.build(toolsDictionary));

    // A run of consumptions of one tool: the count before each, and after the first all its
    // influences, after the later ones the influence on `need` worn down by the streak.
    auto consumptionRun = [&toolManager](const std::string& toolId, int consumptions, int count,
                                         const NeedValues& influences, const char* need, int influence) {
        for (int step = 0; step < consumptions; ++step) {
            // An unlimited count must read the same before each use, while a limited one has
            // dropped by one per earlier step.
            EXPECT_EQ(toolManager.getToolCount(toolId), count < 0 ? count : count - step) << toolId << step;
            // The influence is queried after the consumption on purpose: the streak counts this
            // use too, so the first use reads the full values and the second the reduced ones.
            EXPECT_TRUE(toolManager.consumeTool(toolId)) << toolId << " consumption " << step + 1;
            if (step == 0) {
                for (std::size_t n = 0; n < 7; ++n)
                    EXPECT_EQ(toolManager.getToolInfluenceOnNeed(toolId, kNeeds[n]), influences[n])
                        << kNeeds[n];
                EXPECT_EQ(toolManager.getToolInfluenceOnXp(toolId), -1);
            } else {
                // Worn-down influences are rounded up. For Hunger at 30, the second use gives
                // 22.5, so 23, the third gives 15, the fourth 7.5, so 8, and from the fifth on
                // 1.5, so 2. For Fun at 10, the lowest share gives 0.5, so 1, and the influence
                // never falls to 0.
                EXPECT_EQ(toolManager.getToolInfluenceOnNeed(toolId, need),
                          ceil(influence * kStreakPercents[step] / 100.0f))
                    << toolId << " consumption " << step + 1;
            }
        }
    };

    EXPECT_FALSE(toolManager.isProTool("BasicMeal"));
    EXPECT_EQ(toolManager.getToolPrice("BasicMeal", 0, 0), 8);
    EXPECT_STREQ(toolManager.getToolPriceCurrency("BasicMeal").c_str(), "Coins");
    EXPECT_EQ(toolManager.getToolRequiredLevel("BasicMeal"), 3);
    EXPECT_EQ(toolManager.getToolRefillTime("BasicMeal"), 15);
    EXPECT_STREQ(toolManager.getToolLocation("BasicMeal").c_str(), "kitchen");
    EXPECT_STREQ(toolManager.getToolStockId("BasicMeal").c_str(), "kitchen");
    consumptionRun("BasicMeal", 10, 10, kMealInfluences, "Hunger", 30);
    EXPECT_EQ(toolManager.getToolCount("BasicMeal"), 0);
    // All ten are gone, so consuming must report failure.
    EXPECT_FALSE(toolManager.consumeTool("BasicMeal"));

    EXPECT_TRUE(toolManager.isProTool("Thermometer"));
    EXPECT_EQ(toolManager.getToolPrice("Thermometer", 0, 0), 10);
    EXPECT_STREQ(toolManager.getToolPriceCurrency("Thermometer").c_str(), "Gems");
    EXPECT_EQ(toolManager.getToolRequiredLevel("Thermometer"), 9);
    // There is no RefillTime in the list for this tool, and -1 stands for that.
    EXPECT_EQ(toolManager.getToolRefillTime("Thermometer"), -1);
    EXPECT_STREQ(toolManager.getToolLocation("Thermometer").c_str(), "doctor");
    EXPECT_STREQ(toolManager.getToolStockId("Thermometer").c_str(), "");
    // This run must start at full influence again, although ten meals were just consumed in a row:
    // the streak belongs to one tool and does not carry over to another.
    consumptionRun("Thermometer", 8, -1, kDoctorInfluences, "Fun", 10);

    // This single use of another tool also breaks the Thermometer's streak.
    EXPECT_TRUE(toolManager.consumeTool("Bubbles"));
    EXPECT_EQ(toolManager.getToolInfluenceOnXp("Bubbles"), 1500);

    // Same tool as before, but its first use must give the full influence again, because Bubbles
    // came in between. Without that break it would carry on at 5 percent.
    consumptionRun("Thermometer", 8, -1, kDoctorInfluences, "Fun", 10);
}

TEST(Tool, consumableToolOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(mealsFixture(3, 3, 3, 3));
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    qxzorb::QXObject* dictObj = plist->objectForKey("Tools");
    ASSERT_TRUE(dictObj);
    qxzorb::QXDictionary* toolsDictionary = toolsDictionaryOf(plist);
    ASSERT_TRUE(toolsDictionary);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyStub persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    // Each stretch reads the clock exactly once for each change of a count.
    auto expectClockReads = [&clock](int reads) {
        // gMock tries the newest matching expectation first, and a used-up one stays in force. An
        // extra read therefore fails in the current stretch and does not fall back to an earlier
        // one, and a missing read is reported when the mock is destroyed.
        EXPECT_CALL(clock, getLocalTime()).Times(reads).WillRepeatedly(Return(kTestTime));
    };

    // The four reads belong to registering the four meals. None is left for Ham, so increasing or
    // consuming an unlimited tool must not touch its score.
    expectClockReads(4);
    registerMeals(storage);
    ToolManager toolManager(gameCharacterMock, scores);
    EXPECT_TRUE(toolManager.build(toolsDictionary));

    EXPECT_EQ(toolManager.getToolIncreaseUnits("Ham"), -1);
    EXPECT_STREQ(toolManager.getToolCategory("Ham").c_str(), "BasicMeal");
    EXPECT_EQ(toolManager.getToolCount("Ham"), -1);
    toolManager.increaseToolCount("Ham");
    EXPECT_EQ(toolManager.getToolCount("Ham"), -1);
    for (int use = 0; use < 4; ++use) EXPECT_TRUE(toolManager.consumeTool("Ham"));
    EXPECT_EQ(toolManager.getToolCount("Ham"), -1);

    // The only change here is Bacon going from 0 to -1. It has no unit keys, so the first increase
    // makes it unlimited for good, and the second increase and the four uses change nothing.
    expectClockReads(1);
    EXPECT_EQ(toolManager.getToolIncreaseUnits("Bacon"), -1);
    EXPECT_STREQ(toolManager.getToolCategory("Bacon").c_str(), "BasicMeal");
    EXPECT_EQ(toolManager.getToolCount("Bacon"), 0);
    EXPECT_FALSE(toolManager.consumeTool("Bacon"));
    toolManager.increaseToolCount("Bacon");
    EXPECT_EQ(toolManager.getToolCount("Bacon"), -1);
    toolManager.increaseToolCount("Bacon");
    EXPECT_EQ(toolManager.getToolCount("Bacon"), -1);
    for (int use = 0; use < 4; ++use) EXPECT_TRUE(toolManager.consumeTool("Bacon"));
    EXPECT_EQ(toolManager.getToolCount("Bacon"), -1);

    // Consumes `uses` times, checking the count falls by one each time.
    auto consumeDown = [&toolManager](const std::string& toolId, int uses) {
        int count = toolManager.getToolCount(toolId);
        for (int use = 1; use <= uses; ++use) {
            EXPECT_TRUE(toolManager.consumeTool(toolId)) << toolId << " use " << use;
            EXPECT_EQ(toolManager.getToolCount(toolId), count - use) << toolId << " use " << use;
        }
    };

    // Five uses, one increase, six uses, one increase and one use make 14 changes. The refused
    // consumptions at 0 must not read the clock.
    expectClockReads(14);
    EXPECT_EQ(toolManager.getToolIncreaseUnits("Pizza"), 1);
    EXPECT_STREQ(toolManager.getToolCategory("Pizza").c_str(), "BasicMeal");
    EXPECT_EQ(toolManager.getToolCount("Pizza"), 10);
    consumeDown("Pizza", 5);
    toolManager.increaseToolCount("Pizza");
    EXPECT_EQ(toolManager.getToolCount("Pizza"), 6);
    consumeDown("Pizza", 6);
    EXPECT_FALSE(toolManager.consumeTool("Pizza"));
    toolManager.increaseToolCount("Pizza");
    EXPECT_EQ(toolManager.getToolCount("Pizza"), 1);
    consumeDown("Pizza", 1);
    EXPECT_FALSE(toolManager.consumeTool("Pizza"));

    // One increase by 3 and three uses make 4 changes.
    expectClockReads(4);
    EXPECT_EQ(toolManager.getToolIncreaseUnits("Pie"), 3);
    EXPECT_STREQ(toolManager.getToolCategory("Pie").c_str(), "BasicMeal");
    EXPECT_EQ(toolManager.getToolCount("Pie"), 0);
    EXPECT_FALSE(toolManager.consumeTool("Pie"));
    toolManager.increaseToolCount("Pie");
    EXPECT_EQ(toolManager.getToolCount("Pie"), 3);
    consumeDown("Pie", 3);
    EXPECT_FALSE(toolManager.consumeTool("Pie"));

    // Counts 20 changes: the first boost fills Pizza and Pie (2), two pizzas are eaten (2), the
    // next boost refills only Pizza (1), and fifteen pies are eaten (15). Ham and Bacon have no
    // BoostUnits and add nothing.
    expectClockReads(20);
    // The argument matches the Location of the meals, which have no Stock key.
    EXPECT_TRUE(toolManager.boostToolCount("kitchen"));
    // A second boost finds both meals already at their boost level, so it changes nothing and
    // reports false.
    EXPECT_FALSE(toolManager.boostToolCount("kitchen"));
    EXPECT_EQ(toolManager.getToolCount("Pizza"), 10);
    consumeDown("Pizza", 2);
    EXPECT_TRUE(toolManager.boostToolCount("kitchen"));
    // A boost fills up to BoostUnits and does not add them on top: Pizza goes from 8 back to 10,
    // not to 18.
    EXPECT_EQ(toolManager.getToolCount("Pizza"), 10);
    EXPECT_EQ(toolManager.getToolCount("Pie"), 15);
    consumeDown("Pie", 15);
    EXPECT_FALSE(toolManager.consumeTool("Pie"));
}

TEST(Tool, categoryOperations) {
    // The levels are in the order Ham, Bacon, Pizza, Pie. The lowest one is not the first, so the
    // category check below cannot pass by taking the first meal.
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(mealsFixture(7, 3, 5, 6));
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    qxzorb::QXObject* dictObj = plist->objectForKey("Tools");
    ASSERT_TRUE(dictObj);
    qxzorb::QXDictionary* toolsDictionary = toolsDictionaryOf(plist);
    ASSERT_TRUE(toolsDictionary);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyStub persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    // Only the four registrations may read the clock; building the manager and asking for
    // categories and levels must not.
    EXPECT_CALL(clock, getLocalTime()).Times(4).WillRepeatedly(Return(kTestTime));
    registerMeals(storage);
    ToolManager toolManager(gameCharacterMock, scores);
    EXPECT_TRUE(toolManager.build(toolsDictionary));

    const struct {
        const char* id;
        int requiredLevel;
    } meals[] = {{"Ham", 7}, {"Bacon", 3}, {"Pizza", 5}, {"Pie", 6}};
    for (const auto& meal : meals) EXPECT_STREQ(toolManager.getToolCategory(meal.id).c_str(), "BasicMeal");
    for (const auto& meal : meals) EXPECT_EQ(toolManager.getToolRequiredLevel(meal.id), meal.requiredLevel);
    // A category opens with its easiest meal: the lowest of 7, 3, 5 and 6.
    EXPECT_EQ(toolManager.getCategoryRequiredLevel("BasicMeal"), 3);
}

TEST(Tool, toolPricePerLevelOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kSkipSleepFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    ScoreMock scoreMock;
    Tool tool("SkipSleep", scoreMock);
    EXPECT_TRUE(tool.build(plist));

    // The price is the seconds divided by the TimeMultiplier of the row, plus 1. The row is the
    // one with the highest MinLevel not above the player's level: level 3 still uses 2, so 300 / 2
    // + 1 = 151, and level 4 switches to 5, so 100 / 5 + 1 = 21. Level 50 stays on the last row:
    // 300 / 5 + 1 = 61.
    const struct {
        int level;
        int seconds;
        int price;
    } prices[] = {{1, 100, 51}, {2, 200, 101}, {3, 300, 151}, {4, 100, 21}, {5, 200, 41}, {50, 300, 61}};
    for (const auto& row : prices) {
        EXPECT_EQ(tool.getPrice(row.level, row.seconds), row.price)
            << "level " << row.level << ", " << row.seconds << " s";
        EXPECT_STREQ(tool.getPriceCurrency().c_str(), "Gems");
    }
}

TEST(Tool, toolPlotToolOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kPlotToolFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    ScoreMock scoreMock;
    Tool tool("PlotTool", scoreMock);
    EXPECT_FALSE(tool.build(plist));

    // The four numbers checked from here on all differ, so a getter reading the wrong key would
    // show up.
    EXPECT_EQ(tool.getPlotTime(), 500);
    EXPECT_EQ(tool.getPlotSkipPriceMultiplier(), 1);
    EXPECT_EQ(tool.getPlotOutComePrice(), 3);
    EXPECT_STREQ(tool.getPlotOutComeCurrency().c_str(), "Gems");
    EXPECT_EQ(tool.getPlotStagesNumber(), 7);
}
