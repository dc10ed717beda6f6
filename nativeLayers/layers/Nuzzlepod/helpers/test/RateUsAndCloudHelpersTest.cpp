/*
 * Two feature helpers are tested here against a mocked model: the prompt that asks for a rating,
 * and the synchronisation of game values between a local and a remote folder. The rating tests arm
 * the helper, let the player answer, and check that the suppression mark survives a reload but
 * ends with a new app version. The cloud tests send commands through react and look at the
 * connection flags, the stored values and a restart counter. Launcher, storage and cloud helper
 * are shared beyond a single test, so the fixtures set and restore their state.
 */
#include "kzs/services/AppLauncher.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RateUsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/MissionFixture.h"

namespace {

using featuretest::FeatureTest;
using ::testing::Return;

// The app version matters to these tests because the suppression mark is tied to it. Version and
// store-open count live in static launcher state, so they are set before each test and the version
// is put back afterwards.
class RateUsHelperTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        KZS::AppLauncher::setAppVersion("2.0");
        KZS::AppLauncher::resetOpenStoreAppCount();
    }
    void TearDown() override {
        KZS::AppLauncher::setAppVersion("1.0");
        FeatureTest::TearDown();
    }
};

TEST_F(RateUsHelperTest, ThePromptIsArmedOnlyPastTheLevelAndDelayAndShownOnce) {
    struct Case {
        bool delayExpired;
        bool level;
        bool armed;
    };
    // Both conditions must hold at once: an expired delay without the level, or the level without
    // the delay, leaves the prompt unarmed. Each case takes a new helper, so an armed flag cannot
    // carry over.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        RateUsHelper helper(model);
        ON_CALL(model, rateUsPlayTimeDelayExpired()).WillByDefault(Return(c.delayExpired));
        ON_CALL(model, gotRateUsRequiredLevel()).WillByDefault(Return(c.level));
        helper.arm();
        EXPECT_EQ(helper.isArmed(), c.armed);
    }
    RateUsHelper helper(model);
    // Sets the flag directly, bypassing the level and delay checks that arm() makes.
    helper.setArmed(true);
    KZS::testing::NotificationRecorder recorder{"showRateUs", "logAnalyticsEvent",
                                                "logComplexAnalyticsEvent"};
    EXPECT_CALL(model, onShowRateUs()).Times(1);
    // Showing the prompt uses up the armed state, so the second call returns false and neither the
    // model nor the recorder hears of it.
    EXPECT_TRUE(helper.showRateUs());
    EXPECT_FALSE(helper.showRateUs()) << "disarmed";
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"showRateUs", "logAnalyticsEvent"}))
        << "no complex events while analytics are off";
}

TEST_F(RateUsHelperTest, RatingOrMailingSuppressesThePromptUntilTheNextVersion) {
    RateUsHelper helper(model);
    helper.setArmed(true);
    // Opening the store counts as an answer, so it sets the suppression mark as well.
    helper.openStoreApp();
    EXPECT_EQ(KZS::AppLauncher::openStoreAppCount(), 1);
    EXPECT_FALSE(helper.shouldShowRateUs());
    reloadUserData();
    EXPECT_TRUE(helper.dontShowRateUsMarked()) << "saved at once";
    // The mark belongs to the version it was made in: set under 2.0, it no longer holds back the
    // prompt under 2.1.
    KZS::AppLauncher::setAppVersion("2.1");
    EXPECT_TRUE(helper.shouldShowRateUs());

    ON_CALL(model, getRateUsEmailSubject()).WillByDefault(Return("Help"));
    // Sending mail sets the mark again, now for 2.1. This time the explicit reset lifts it,
    // without a change of version.
    helper.sendMail();
    EXPECT_FALSE(helper.shouldShowRateUs());
    helper.resetDontShowRateUs();
    EXPECT_TRUE(helper.shouldShowRateUs());
}

