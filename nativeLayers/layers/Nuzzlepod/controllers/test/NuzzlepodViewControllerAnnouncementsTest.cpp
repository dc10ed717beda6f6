/*
 * Checks how the pet scene offers its version news, reacts to taps on local notifications, chooses
 * between its own rating request and the publisher's popup, and records a finished promotion.
 * Tests show a scene over the mocked model, call its handlers or post notifications, and read the
 * outcome from recorded posts, stored user data and the popup manager. The news depends on
 * comparing the app version with the stored announcementSeen value, so tests set these before
 * showing the scene or asking it for announcements. Version and popup manager are shared by the
 * whole process, and the fixture puts them back after each test.
 */
#include <string>
#include <vector>

#include "app/bridges/PopupsMgr.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/PetSceneTopicSupport.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using scenetopics::nodeWith;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Forming the member pointer through the derived class satisfies the access rule for protected
// members. It can then be applied to any TestEdition, so no SceneRateUs object is ever created and
// no cast is needed.
struct SceneRateUs : TestEdition {
    static RateUsHelper& of(TestEdition* scene) { return scene->*(&SceneRateUs::m_rateUsHelper); }
};

class NuzzlepodViewControllerAnnouncementsTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        // Taken before a test body can change the version, so that TearDown can restore it.
        m_version = KZS::AppLauncher::getAppVersion();
        qxServices::PopupsMgr::instance()->reset();
        // With the level requirement met by default, the version comparison decides whether there
        // is news.
        ON_CALL(model, gotAnnouncmentRequiredLevel()).WillByDefault(Return(true));
    }
    void TearDown() override {
        KZS::AppLauncher::setAppVersion(m_version);
        qxServices::PopupsMgr::instance()->reset();
        scenetopics::forgetMiniGames();
        PetSceneTest::TearDown();
    }

    // Empty when nothing is stored. A first run stores the version with the prefix "fip-", and
    // reading all the news stores the bare version.
    static std::string seen() { return KZS::UserDataService::instance()->get("announcementSeen"); }

    // The announcements dialog with one item per id, not yet on screen.
    static KZSubLayer* announcementsDialog(const std::vector<std::string>& ids) {
        KZSubLayer* dialog = KZSubLayer::create();
        dialog->setProperty("name", engine::String::create("announcements"));
        for (const std::string& id : ids) nodeWith(dialog, "announcementId", id);
        return dialog;
    }

    std::string m_version;
};

// Follows one update through its stages: nothing new, button shown, one of two items read, both
// read. The stored version may change only at the last stage.
TEST_F(NuzzlepodViewControllerAnnouncementsTest, AnUpdateShowsItsNewsUntilEveryItemIsRead) {
    KZS::AppLauncher::setAppVersion("2.0");
    KZS::UserDataService::instance()->put("announcementSeen", "fip-2.0");  // installed at 2.0
    TestEdition* scene = showScene();
    EXPECT_FALSE(scene->wereAnnouncementsShown()) << "the version installed has nothing new";

    KZS::AppLauncher::setAppVersion("2.1");
    // A new scene is shown after the version change, because the news is looked for while a scene
    // is being shown.
    scene = showScene();
    ASSERT_TRUE(scene->wereAnnouncementsShown());
    Recorder shown{"Announcements.show", "Announcements.showNoLabel", "logAnalyticsEvent",
                   "Announcement.done", "Announcements.hide"};
    scene->updateAnnouncements(0);
    EXPECT_EQ(shown.count("Announcements.show"), 1u);
    ASSERT_EQ(shown.count("logAnalyticsEvent"), 1u);
    // Index 1 means that the button is shown first and its appearance logged second.
    EXPECT_EQ(shown.posts()[1].value("eventName"), "Announcements_Button_Appeared");

    KZSubLayer* dialog = announcementsDialog({"news1", "news2"});
    // Marked before the dialog is on screen, so the loaded handler finds one item read and one
    // unread.
    scene->markAnnouncementDone(dialog->getChildren()[0]);
    // Drops what the marking itself posted, so the count of 1 below comes from the loaded handler
    // alone.
    shown.clear();
    scene->getOutlet("_dialogs")->addChild(dialog);  // the dialog's loaded handler
    EXPECT_EQ(shown.count("Announcement.done"), 1u) << "the read one is marked";
    EXPECT_EQ(shown.count("Announcements.hide"), 0u);
    EXPECT_TRUE(scene->wereAnnouncementsShown());
    EXPECT_EQ(seen(), "fip-2.0");

    scene->markAnnouncementDone(dialog->getChildren()[1]);
    // With news1 and news2 both read, this call hides the button and moves the stored value from
    // "fip-2.0" to "2.1". With one item unread, the loaded handler left both alone.
    scene->markAnnouncementsDone();
    EXPECT_EQ(shown.count("Announcements.hide"), 1u);
    EXPECT_FALSE(scene->wereAnnouncementsShown());
    EXPECT_EQ(seen(), "2.1");
    // Each item's read state is kept in the cloud data under "Announcements." followed by its id.
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("Announcements.news2"), "true");
    EXPECT_FALSE(scene->showAnnouncements());
}

