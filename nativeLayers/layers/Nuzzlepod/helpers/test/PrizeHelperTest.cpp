/*
 * These tests drive PrizeHelper with a mocked model and screen, then compare the influences it
 * creates and the notifications it posts with exact expected lists. Coin gifts and gift boxes are
 * paid out in parts over simulated time, so those tests step the clock in small amounts and read
 * the shared influences list between steps. The award tests first describe stars through setStar,
 * then build an item, open the description dialog or claim a reward. Tables at the end pin the
 * text functions wordWrap, split and endsWith, which need no fixture.
 */
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PrizeHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::Return;
using ::testing::SetArgReferee;

// Default mock actions write every created influence as text into one list, so a single comparison
// checks amount, order and number of parts. The prefix "auto " tells the two creation calls of the
// model apart.
class PrizeHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        helper = keep(new PrizeHelper(*screen, model));
        // The tests go on using the helper after this release, so the reference held through keep
        // is what must carry it to the end of the test.
        helper->release();
        ON_CALL(model, createInfluence(_, _)).WillByDefault(Invoke([this](const std::string& id, int value) {
            influences.push_back(id + " " + std::to_string(value));
        }));
        ON_CALL(model, createAutoInfluence(_, _))
            .WillByDefault(Invoke([this](const std::string& id, int value) {
                influences.push_back("auto " + id + " " + std::to_string(value));
            }));
    }

    // Builds the expected list for equal parts: parts("Coins", 5, 6) is six times "Coins 5", a
    // total of 30. Remainders are appended by the caller.
    static std::vector<std::string> parts(const std::string& id, int value, int count) {
        return std::vector<std::string>(count, id + " " + std::to_string(value));
    }
    // Stars 1 to 3 of the award: achieved and rewarded flags, with progress and reward.
    void setStar(const std::string& award, int star, bool achieved, bool rewarded, int current = 0,
                 int target = 0, int reward = 0) {
        // The status key is the award name followed by the star digit, such as "feed2". Results
        // come back through reference arguments counted from 0, where the key is argument 0;
        // argument 6 is left untouched. A later call for the same star replaces the earlier
        // answer, because the newest matching ON_CALL wins.
        ON_CALL(model, getAwardStatus(award + std::to_string(star), _, _, _, _, _, _, _, _))
            .WillByDefault(DoAll(SetArgReferee<1>("Star " + std::to_string(star)),
                                 SetArgReferee<2>("description of star " + std::to_string(star)),
                                 SetArgReferee<3>(achieved), SetArgReferee<4>(current),
                                 SetArgReferee<5>(target), SetArgReferee<7>(rewarded),
                                 SetArgReferee<8>(reward)));
    }

    PrizeHelper* helper = nullptr;
    std::vector<std::string> influences;
};

TEST_F(PrizeHelperTest, GiftCoinsArriveInChunksOneEveryTwentiethOfASecondAfterAQuarter) {
    struct Case {
        std::vector<int> calls;
        std::vector<std::string> expected;
    };
    // 100 coins are paid as 9 parts of 11, which is 99, and a last part of 1.
    std::vector<std::string> hundred = parts("Coins", 11, 9);
    hundred.push_back("Coins 1");
    // 44 coins give 8 parts of 5 and a remainder of 4, while 45 divide evenly into 9 parts of 5.
    // Parts do not shrink below 5 merely to fill nine of them.
    std::vector<std::string> fortyFour = parts("Coins", 5, 8);
    fortyFour.push_back("Coins 4");
    const Case cases[] = {
        {{30}, parts("Coins", 5, 6)},
        {{44}, fortyFour},
        {{45}, parts("Coins", 5, 9)},
        {{100}, hundred},
        {{20, 20}, parts("Coins", 5, 8)},
        {{0}, {}},
        {{-5}, {}},
    };
    for (const Case& test : cases) {
        // Each case must list at least one call, since front() on an empty vector is undefined.
        SCOPED_TRACE(test.calls.front());
        influences.clear();
        // Two calls made before any time passes share one schedule: for 20 and 20 the check after
        // the quarter second still finds a single part, not one for each call.
        for (int coins : test.calls) helper->createGiftCoins(coins);
        steps(2);
        steps(1, 0.04f);
        EXPECT_TRUE(influences.empty()) << "nothing before a quarter of a second";
        // This step brings the waiting time to the quarter second, so exactly one part is due.
        // Amounts of 0 and -5 must still have produced nothing.
        steps(1, 0.01f);
        EXPECT_EQ(influences.size(), test.expected.empty() ? 0u : 1u);
        // Twenty steps of 0.05 s leave room for the nine parts that can remain, as the longest
        // case has ten in all.
        steps(20, 0.05f);
        EXPECT_EQ(influences, test.expected);
        // The same helper serves all the cases, so coins left over here would leak into the next
        // one. The negative amount must not leave a debt either.
        EXPECT_EQ(helper->getPendingCoins(), 0);
    }
}