TEST_F(RateUsHelperTest, TheAnswerIsReportedWithTheSuppressionMark) {
    RateUsHelper helper(model);
    // Complex events are sent while this switch is on; the earlier prompt test shows none without
    // it.
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    KZS::testing::NotificationRecorder recorder{"logComplexAnalyticsEvent"};
    helper.rateUsLater();
    // The mark is set between the two answers, so the first event reports "false" and the second
    // "true". Each event carries the state at the moment of the answer.
    helper.markDontShowRateUs();
    helper.rateUsRated();
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].value("rateGameResults"), "Maybe Later");
    EXPECT_EQ(recorder.posts()[0].value("rateGameDontShowAgain"), "false");
    EXPECT_EQ(recorder.posts()[1].value("rateGameResults"), "RateGame");
    EXPECT_EQ(recorder.posts()[1].value("rateGameDontShowAgain"), "true");
}

// The cloud helper is a singleton attached to this test's screen, and its restart is replaced by a
// counter so that a sync from the cloud can be observed without restarting anything.
class CloudHelperTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        KZS::StorageService::getSharedInstance()->reset();
        ON_CALL(model, getCurrencyScores()).WillByDefault(Return(std::list<std::string>{"Coins", "Gems"}));
        // The handler captures this test object, so TearDown must clear it before the object is
        // destroyed.
        CloudHelper::setRestartHandler([this] { ++restarts; });
        cloud = CloudHelper::getInstance(&model);
        cloud->init(screen, screen->getView());
    }
    void TearDown() override {
        // The instance goes first, while the screen it was attached to and the model still exist.
        CloudHelper::resetInstance();
        CloudHelper::setRestartHandler(nullptr);
        KZS::StorageService::getSharedInstance()->reset();
        FeatureTest::TearDown();
    }
    static KZS::StorageService* storage() { return KZS::StorageService::getSharedInstance(); }

    CloudHelper* cloud = nullptr;
    int restarts = 0;
};

TEST_F(CloudHelperTest, EnablingConnectsAndSyncsReallyCopyBetweenTheTwoFolders) {
    KZS::testing::NotificationRecorder recorder{"connectToCloudButton", "dontUseCloudButton",
                                                "useCloudButton"};
    // The button has three states, asked for in turn during this test: not connected, connected
    // and in use, connected but switched off. The recorder's final list checks their order.
    cloud->notifyCloudButtonState();
    storage()->setLocalValue("Level", "4");
    // This key is outside the synchronised set, so its remote value must stay empty after the
    // copy.
    storage()->setLocalValue("secret", "kept");
    cloud->react("enable");
    EXPECT_TRUE(cloud->isConnected());
    EXPECT_TRUE(cloud->isUsingCloud());
    EXPECT_TRUE(cloud->isDialogSeen("cloudUse"));
    cloud->notifyCloudButtonState();
    cloud->react("localToRemote");
    KZS::StorageService::getSharedInstance()->reset();  // read both folders again
    EXPECT_EQ(storage()->getRemoteValue("Level"), "4");
    EXPECT_EQ(storage()->getRemoteValue("secret"), "") << "only the synchronised keys";

    // The storage service was reset above, so it is initialised and connected again before the
    // cloud is switched off to reach the third button state.
    cloud->initService();
    storage()->connect();
    cloud->enable(false);
    cloud->notifyCloudButtonState();
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"connectToCloudButton", "dontUseCloudButton", "useCloudButton"}));
}

TEST_F(CloudHelperTest, ASyncFromTheCloudRestartsTheGameWithTheRemoteValues) {
    cloud->react("enable");
    storage()->setLocalValue("xp", "10");
    // Both sides hold "xp" with different values, which makes it a conflict, stored as local value
    // first and remote value second. "Level" has no local value, so it is no conflict, yet the
    // sync still copies it.
    storage()->setRemoteValue("xp", "70");
    storage()->setRemoteValue("Level", "3");
    CloudHelper::Conflicts conflicts;
    cloud->getConflicts(conflicts);
    ASSERT_EQ(conflicts.size(), 1u) << "Level exists on one side only";
    EXPECT_EQ(conflicts["xp"], std::make_pair(std::string("10"), std::string("70")));
    EXPECT_EQ(restarts, 0);
    // Taking over remote values changes the game's saved state, so this direction ends in a
    // restart, exactly one here.
    cloud->react("remoteToLocal");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(storage()->getLocalValue("xp"), "70");
    EXPECT_EQ(storage()->getLocalValue("Level"), "3");
}