TEST_F(NuzzlepodViewControllerAnnouncementsTest,
       AFirstRunRecordsItsVersionOnlyOutsideDebugModeAndShowsNothing) {
    KZS::AppLauncher::setAppVersion("2.0");
    TestEdition* scene = showScene();
    // The debug pass comes first and must leave the value empty. The second pass then stores
    // "fip-2.0" from the same starting point.
    for (bool debug : {true, false}) {
        debugMode(debug);
        // Showing the scene or the previous pass may already have stored a version, and only a
        // missing value counts as a first run.
        KZS::UserDataService::instance()->remove("announcementSeen");
        EXPECT_FALSE(scene->showAnnouncements()) << debug;
        EXPECT_EQ(seen(), debug ? "" : "fip-2.0") << debug;
    }
}

TEST_F(NuzzlepodViewControllerAnnouncementsTest, LockedRoomsAreMarkedInTheAnnouncements) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(0));
    TestEdition* scene = showScene();
    Recorder locked{"Announcements.gardenLocked", "Announcements.kitchenLocked"};
    scene->announcementsLayerLoaded(nullptr);
    EXPECT_EQ(locked.count("Announcements.gardenLocked"), 1u) << "every room needs level 1";
    EXPECT_EQ(locked.count("Announcements.kitchenLocked"), 1u);
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(1));
    locked.clear();
    // The level is read again on each load, so the same scene stops marking rooms as soon as the
    // model answers 1.
    scene->announcementsLayerLoaded(nullptr);
    EXPECT_TRUE(locked.posts().empty());
}

// Logging and moving are separate: each tap is logged with the room name as received, but the move
// happens only for a known room while no mini game runs.
TEST_F(NuzzlepodViewControllerAnnouncementsTest,
       ANotificationTapOpensItsRoomUnlessAGameRunsOrTheRoomIsUnknown) {
    TestEdition* scene = showScene();
    Recorder logged{"logAnalyticsEvent"};
    auto tap = [](const std::string& room) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(room, "extraParams");
        scenetopics::post("localNotification", payload);
    };
    tap("garden");
    ASSERT_EQ(scene->moves.size(), 1u);
    EXPECT_EQ(scene->moves[0], (TestEdition::Move{"garden", false, true, false}));
    EXPECT_EQ(logged.posts().back().value("Location_Name"), "garden");

    // The name is passed on unchanged to the log, while the number of moves stays at 1.
    tap("../../cellar");
    EXPECT_EQ(scene->moves.size(), 1u) << "a room the scene does not have is not opened";
    EXPECT_EQ(logged.posts().back().value("Location_Name"), "../../cellar");

    scenetopics::startMiniGame(scene);
    steps(1);
    tap("kitchen");
    EXPECT_EQ(scene->moves.size(), 1u);
    int taps = 0;
    // Each comparison adds 0 or 1, so other events in the recorder do not disturb the count.
    for (const auto& event : logged.posts())
        taps += event.value("eventName") == "Opened_On_Local_Notification";
    EXPECT_EQ(taps, 3) << "every tap is logged";
}

