#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "code/pebblimoor/ExternalNames.h"
#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/currencies/PromotionManager.h"
#include "code/pebblimoor/needs/RefusalManager.h"
#include "code/pebblimoor/services/ServiceSettings.h"
#include "code/pebblimoor/services/ServiceSettingsManager.h"
#include "code/pebblimoor/tests/CatalogueFixtures.h"
#include "kzs/FileSystem.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/ExpectedAssertions.h"

using CatalogueFixtures::plistDictionary;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

TEST(ServiceSettingsManager, UnconfiguredServicesAreActive) {
    ServiceSettingsManager unconfigured;
    EXPECT_TRUE(unconfigured.isServiceActive("DeltaDna"));

    ServiceSettingsManager services;
    EXPECT_TRUE(
        services.build(plistDictionary("<key>DeltaDna</key><dict><key>Active</key><false/></dict>"
                                       "<key>Ads</key><dict></dict>")));
    EXPECT_FALSE(services.isServiceActive("DeltaDna"));
    EXPECT_TRUE(services.isServiceActive("Ads"));
    EXPECT_TRUE(services.isServiceActive("Cloud"));

    const ServiceSettings unnamed;
    EXPECT_EQ(unnamed.getName(), "DefaultServiceName");
    EXPECT_TRUE(unnamed.isActive());
}

TEST(ExternalNames, ReplacesEveryOccurrenceOnce) {
    ExternalNames names;
    std::string text = "Ondi loves Ondi";
    EXPECT_FALSE(names.applyFilter(text)) << "nothing configured";
    EXPECT_EQ(text, "Ondi loves Ondi");

    ASSERT_TRUE(
        names.build(plistDictionary("<key>Ondi</key><string>Ondi Ondi</string>"
                                    "<key>loves</key><string>likes</string>"
                                    "<key></key><string>never</string>")));
    EXPECT_TRUE(names.applyFilter(text));
    EXPECT_EQ(text, "Ondi Ondi likes Ondi Ondi")
        << "a replacement holding its own text is not searched again";

    std::string unchanged = "Quiet";
    EXPECT_TRUE(names.applyFilter(unchanged));
    EXPECT_EQ(unchanged, "Quiet");
}

class RefusalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "refusals-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_documents = pattern;
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataService::instance()->reload();
        ASSERT_TRUE(
            refusals.buildRefusals(plistDictionary("<key>playground</key><dict>"
                                                   "<key>Hunger</key><real>0.5</real>"
                                                   "<key>Love</key><real>0.4</real>"
                                                   "<key>Fun</key><real>0.29</real></dict>")));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_documents, ignored);
    }
    void percents(int hunger, int love, int fun) {
        ON_CALL(character, getNeedValueInPercents("Hunger")).WillByDefault(Return(hunger));
        ON_CALL(character, getNeedValueInPercents("Love")).WillByDefault(Return(love));
        ON_CALL(character, getNeedValueInPercents("Fun")).WillByDefault(Return(fun));
    }

    NiceMock<GameCharacterMock> character;
    RefusalManager refusals{character};

private:
    std::string m_documents;
};

TEST_F(RefusalManagerTest, LargestGapBelowAThresholdRefuses) {
    const struct {
        int hunger, love, fun;
        const char* refusedNeed;
    } cases[] = {
        {30, 10, 90, "Love"},                            // gaps 20 and 30
        {40, 35, 90, "Hunger"},                          // 10 and 5
        {50, 40, 28, ""},                                // 0.29 counts as 28 percent
        {50, 40, 27, "Fun"},    {20, 10, 90, "Hunger"},  // equal gaps: the first in id order
    };
    percents(0, 0, 0);
    EXPECT_EQ(refusals.shouldRefuseLocationChange("playground"), "") << "the first visit is never refused";
    for (const auto& test : cases) {
        percents(test.hunger, test.love, test.fun);
        EXPECT_EQ(refusals.shouldRefuseLocationChange("playground"), test.refusedNeed)
            << test.hunger << "/" << test.love << "/" << test.fun;
    }
    EXPECT_EQ(refusals.shouldRefuseLocationChange("kitchen"), "");
    EXPECT_EQ(refusals.shouldRefuseLocationChange("kitchen"), "") << "no thresholds there";
}

TEST_F(RefusalManagerTest, WatchedVideoLetsTheNextEntryPassOnce) {
    percents(0, 0, 0);
    refusals.shouldRefuseLocationChange("playground");
    EXPECT_EQ(refusals.shouldRefuseLocationChange("playground"), "Hunger");

    refusals.setPendingLocation("playground");
    EXPECT_EQ(refusals.locationRefusalRVSuccess(), "playground");
    EXPECT_EQ(refusals.shouldRefuseLocationChange("playground"), "");
    EXPECT_EQ(refusals.shouldRefuseLocationChange("playground"), "Hunger");

    refusals.locationRefusalRVSuccess();
    EXPECT_EQ(refusals.locationRefusalRVFail(), "Hunger");
    EXPECT_FALSE(refusals.getRVFinished());

    EXPECT_CALL(character, refillNeed("Hunger", ConsumeImmediate, false)).Times(1);
    EXPECT_CALL(character, refillNeed("Love", ConsumeImmediate, false)).Times(1);
    EXPECT_CALL(character, refillNeed("Fun", ConsumeImmediate, false)).Times(1);
    refusals.refillRefusedNeeds();
}

TEST(PromotionManager, RewardsComeFromTheConfiguredCombo) {
    PromotionManager promotions;
    EXPECT_FALSE(promotions.shouldUsePromotion("welcome")) << "not built";
    ASSERT_TRUE(promotions.build(plistDictionary(
        "<key>welcome</key><array>"
        "<dict><key>Value</key><integer>100</integer></dict>"
        "<dict><key>Value</key><integer>5</integer><key>Currency</key><string>Gems</string></dict>"
        "</array>")));

    EXPECT_TRUE(promotions.shouldUsePromotion("welcome"));
    EXPECT_FALSE(promotions.shouldUsePromotion("summer"));
    EXPECT_EQ(promotions.getPromotionReward("welcome", "Coins"), 100);
    EXPECT_EQ(promotions.getPromotionReward("welcome", "Gems"), 5);
    EXPECT_EQ(promotions.getPromotionReward("summer", "Coins"), 0);
}

TEST(PromotionManager, PromotionThatIsNoArrayFailsTheBuild) {
    PromotionManager promotions;
    KZS::testing::ExpectedAssertions expected;
    EXPECT_FALSE(promotions.build(plistDictionary("<key>welcome</key><string>100</string>")));
    EXPECT_FALSE(promotions.shouldUsePromotion("welcome"));
}

}  // namespace