TEST_F(CloudHelperTest, AnInvitationSwitchesTheCloudOnOnceConnected) {
    // Without a connection the invitation is merely remembered as pending. The failed attempt
    // below keeps it pending, so the later successful connect switches the cloud on with no second
    // invitation.
    cloud->react("invite");
    EXPECT_TRUE(cloud->isUseCloudPending());
    EXPECT_FALSE(cloud->isUsingCloud());
    storage()->setReachable(false);
    cloud->connect();
    EXPECT_FALSE(cloud->isUsingCloud()) << "not reachable";
    storage()->setReachable(true);
    cloud->connect();
    EXPECT_TRUE(cloud->isUsingCloud());
    EXPECT_FALSE(cloud->isUseCloudPending());

    cloud->react("disable");
    EXPECT_FALSE(cloud->isUsingCloud());
    cloud->react("remoteToLocal");
    EXPECT_EQ(restarts, 0) << "no sync while the cloud is off";
}

TEST_F(CloudHelperTest, TheSyncDialogComparesTheRemoteLevelAndFillsItsBars) {
    struct Case {
        const char* level;
        int value;
        bool dialog;
    };
    // The local level is 1 in each case. A remote level of 2 does not bring up the dialog, while 3
    // does. An empty value reads as -1, the same answer as for a missing key, and shows no dialog.
    for (const Case& c : {Case{"2", 2, false}, Case{"3", 3, true}, Case{"", -1, false}}) {
        CloudHelper::Conflicts conflicts{{"Level", {"1", c.level}}};
        EXPECT_EQ(CloudHelper::getRemoteValue(conflicts, "Level"), c.value);
        EXPECT_EQ(cloud->shouldShowSyncDialog(conflicts), c.dialog) << '"' << c.level << '"';
    }
    EXPECT_EQ(CloudHelper::getRemoteValue({}, "Level"), -1);

    KZProgressBar* local = KZProgressBar::create();
    // The helper finds its bars in the attached view by this property, so the nodes need the exact
    // ids "localXP" and "remoteXP".
    local->setProperty("toolId", engine::String::create("localXP"));
    KZProgressBar* remote = KZProgressBar::create();
    remote->setProperty("toolId", engine::String::create("remoteXP"));
    screen->getView()->addChild(local);
    screen->getView()->addChild(remote);
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(25));
    // The remote percentage is computed from both remote values, experience 70 at level 5, and the
    // mock answers 60 for this pair alone. The local bar takes the model's own percentage, 25.
    ON_CALL(model, getXpOfLevelInPercents(70, 5)).WillByDefault(Return(60));
    KZS::testing::NotificationRecorder recorder{"updateCloudSyncLabels"};
    // Without an "xp" entry the update gives up and posts no labels, which is why a single post is
    // expected after both calls.
    EXPECT_FALSE(cloud->updateSyncDialogProgressBars({{"Level", {"1", "5"}}})) << "no experience";
    EXPECT_TRUE(cloud->updateSyncDialogProgressBars({{"Level", {"1", "5"}}, {"xp", {"3", "70"}}}));
    EXPECT_FLOAT_EQ(local->getPercentage(), 25);
    EXPECT_FLOAT_EQ(remote->getPercentage(), 60);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("remoteLevel"), "5");
}

TEST_F(CloudHelperTest, TheAttachedSceneIsHeldSoItNeverDanglesAndADetachedOneIsNotCalled) {
    // SetUp has already attached the screen, so this count includes the helper's own reference.
    // Attaching again must leave it the same, and detaching must lower it by one.
    const unsigned int before = screen->getReferenceCount();
    cloud->init(screen, nullptr);
    EXPECT_EQ(screen->getReferenceCount(), before) << "attaching again holds it once";
    cloud->detach(screen);
    EXPECT_EQ(screen->getReferenceCount(), before - 1);
    KZS::testing::NotificationRecorder recorder{"withoutCloudButton"};
    cloud->notifyProfileOptionsDialogState();
    EXPECT_TRUE(recorder.posts().empty());
}

}  // namespace