// The place number, the second argument, decides: place 2 may use the scene's own rating request,
// place 3 may not.
TEST_F(NuzzlepodViewControllerAnnouncementsTest, TheScenesOwnPlacesAskForARatingBeforeThePublishersPopup) {
    ON_CALL(model, rateUsPlayTimeDelayExpired()).WillByDefault(Return(true));
    ON_CALL(model, gotRateUsRequiredLevel()).WillByDefault(Return(true));
    TestEdition* scene = showScene();
    // Together with the two stubs above, the finished tutorial and the armed helper make a rating
    // request due.
    scene->setPlaygroundTutorialCompleted();
    scene->armRateUs();
    qxServices::PopupsMgr* popups = qxServices::PopupsMgr::instance();
    Recorder rateUs{"showRateUs", "RateUs.dialog"};
    scene->showMarketingPopup(7, 2);
    // The popup manager was reset in SetUp, so a scene index of 7 could only come from this call.
    EXPECT_NE(popups->sceneIndex(), 7) << "no publisher popup";
    EXPECT_TRUE(rateUs.posts().empty());
    // The request is delayed: nothing is posted at once, and both notifications have arrived after
    // 1.1 seconds.
    wait(1.1);
    EXPECT_EQ(rateUs.count("showRateUs"), 1u);
    EXPECT_EQ(rateUs.count("RateUs.dialog"), 1u);

    // Armed again so that a request would be possible, which leaves the place number as the only
    // reason for the publisher's popup.
    scene->armRateUs();
    scene->showMarketingPopup(7, 3);
    EXPECT_EQ(popups->sceneIndex(), 7) << "a level-up place always goes to the publisher";
}

TEST_F(NuzzlepodViewControllerAnnouncementsTest, OnlyThePushNotificationPromotionIsRecordedAsFinished) {
    TestEdition* scene = showScene();
    scene->promotionLayerUnloaded(nullptr);
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("PushNotificationPromotionFinished"), "");
    scene->showPushNotificationDialog();
    EXPECT_EQ(scene->getPromotionName(), "") << "the dialog's hook names no promotion";
    // Showing the dialog left the name empty, so it is set by hand. Unloading writes the finished
    // mark for this name and does not clear it.
    scene->setPromotionName("PushNotification");
    scene->promotionLayerUnloaded(nullptr);
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("PushNotificationPromotionFinished"), "yes");
    EXPECT_EQ(scene->getPromotionName(), "PushNotification") << "the name stays";
}

TEST_F(NuzzlepodViewControllerAnnouncementsTest, TheRateUsButtonsReachTheHelper) {
    TestEdition* scene = showScene();
    Recorder dialogs{"RateUsLessThan5Stars.dialog"};
    scene->rateUsShowSendMailPressed(nullptr);
    EXPECT_EQ(dialogs.posts().size(), 1u);
    // The counter is shared by the whole process, so it is set back to zero before expecting
    // exactly one opening.
    KZS::AppLauncher::resetOpenStoreAppCount();
    scene->rateUs5StarsPressed(nullptr);
    EXPECT_EQ(KZS::AppLauncher::openStoreAppCount(), 1);
    // A reference to the scene's own helper, so it shows the effect of both presses that follow.
    RateUsHelper& rateUs = SceneRateUs::of(scene);
    scene->dontShowRateUsAgainPressed(nullptr);
    EXPECT_TRUE(rateUs.dontShowRateUsMarked());
    scene->showRateUsAgainPressed(nullptr);
    EXPECT_FALSE(rateUs.dontShowRateUsMarked());
}

}  // namespace