TEST_F(PrizeHelperTest, TheDailyBonusPaysTheBonusOfTheDay) {
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(3));
    // The mock answers 30 for day 3 and "Coins" alone, so the expected six parts of 5 also prove
    // that the helper passes on the current day and the right currency.
    ON_CALL(model, getBonusForDay(3u, "Coins")).WillByDefault(Return(30));
    helper->createDailyBonusGiftCoins();
    steps(30, 0.05f);
    EXPECT_EQ(influences, parts("Coins", 5, 6));
}

TEST_F(PrizeHelperTest, GiftBoxRewardsAreCutIntoPartsAndARemainder) {
    helper->createPlimboGiftInfluence("Gems", 30);
    // 30 divides into 5 parts of 6, and no extra "Gems 0" may follow.
    std::vector<std::string> expected = parts("Gems", 6, 5);
    EXPECT_EQ(influences, expected)
        << "created at once outside the auto-collect mode; a remainder of 0 is none";

    influences.clear();
    ON_CALL(model, isPlimboGiftInAutoCollectMode()).WillByDefault(Return(true));
    // In auto-collect mode 100 becomes 7 parts of 14, which is 98, plus a remainder of 2. The
    // first part waits for one interval, so the list is still empty right after the call.
    helper->createPlimboGiftInfluence("xp", 100);
    EXPECT_TRUE(influences.empty());
    steps(1, 0.075f);
    EXPECT_EQ(influences, parts("auto xp", 14, 1));
    // Eight more steps make nine, one more than the eight parts need, so a surplus part would show
    // up in the comparison.
    steps(8, 0.075f);
    expected = parts("auto xp", 14, 7);
    expected.push_back("auto xp 2");
    EXPECT_EQ(influences, expected) << "at most seven parts, 0.075 s apart, then the remainder";

    influences.clear();
    helper->createPlimboGiftInfluence("Coins", 0);
    steps(3, 0.075f);
    EXPECT_TRUE(influences.empty()) << "a reward of nothing creates nothing";
}

// Star 1 is achieved and already rewarded, star 2 is achieved but unclaimed, and star 3 is not
// achieved. The item must therefore carry keys for stars 1 and 2 but a reward key for star 2
// alone.
TEST_F(PrizeHelperTest, AnAwardItemShowsItsStarsAndUnclaimedRewardsAndAnnouncesThemOnEveryBuild) {
    setStar("feed", 1, true, true, 0, 0, 100);
    setStar("feed", 2, true, false, 0, 0, 2500);
    setStar("feed", 3, false, false, 40, 100, 5000);
    NotificationRecorder recorder{"AwardAchieved"};
    engine::Dictionary* item = helper->buildAwardItem("feed");
    EXPECT_EQ(item->valueForKey("name"), "feed");
    auto* keys = static_cast<engine::Dictionary*>(item->objectForKey("notifications"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(static_cast<engine::Dictionary*>(keys->objectForKey("Award.item"))->valueForKey("caption"),
              "Star 1");
    EXPECT_NE(keys->objectForKey("Award.star1"), nullptr);
    EXPECT_NE(keys->objectForKey("Award.star2"), nullptr);
    EXPECT_EQ(keys->objectForKey("Award.star3"), nullptr);
    EXPECT_EQ(keys->objectForKey("Award.reward1"), nullptr);
    EXPECT_EQ(static_cast<engine::Dictionary*>(keys->objectForKey("Award.reward2"))->valueForKey("reward"),
              "2,500");
    ASSERT_EQ(recorder.count("AwardAchieved"), 1u);
    EXPECT_EQ(recorder.posts()[0].value("awardName"), "feedAchieved");

    // Building has a side effect: while star 2 stays unclaimed, a second build posts the
    // announcement again, so callers that rebuild items repeat it.
    helper->buildAwardItem("feed");
    EXPECT_EQ(recorder.count("AwardAchieved"), 2u) << "an unclaimed star is announced on every build";
}

TEST_F(PrizeHelperTest, TheDescriptionDialogShowsTheFirstStarStillToReach) {
    NotificationRecorder recorder{"AwardsDescription.dialog", "AwardsDescription.item", "AwardDescription",
                                  "AwardDescription.noMoreToGo", "AwardDescription.noReward"};
    setStar("feed", 1, true, true);
    // The missing amount is target minus progress, 2500 - 1000 = 1500, shown with a thousands
    // separator.
    setStar("feed", 2, false, false, 1000, 2500, 1200);
    setStar("feed", 3, false, false);
    helper->handleAwardItemPressed("feed");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"AwardsDescription.dialog",
                                                          "AwardsDescription.item", "AwardDescription"}));
    // Posts are read by position, which is sound because the names were just checked to arrive in
    // this order: dialog, item, description.
    EXPECT_EQ(recorder.posts()[2].value("description"), "description of star 2");
    EXPECT_EQ(recorder.posts()[2].value("moreToGo"), "1,500");
    EXPECT_EQ(recorder.posts()[2].value("reward"), "1,200");
    auto* items = static_cast<engine::Array*>(recorder.posts()[1].dictionary->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->count(), 1u);

    recorder.clear();
    setStar("feed", 2, true, true);
    // With all three stars achieved the dialog falls back to the last one. Its reward is set to
    // 900 so that the expected "0" shows that the amount is suppressed rather than merely absent.
    setStar("feed", 3, true, true, 0, 0, 900);
    helper->handleAwardItemPressed("feed");
    EXPECT_EQ(recorder.posts()[2].value("description"), "description of star 3");
    EXPECT_EQ(recorder.posts()[2].value("moreToGo"), "0");
    EXPECT_EQ(recorder.posts()[2].value("reward"), "0");
    EXPECT_EQ(recorder.count("AwardDescription.noMoreToGo"), 1u);
    EXPECT_EQ(recorder.count("AwardDescription.noReward"), 1u);
}

