/*
 * Checks what a MiniGameManager reads from property-list text and which alerts a bad configuration
 * raises. A test passes a dictionary body to the fixture's build, which parses it, calls init on
 * the manager and builds it against scores kept in stubbed storage; the getters then show what was
 * read. One manager may be built several times within a test, so init has to clear what the
 * earlier build left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/minigames/MiniGameManager.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "kzs/testing/ExpectedAssertions.h"

using ManagerTestSupport::parse;
using ::testing::NiceMock;

namespace {

const char* const kGame =
    "<key>Tossing</key>"
    "<dict> <key>NeedMultiplier</key> <real>1.4</real> <key>CurrencyMultiplier</key> <real>0.5</real> "
    "</dict>";

class MiniGameManagerTest : public ::testing::Test {
protected:
    MiniGameManagerTest() : m_storage(m_persistency, m_clock), m_scores(m_storage) {
        // Registered in the constructor, so the score exists before the first build hands m_scores
        // to the manager.
        m_storage.registerScore("TossingHighScore", 0, true, 1000, 0, false);
    }

    bool build(const std::string& body) {
        m_plist = parse(body);
        manager.init();
        return manager.build(m_plist.get(), m_scores);
    }

private:
    NiceMock<KZS::Moclock> m_clock;
    KZS::GameDataPersistencyStub m_persistency;
    // Stays below the clock and the persistency it is constructed from: members are initialised in
    // declaration order, whatever the initialiser list says.
    KZS::ScoresInternal m_storage;
    KZS::Scores m_scores;
    ManagerTestSupport::Plist m_plist;

protected:
    MiniGameManager manager;
};

TEST_F(MiniGameManagerTest, CommonWithoutPlayOnOrWithOnlyPlayOnKeepsTheDefaults) {
    ASSERT_TRUE(build(std::string("<key>Common</key> <dict> <key>NeedThresholds</key> <dict>"
                                  " <key>Fun</key> <integer>30</integer> </dict>"
                                  " <key>PoorCoinsThreshold</key> <integer>250</integer>"
                                  " <key>MoodThreshold</key> <integer>40</integer> </dict>") +
                      kGame));
    EXPECT_EQ(manager.getPlayOnDialogTimeout(), 4);
    EXPECT_EQ(manager.getTimesToShowPlayOnDialog(), 0);
    EXPECT_EQ(manager.getNeedThreshold("Fun"), 30);
    EXPECT_EQ(manager.getNeedThreshold("Love"), 0);
    EXPECT_EQ(manager.getPoorThreshold(), 250);
    EXPECT_EQ(manager.getMoodThreshold(), 40);
    // The comparison is exact, so the getter has to give the float nearest to 1.4; the double 1.4
    // would not equal 1.4f.
    EXPECT_EQ(manager.getMiniGameNeedMultiplier("Tossing"), 1.4f);

    ASSERT_TRUE(
        build(std::string("<key>Common</key> <dict> <key>PlayOn</key> <dict> <key>PlayOnPrice</key> <array>"
                          " <dict> <key>Value</key> <integer>3</integer> </dict> </array> </dict> </dict>") +
              kGame));
    // The first build set 250 and 40. This configuration names neither threshold, so 100 and 0
    // show that the old values are gone.
    EXPECT_EQ(manager.getPoorThreshold(), 100);
    EXPECT_EQ(manager.getMoodThreshold(), 0);
    // One price entry gives one showing, and as the entry has no currency of its own, "Coins" is
    // the answer for it.
    EXPECT_EQ(manager.getTimesToShowPlayOnDialog(), 1);
    EXPECT_EQ(manager.getPlayOnCurrency(0), "Coins");
    // With a single price entry, index 1 is one past the end and -1 lies before the start; they
    // answer 0 and an empty string.
    KZS::testing::ExpectedAssertions expected;
    EXPECT_EQ(manager.getPlayOnPrice(1), 0);
    EXPECT_EQ(manager.getPlayOnCurrency(-1), "");
}

// Each key of "Common" but "PlayOn" reads the three thresholds again, alerts and all.
TEST_F(MiniGameManagerTest, ThresholdsAreReadOncePerKeyOfCommon) {
    ASSERT_TRUE(
        build(std::string("<key>Common</key> <dict> <key>NeedThresholds</key> <dict/>"
                          " <key>MoodThreshold</key> <integer>40</integer>"
                          " <key>PlayOn</key> <dict> <key>PlayOnPrice</key> <array/> </dict> </dict>") +
              kGame))
        << "only the need thresholds decide";
    const std::string missing = "Could not find PoorCoinsThreshold inside MiniGameManager\n";
    int alerts = 0;
    for (const auto& alert : KZS::DiagnosticsRecord::instance().alerts()) alerts += alert.text == missing;
    // NeedThresholds and MoodThreshold each cause one reading that misses PoorCoinsThreshold, and
    // PlayOn causes none, hence 2. The loop counts over the whole record, so no such alert may be
    // left from before the build.
    EXPECT_EQ(alerts, 2);
    EXPECT_EQ(manager.getMoodThreshold(), 40);
}

TEST_F(MiniGameManagerTest, BuildFailsOnABadGameOrPlayOn) {
    const struct {
        std::string body;
        const char* title;
        const char* text;
    } cases[] = {
        {"<key>Tossing</key> <integer>1</integer>", "Mini Games Configuration Error",
         "All Mini Game nodes must be dictionaries, but Tossing isn't\n"},
        {"<key>Tossing</key> <dict> <key>NeedMultiplier</key> <real>1.4</real> </dict>",
         "Mini Game Configuration Error", "Missing attributes\n"},
        {"<key>Common</key> <dict> <key>PlayOn</key> <integer>1</integer> </dict>",
         "Mini Games Configuration Error", "All Mini Game nodes must be dictionaries, but PlayOn isn't\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.body)) << c.body;
        EXPECT_TRUE(ManagerTestSupport::alerted(c.title, c.text)) << c.text;
    }
    // The empty PlayOnPrice array in the test above is accepted, but a PlayOn dictionary without
    // that key fails the build.
    EXPECT_FALSE(build("<key>Common</key> <dict> <key>PlayOn</key> <dict/> </dict>"));
}

}  // namespace
