/*
 * Runs AwardManager against real milestones and scores, following an award from its first count to
 * its reward and reset. Raising a score fires the storage's change listener, which tells the
 * milestones to look at that score again. The tests then read the outcome through getAwardStatus
 * and the score values.
 */
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/gifts/AwardManager.h"
#include "code/pebblimoor/tests/CatalogueFixtures.h"
#include "kzs/Milestones.h"
#include "kzs/testing/ExpectedAssertions.h"

namespace {

class AwardManagerTest : public CatalogueFixtures::ScoredCatalogue {
protected:
    AwardManagerTest() {
        storage.registerScore("Currency", 0, true, 100000, 0, false);
        storage.registerScore("BathsTaken", 0, true, 1000, 0, false);
        // This link is what lets a counted bath achieve the award. The constructor body runs after
        // the members are initialised, so milestones exists by now.
        storage.setChangeListener(
            [this](const KZS::Score& score) { milestones.scoreChanged(score.getID()); });
        milestones.addMilestone("CleanPet",
                                {"Clean pet", "Take three baths", "BathsTaken", 3, {{"Currency", 50}}});
    }

    struct Status {
        std::string name, description;
        bool achieved = false, rewarded = false;
        // The -1 defaults cannot be mistaken for real results: the unknown award must come back
        // with 0, which shows that the call wrote the fields.
        int progress = -1, target = -1, reward = -1;
        float percent = -1.0f;
    };
    Status status(const std::string& awardId) {
        Status s;
        awards.getAwardStatus(awardId, s.name, s.description, s.achieved, s.progress, s.target, s.percent,
                              s.rewarded, s.reward);
        return s;
    }

    // Must stay above awards, which is constructed with a reference to it.
    KZS::Milestones milestones{storage, persistency};
    AwardManager awards{scores, milestones};
};

TEST_F(AwardManagerTest, CountingUpAchievesAndRewardsOnce) {
    awards.incrementAwardScore("BathsTaken");
    Status started = status("CleanPet");
    EXPECT_EQ(started.name, "Clean pet");
    EXPECT_EQ(started.description, "Take three baths");
    EXPECT_FALSE(started.achieved);
    EXPECT_EQ(started.progress, 1);
    EXPECT_EQ(started.target, 3);
    EXPECT_EQ(started.reward, 50);

    awards.incrementAwardScore("BathsTaken");
    awards.incrementAwardScore("BathsTaken");
    EXPECT_EQ(scoreValue("BathsTaken"), 3);
    EXPECT_TRUE(status("CleanPet").achieved);

    awards.applyRewards("CleanPet");
    // The second call must add nothing: the balance stays at 50, not 100.
    awards.applyRewards("CleanPet");
    EXPECT_EQ(scoreValue("Currency"), 50);
    EXPECT_TRUE(status("CleanPet").rewarded);

    awards.reset();
    EXPECT_FALSE(status("CleanPet").achieved);
}

TEST_F(AwardManagerTest, UnknownAwardLeavesAnEmptyStatus) {
    KZS::testing::ExpectedAssertions expected;
    Status unknown = status("Astronaut");
    EXPECT_EQ(unknown.name, "");
    EXPECT_FALSE(unknown.achieved);
    EXPECT_EQ(unknown.progress, 0);
    EXPECT_EQ(unknown.target, 0);
    EXPECT_EQ(unknown.percent, 0.0f);
    EXPECT_EQ(unknown.reward, 0);
    // Neither call may touch the balance, though both name something that was never registered.
    awards.applyRewards("Astronaut");
    awards.incrementAwardScore("NoSuchScore");
    EXPECT_EQ(scoreValue("Currency"), 0);
}

}  // namespace