TEST_F(PrizeHelperTest, AClaimAppliesTheStarsRewardAndShowsIt) {
    NotificationRecorder recorder{"Award.rewardClaimed"};
    setStar("feed", 2, true, false, 0, 0, 2500);
    // The claim takes the full star key, award name and digit together, and hands it to the model
    // unchanged. Each expectation without a count requires exactly one call.
    EXPECT_CALL(model, applyAwardRewards("feed2"));
    EXPECT_CALL(*screen, updateCurrency("Coins"));
    helper->handleClaimReward("feed2");
    ASSERT_EQ(recorder.count("Award.rewardClaimed"), 1u);
    EXPECT_EQ(recorder.posts()[0].value("reward"), "2,500$");
}

TEST(HelperUtilsTextTest, WordWrapTable) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // Wrapping happens at spaces: the first 24 characters of the second text fit into 25, and the
    // next word would not. The continuation line gets leading spaces. A '|' becomes a line break
    // and turns off wrapping by width, and a word longer than the width is kept whole.
    const Case cases[] = {
        {"twenty four characters x", 25, "twenty four characters x"},
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", 25, "aaaa bbbb cccc dddd eeee\n        ffff gggg hhhh"},
        {"first line|second, not wrapped at all", 10, "first line\nsecond, not wrapped at all"},
        {"", 25, ""},
        {"tiny", 25, "tiny"},
        {"averyveryverylongwordindeed and more", 10, "averyveryverylongwordindeed\n and more"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(HelperUtils::wordWrap(test.text, test.width), test.expected) << test.text;
}

TEST(HelperUtilsTextTest, SplitTable) {
    using Pieces = std::vector<std::string>;
    // Empty pieces at the start or between two separators are kept, but one after a final
    // separator is dropped. An empty text gives no pieces at all, not one empty piece.
    EXPECT_EQ(HelperUtils::split("a b  c", ' '), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(HelperUtils::split("a|b|", '|'), (Pieces{"a", "b"}));
    EXPECT_EQ(HelperUtils::split("", '|'), Pieces{});
    EXPECT_EQ(HelperUtils::split("|a", '|'), (Pieces{"", "a"}));
}

}  // namespace

TEST(HelperUtilsTextTest, EndsWithTable) {
    EXPECT_TRUE(HelperUtils::endsWith("kitchenLeave", "Leave"));
    EXPECT_TRUE(HelperUtils::endsWith("Leave", "Leave"));
    // An empty suffix matches any text, and a suffix longer than the text gives false instead of
    // reading before its start.
    EXPECT_TRUE(HelperUtils::endsWith("any", ""));
    EXPECT_FALSE(HelperUtils::endsWith("Leave", "kitchenLeave"));
    EXPECT_FALSE(HelperUtils::endsWith("kitchen.enter", "Leave"));
}
