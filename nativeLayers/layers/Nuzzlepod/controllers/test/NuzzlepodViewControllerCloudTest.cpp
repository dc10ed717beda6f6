/*
 * Checks what the pet scene does with services outside the game: the offer to connect to the
 * social game service, the cloud save and the photo. These services and the stored "gpgsStatus"
 * values are reached through global state, so the fixture sets them before a test and puts them
 * back after it, and the table test also resets them for each row. Tests of the offer call a scene
 * that was merely created, while those that need outlets or running timers put it on show first.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/bridges/AdGeneratorService.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/GalleryService.h"
#include "kzs/services/GameCenter.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::LifeEdition;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

KZS::UserDataCloudAdapter* cloud() { return KZS::UserDataCloudAdapter::instance(); }

// An empty action leaves the property off the button altogether instead of storing an empty
// string.
KZNode* buttonWithAction(const std::string& action) {
    KZNode* button = KZNode::create();
    if (!action.empty()) button->setProperty("action", engine::String::create(action));
    return button;
}

class NuzzlepodViewControllerCloudTest : public scenetest::LifeSceneTest {
protected:
    // Sets up the conditions under which the connect offer may appear: the google store and a
    // network. Version 2.4 is the value that "gpgsStatus" takes once the offer is settled for this
    // version.
    void SetUp() override {
        LifeSceneTest::SetUp();
        KZS::AppLauncher::setAppVersion("2.4");
        KZS::ConfigurationService::instance()->setString("store", "google");
        KZS::S3ServiceWrapper::setNetworkAvailable(true);
        KZS::GameCenter::reset();
        GalleryService::reset();
    }
    // Reloading the configuration drops the store name set by a test. The fixture's own state is
    // put back before the base class tears down.
    void TearDown() override {
        KZS::S3ServiceWrapper::setNetworkAvailable(false);
        KZS::ConfigurationService::instance()->reload();
        KZS::GameCenter::reset();
        GalleryService::reset();
        LifeSceneTest::TearDown();
    }
};

// Social game service

TEST_F(NuzzlepodViewControllerCloudTest, ConnectingFromTheOfferStoresTheVersionBeforeTheLeaderboardOpens) {
    LifeEdition* scene = LifeEdition::create(model);
    scene->gameCenterPressed(buttonWithAction("connect"));
    EXPECT_EQ(cloud()->get("gpgsStatus"), "2.4");
    ASSERT_FALSE(KZS::GameCenter::requests().empty());
    EXPECT_NE(KZS::GameCenter::requests().back().find("Level"), std::string::npos);
    // "gpgsStatus" now equals the app version, and that alone is enough to keep the offer from
    // being posted again.
    Recorder recorder{"showGameCenterConnect.dialog"};
    scene->showGameCenterConnectDialog("");
    EXPECT_TRUE(recorder.posts().empty()) << "not offered again in this version";

    const std::size_t requests = KZS::GameCenter::requests().size();
    scene->gameCenterPressed(buttonWithAction(""));
    EXPECT_EQ(KZS::GameCenter::requests().size(), requests) << "a button without an action opens nothing";
}

TEST_F(NuzzlepodViewControllerCloudTest, TheConnectOfferIsShownOnceWhereItsConditionsHold) {
    // A row changes one condition and then asks for the offer with its trigger. The trigger
    // "gpgs1" offers only when the stored status is also "gpgs1", and moves it on to "gpgs2". The
    // empty trigger needs no such status, but is refused once the status equals the version. A
    // user who is already connected gets no offer, yet has "2.4" stored.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* trigger;
        bool offered;
        const char* status;  // "gpgsStatus" afterwards
    };
    const std::vector<Case> cases = {
        {"a second chance", [] {}, "", true, ""},
        {"the first chance from coins", [] { cloud()->put("gpgsStatus", "gpgs1", false); }, "gpgs1", true,
         "gpgs2"},
        {"coins before the first chance", [] {}, "gpgs1", false, ""},
        {"coins after the first chance", [] { cloud()->put("gpgsStatus", "gpgs2", false); }, "gpgs1", false,
         "gpgs2"},
        {"done for this version", [] { cloud()->put("gpgsStatus", "2.4", false); }, "", false, "2.4"},
        {"already connected", [] { KZS::GameCenter::setUserAuthenticated(true); }, "", false, "2.4"},
        {"another store", [] { KZS::ConfigurationService::instance()->setString("store", "amazon"); }, "",
         false, ""},
        {"no network", [] { KZS::S3ServiceWrapper::setNetworkAvailable(false); }, "", false, ""},
        {"offered before", [] { cloud()->put("gpgsStatusOffered", "offered", false); }, "", false, ""},
        {"before the playground tutorial", [] { NuzzlepodViewController::setPlaygroundTutorialStarted(); },
         "", false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The stored status, the mark of an earlier offer and the service settings survive from
        // row to row, so each one goes back to the state in which an offer is allowed.
        cloud()->put("gpgsStatus", "", false);
        cloud()->put("gpgsStatusOffered", "", false);
        completePlaygroundTutorial();
        KZS::GameCenter::reset();
        KZS::ConfigurationService::instance()->setString("store", "google");
        KZS::S3ServiceWrapper::setNetworkAvailable(true);
        LifeEdition* scene = LifeEdition::create(model);
        // Runs after the scene was created, so the rows also show that the conditions are read
        // when the offer is asked for and not when the scene is built.
        test.make();
        Recorder recorder{"showGameCenterConnect.dialog"};
        scene->showGameCenterConnectDialog(test.trigger);
        EXPECT_EQ(recorder.posts().size(), test.offered ? 1u : 0u);
        // The mark stays set from an earlier offer, so it is true for the row that starts with it
        // even though nothing is posted there.
        EXPECT_EQ(scene->isGpgsOffered(), test.offered || std::string(test.name) == "offered before");
        EXPECT_EQ(cloud()->get("gpgsStatus"), test.status);
    }
}

// The arrival of coins acts like the trigger "gpgs1" in the table above: the status "gpgs1" yields
// one offer and becomes "gpgs2". Creating the scene is enough for it to hear the notification.
TEST_F(NuzzlepodViewControllerCloudTest, CoinsArrivingOfferTheFirstChance) {
    cloud()->put("gpgsStatus", "gpgs1", false);
    LifeEdition::create(model);
    Recorder recorder{"showGameCenterConnect.dialog"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("CoinsInfluenceArived", nullptr);
    EXPECT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(cloud()->get("gpgsStatus"), "gpgs2");
}

// Cloud save

TEST_F(NuzzlepodViewControllerCloudTest, ASyncFromTheCloudStopsTheScenesTimersFirst) {
    LifeEdition* scene = showLifeScene();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The periodic spots timer stands for the scene's timers. It has to be running at the start,
    // or its absence after the sync would prove nothing. Sending local data to the cloud leaves it
    // alone, while taking remote data over the local stops it.
    const auto spots = &NuzzlepodViewController::activateSpotsPeriodic;
    ASSERT_TRUE(scheduler->isScheduled(spots, scene));
    scene->cloudSyncPressed(buttonWithAction("localToRemote"));
    EXPECT_TRUE(scheduler->isScheduled(spots, scene));
    scene->cloudSyncPressed(buttonWithAction("remoteToLocal"));
    EXPECT_FALSE(scheduler->isScheduled(spots, scene));
}

TEST_F(NuzzlepodViewControllerCloudTest,
       TheLevelOccasionOffersTheCloudFromLevelSixAfterThePlaygroundTutorial) {
    LifeEdition* scene = LifeEdition::create(model);
    // Level 5 is one short of the level in the test's name, so the connect dialog is refused. The
    // use dialog called with true is accepted at the same level.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(5));
    EXPECT_FALSE(scene->showCloudConnectDialog(0));
    EXPECT_TRUE(scene->showCloudUseDialog(true, 0)) << "a delayed use dialog is always taken";
}

TEST_F(NuzzlepodViewControllerCloudTest, TheSceneLetsTheCloudHelperGoWhenItLeaves) {
    // The extra reference keeps the scene alive after it is replaced, so its count can still be
    // read. The replacement takes effect on a later frame, hence the two steps.
    LifeEdition* scene = keep(showLifeScene());
    const unsigned int held = scene->getReferenceCount();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    steps(2);
    EXPECT_LT(scene->getReferenceCount(), held);
}

// Photo

TEST_F(NuzzlepodViewControllerCloudTest, APhotoHidesTheInterfaceAndTheBannerUntilItIsDone) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"doTakePhoto", "screenshot.flash", "screenshot.done.kitchen"};
    engine::Node* header = scene->getOutlet("_header");
    engine::Node* camera = scene->getOutlet("_camera");
    // The interface disappears in stages: the header and side panel at once, the camera within 0.5
    // seconds, and the flash has been posted by 0.7.
    scene->takePhotoPressed(camera);
    EXPECT_EQ(recorder.count("doTakePhoto"), 1u);
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(scene->getOutlet("_sidePanel")->isVisible());
    wait(0.5);
    EXPECT_FALSE(camera->isVisible());
    wait(0.2);
    EXPECT_EQ(recorder.count("screenshot.flash"), 1u);
    // The test reports the finished photo itself. The header comes back between 0.9 and 1.1
    // seconds later, and the room's done notification is checked after the saved photo dialog has
    // unloaded.
    scene->takePhotoDidFinish();
    wait(0.9);
    EXPECT_FALSE(header->isVisible());
    wait(0.2);
    EXPECT_TRUE(header->isVisible());
    scene->savedPhotoDialogLayerUnloaded(nullptr);
    EXPECT_EQ(recorder.count("screenshot.done.kitchen"), 1u);
}

TEST_F(NuzzlepodViewControllerCloudTest, APhotoWithoutPermissionLeavesTheInterfaceAndStillEnds) {
    GalleryService::setPermission(false);
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"screenshot.done.kitchen", "dropDownMenuOn"};
    scene->takePhotoPressed(nullptr);
    EXPECT_TRUE(scene->getOutlet("_header")->isVisible());
    EXPECT_EQ(recorder.count("screenshot.done.kitchen"), 1u);
    // Much longer than the 0.5 seconds within which a permitted photo hides the camera, so a
    // delayed hiding would show up here.
    wait(1.5);
    EXPECT_TRUE(scene->getOutlet("_camera")->isVisible());
}

TEST_F(NuzzlepodViewControllerCloudTest, NoPhotoWhileTheRoomChanges) {
    LifeEdition* scene = showLifeScene();
    scene->setLocationChanging(true);
    Recorder recorder{"doTakePhoto"};
    scene->takePhotoPressed(nullptr);
    EXPECT_TRUE(recorder.posts().empty());
}

}  // namespace
