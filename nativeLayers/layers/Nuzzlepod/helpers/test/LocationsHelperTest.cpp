/*
 * Covers how the helper picks the first room, moves through the room list and decides which parts
 * of the screen change between two rooms. init() takes the list, addLocation() adds a need and
 * display flags to a room, and a move makes the current room the previous one, which the hide and
 * turn-on answers compare. The last room index is static and outlives a helper, so the next scene
 * can start from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LocationsHelper.h"

namespace {

const std::vector<std::string> kRooms = {"kitchen", "bathroom", "bedroom", "garden"};

class LocationsHelperTest : public ::testing::Test {
protected:
    // Without the reset a test would start from the room where the one before it stopped.
    void SetUp() override { LocationsHelper::setLastLocationIndex(0); }
    void TearDown() override { LocationsHelper::setLastLocationIndex(0); }

    // Rooms with info: the header shows in the kitchen and the bedroom only, the
    // character everywhere but the garden.
    static void describe(LocationsHelper& helper) {
        // The first three flags are header, footer and character, as the answers in the tests
        // show; the last two cover gift and clothes.
        helper.addLocation("kitchen", "Hunger", true, true, true, true, true);
        helper.addLocation("bathroom", "Hygiene", false, true, true, false, false);
        helper.addLocation("bedroom", "Energy", true, false, true, true, true);
        helper.addLocation("garden", "", false, false, false, false, false);
    }
};

TEST_F(LocationsHelperTest, TheFirstRoomIsTheTappedRoomElseTheStartIndexElseTheLastRoomOfTheProcess) {
    struct Case {
        int startIndex;
        int lastIndex;
        const char* tapped;
        const char* first;
    };
    // Index -1 stands for no start index and falls back to the last one. An index past the list, 7
    // or 9, gives the first room, and the unknown "attic" is passed over in favour of the start
    // index.
    const Case cases[] = {
        {1, 0, "", "bathroom"}, {-1, 2, "", "bedroom"}, {0, 0, "bedroom", "bedroom"},
        {-1, 7, "", "kitchen"}, {9, 0, "", "kitchen"},  {1, 0, "attic", "bathroom"},
    };
    for (const Case& c : cases) {
        LocationsHelper::setLastLocationIndex(c.lastIndex);
        LocationsHelper helper(c.startIndex);
        helper.init(kRooms, c.tapped);
        EXPECT_EQ(helper.getCurrentLocation(), c.first)
            << "start " << c.startIndex << ", last " << c.lastIndex << ", tapped \"" << c.tapped << "\"";
        EXPECT_EQ(helper.getLocationAt(helper.getCurrentLocationIndex()), c.first);
    }
}

TEST_F(LocationsHelperTest, MovesWrapAroundAndAreRememberedForTheNextScene) {
    LocationsHelper helper(3);
    helper.init(kRooms, "");
    // From the garden, index 3, one step forward wraps to index 0, and one step back returns to 3.
    helper.incremepntLocationIndex();
    EXPECT_EQ(helper.getCurrentLocation(), "kitchen");
    EXPECT_EQ(helper.getPreviousLocation(), "garden");
    helper.decremepntLocationIndex();
    EXPECT_EQ(helper.getCurrentLocation(), "garden");
    helper.changeLocation("bedroom");
    EXPECT_EQ(LocationsHelper::getLastLocationIndex(), 2);

    helper.changeLocation("map");
    EXPECT_EQ(helper.getCurrentLocation(), "map");
    EXPECT_EQ(helper.getCurrentLocationIndex(), 2) << "a name outside the list keeps the index";
    EXPECT_EQ(LocationsHelper::getLastLocationIndex(), 2);
    EXPECT_EQ(helper.getLocationAt(4), "");
    EXPECT_EQ(helper.getLocationAt(-1), "");
}

TEST_F(LocationsHelperTest, HideAndTurnOnCompareThePreviousRoomWithTheCurrentOne) {
    LocationsHelper helper(0);
    helper.init(kRooms, "");
    describe(helper);
    EXPECT_TRUE(helper.shouldShowHeader());
    EXPECT_FALSE(helper.shouldHideHeader()) << "nothing came before";

    // From kitchen to bathroom the header flag goes from true to false, which is hide; into the
    // bedroom it goes from false to true, which is turn on. The footer flag stays true here and
    // drops in the bedroom.
    helper.changeLocation("bathroom");
    EXPECT_FALSE(helper.shouldShowHeader());
    EXPECT_TRUE(helper.shouldHideHeader());
    EXPECT_FALSE(helper.shouldTurnOnHeader());
    EXPECT_FALSE(helper.shouldHideFooter());
    EXPECT_TRUE(helper.shouldHideGift());

    helper.changeLocation("bedroom");
    EXPECT_FALSE(helper.shouldHideHeader());
    EXPECT_TRUE(helper.shouldTurnOnHeader());
    EXPECT_TRUE(helper.shouldHideFooter());
    EXPECT_TRUE(helper.shouldTurnOnClothes());
    EXPECT_FALSE(helper.shouldTurnOnFooter(false));
    EXPECT_FALSE(helper.shouldTurnOnFooter(true)) << "forced: the bedroom's own footer flag";

    helper.changeLocation("garden");
    // Bedroom to garden would otherwise hide the header. Clearing silences the comparisons but
    // keeps the name, as the last check shows.
    helper.clearPreviousLocation();
    for (bool answer :
         {helper.shouldHideHeader(), helper.shouldTurnOnHeader(), helper.shouldHideCharacter(),
          helper.shouldTurnOnGift(), helper.shouldHideClothes(), helper.shouldTurnOnFooter(false)}) {
        EXPECT_FALSE(answer) << "after clearPreviousLocation";
    }
    EXPECT_EQ(helper.getPreviousLocation(), "bedroom");
}

TEST_F(LocationsHelperTest, ARoomWithoutInfoCountsAsShowingForHideAndNotForTurnOn) {
    LocationsHelper helper(0);
    helper.init(kRooms, "");
    // The kitchen has no info. For hiding it counts as showing, so the bathroom's missing footer
    // must be hidden; for turning on it counts as not showing, so the bathroom's header must be
    // turned on.
    helper.addLocation("bathroom", "Hygiene", true, false, false, false, false);
    helper.changeLocation("bathroom");
    EXPECT_FALSE(helper.shouldHideHeader());
    EXPECT_TRUE(helper.shouldHideFooter());
    EXPECT_TRUE(helper.shouldTurnOnHeader());
    EXPECT_FALSE(helper.shouldTurnOnFooter(false));
    helper.changeLocation("garden");
    EXPECT_FALSE(helper.shouldShowHeader()) << "the garden has no info";
}

TEST_F(LocationsHelperTest, DuplicateRoomsAndNeedsAndUnknownRoomsRaiseTheFrameworkAssertion) {
    LocationsHelper helper(0);
    helper.init(kRooms, "");
    describe(helper);
    EXPECT_EQ(helper.getNeedOfLocation("bathroom"), "Hygiene");
    // Has to exist before the calls below, which raise assertions on purpose.
    KZS::testing::ExpectedAssertions expected;
    helper.addLocation("kitchen", "Fun", true, true, true, true, true);
    helper.addLocation("playroom", "Energy", true, true, true, true, true);
    // An empty need may repeat: the garden has one too, and no assertion follows.
    helper.addLocation("hall", "", true, true, true, true, true);
    EXPECT_EQ(helper.getNeedOfLocation("attic"), "");
    std::vector<std::string> expressions;
    for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
        expressions.push_back(assertion.expression);
    EXPECT_EQ(expressions,
              (std::vector<std::string>{"Atempted to add location with already existing location name",
                                        "Atempted to add location with already existing need",
                                        "Atempted to access info of non existing location"}));
}

}  // namespace
