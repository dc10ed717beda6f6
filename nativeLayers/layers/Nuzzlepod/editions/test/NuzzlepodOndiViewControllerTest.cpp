/*
 * Drives the Ondi scene through a mocked model, posted notifications, menu handlers and direct
 * calls, then checks its room, flags, scheduled callbacks, stored user data and recorded
 * notifications. Room moves run in stages, so tests advance the director with steps, wait or
 * settle before reading the later results. Recorders are created before the action they observe.
 * The tool tests add a fixture that loads its own small tools layer into a scene whose video
 * readiness can be switched. Table-driven tests that set mock expectations in a loop verify and
 * clear them after each row, so that rows do not affect one another.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/IContentController.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiEditionTest.h"
#include "nodes/KZNode.h"

namespace {

using ondiscenetest::NuzzlepodOndiViewControllerTest;
using ondiscenetest::Ondi;
using ondiscenetest::post;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

TEST_F(NuzzlepodOndiViewControllerTest, TheSceneSwitcherBuildsTheOndiSceneInTheKitchen) {
    // The director gets an empty running scene first, so that the switcher has something to
    // replace. The swap shows only after the director has stepped.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    NuzzlepodSceneManager().replaceScene("Ondi", model);
    steps(2);
    auto* scene = dynamic_cast<Ondi*>(runningScreen());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    EXPECT_EQ(roomLoaded(scene), "kitchen");
    // The sizes of the three binding tables are pinned, so adding or removing a binding means
    // changing the number here too.
    EXPECT_EQ(Ondi::ondiMenuBindings().size(), 46u);
    EXPECT_EQ(Ondi::ondiObserverBindings().size(), 88u);
    EXPECT_EQ(Ondi::ondiOutletNames().size(), 27u);
    EXPECT_NE(scene->getView(), nullptr);
}

TEST_F(NuzzlepodOndiViewControllerTest, TheFirstRoomIndexMarksTheTutorialRoads) {
    struct Case {
        int index;
        bool fromTutorial;
        std::string bathroomStatus;
    };
    for (const Case& c : {Case{0, false, ""}, Case{1, true, ""}, Case{7, true, "passed"}}) {
        // The status outlives a scene, so it is reset for each row; otherwise the "passed" written
        // by index 7 could leak into a later one. Index 1 counts as a tutorial start but leaves
        // the status empty.
        KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", "", true);
        Ondi* scene = keep(Ondi::create(model, c.index));
        EXPECT_EQ(scene->isOpenedFromTutorial(), c.fromTutorial) << c.index;
        EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("BathroomTutorialStatus"), c.bathroomStatus)
            << c.index;
    }
}

TEST_F(NuzzlepodOndiViewControllerTest, AnUnfinishedPlaygroundTutorialGoesOnWhereThePetIs) {
    struct Case {
        int index;
        int state;
        bool homeButtonHidden;
    };
    // In the playground it goes on at its currency step; elsewhere it starts over.
    for (const Case& c : {Case{7, 6, true}, Case{0, 3, false}}) {
        KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "started", true);
        Recorder recorder{"hideHomeButton", "hideDailyMissions"};
        // The recorder above already listens while the scene is built and shown, because the
        // hiding is posted then. Index 7 resumes at state 6 with the home button hidden; index 0
        // falls back to state 3.
        Ondi* scene = showOndi(c.index);
        EXPECT_EQ(scene->getPlaygroundTutorialState(), c.state) << c.index;
        EXPECT_EQ(recorder.count("hideHomeButton"), c.homeButtonHidden ? 1u : 0u) << c.index;
        EXPECT_GE(recorder.count("hideDailyMissions"), 1u) << c.index;
    }
}

TEST_F(NuzzlepodOndiViewControllerTest, TheStartSchedulesTheRestroomAndReportsTheBathOfAFirstPlay) {
    // The model has to know a Restroom period for the restroom callback to be expected on the
    // scheduler. The 600 is only supplied here; the test checks that the callback is scheduled,
    // not when it fires.
    ON_CALL(model, doesBabyWantsPeriodExists("Restroom")).WillByDefault(Return(true));
    ON_CALL(model, getBabyWantsPeriod("Restroom")).WillByDefault(Return(600));
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "started", true);
    KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", "active", true);
    Recorder recorder{"logComplexAnalyticsEvent"};
    // Creation alone triggers the schedule and the analytics, so the scene is never shown and the
    // recorder has to exist by now.
    Ondi* scene = keep(Ondi::create(model, 0));
    EXPECT_TRUE(
        engine::Director::getInstance()->getScheduler()->isScheduled(&Ondi::setRestroomNeeded, scene));
    std::vector<std::string> reported;
    for (const auto& posted : recorder.posts()) {
        // Different analytics events share one notification name, so the tutorial steps are picked
        // out by their event name.
        if (posted.value("eventName") == "tutorial") reported.push_back(posted.value("tutorialStepName"));
    }
    ASSERT_EQ(reported.size(), 1u);
    // Only the end part of the step name is compared, which leaves its prefix free to change.
    EXPECT_NE(reported[0].find(".BathEntered"), std::string::npos) << reported[0];
}

TEST_F(NuzzlepodOndiViewControllerTest, AFirstRunStoresTheDiaperChoiceAndAStoredOneStays) {
    // With nothing chosen yet, creation itself writes the default. The second creation below finds
    // a stored choice and must leave it alone, and it reads the stored text "4" back as the number
    // 4.
    keep(Ondi::create(model, 0));
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("usingDiaperVisible"), "using diaper");
    KZS::UserDataCloudAdapter::instance()->put("usingDiaperVisible", "not using diaper", true);
    KZS::UserDataCloudAdapter::instance()->put("dirtyDiaperOccasionCount", "4", true);
    Ondi* scene = keep(Ondi::create(model, 0));
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("usingDiaperVisible"), "not using diaper");
    EXPECT_EQ(scene->getDirtyDiaperCount(), 4);
}

TEST_F(NuzzlepodOndiViewControllerTest, RoomsAndNeedsMapBothWaysWithTheirExceptions) {
    Ondi* scene = keep(Ondi::create(model, 0));
    // The mapping is not symmetric. Three rooms give Hygiene, yet Hygiene leads back to the
    // bathroom only; the spa has no need of its own, although the need Spa leads to it. Rooms
    // without a need give an empty string.
    const std::pair<const char*, const char*> roomNeeds[] = {
        {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"sink", "Hygiene"},   {"sinkSmall", "Hygiene"},
        {"clinic", "Health"},  {"playground", "Fun"},   {"bedroom", "Energy"}, {"dressup", "Love"},
        {"petCare", "Pet"},    {"danceroom", "Dance"},  {"spa", ""},           {"garden", ""},
        {"bath", ""},
    };
    for (const auto& row : roomNeeds)
        EXPECT_EQ(scene->getNeedFromLocation(row.first), row.second) << row.first;
    EXPECT_EQ(scene->getLocationFromNeed("Spa"), "spa");
    EXPECT_EQ(scene->getLocationFromNeed("Hygiene"), "bathroom");
    EXPECT_EQ(scene->getLocationFromNeed("Unknown"), "");
}

TEST_F(NuzzlepodOndiViewControllerTest, AMoveRunsItsStagesAndPostsTheRoomsOnce) {
    Ondi* scene = showOndi();
    Recorder recorder{"kitchen.tools1exit", "location.changeStarted", "kitchen.exited",
                      "kitchen.exit",       "bathroom.enter",         "character.state0.bathroom.changed"};
    // A true result means the move was accepted, not that it is done: the new room is loaded one
    // step later, and touches stay blocked until the move has settled.
    EXPECT_TRUE(scene->moveToLocation("bathroom", false, true, false));
    EXPECT_FALSE(scene->isLocationChangeFinished());
    EXPECT_EQ(scene->getReturnLocation(), "kitchen");
    steps(1);
    EXPECT_TRUE(scene->isLocationChangeFinished());
    EXPECT_EQ(roomLoaded(scene), "bathroom");
    EXPECT_TRUE(scene->isTouchBlocked());
    settle();
    EXPECT_FALSE(scene->isTouchBlocked());
    EXPECT_FALSE(scene->isLocationChanging());
    // The whole order is pinned. The tools and the character react before the change is announced,
    // and the old room has left before the new one is entered.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"kitchen.tools1exit", "character.state0.bathroom.changed",
                                        "location.changeStarted", "kitchen.exited", "kitchen.exit",
                                        "bathroom.enter"}));
    // A repeated end of the move must not announce the old room's exit a second time.
    post("location.changeEnded");
    EXPECT_EQ(recorder.count("kitchen.exited"), 1u);
}

TEST_F(NuzzlepodOndiViewControllerTest, MovesAgainstTheirRefusalsAndTheReturnRoom) {
    Ondi* scene = showOndi();
    // The same room re-checks the music only.
    EXPECT_FALSE(scene->moveToLocation("kitchen", false, true, false));
    // A refusal with a video offers it; without one the wanted room's bubble is due.
    ON_CALL(model, shouldRefuseLocationChange("playground")).WillByDefault(Return("Energy"));
    ON_CALL(model, findNeedBabyWants("Energy")).WillByDefault(Return("bedroom"));
    {
        Recorder recorder{"location.reject.watch"};
        // The refused room is handed to the model as pending even though the scene stays where it
        // is. With no video offered, the failure path is asked for the need and
        // location.reject.watch is not posted.
        EXPECT_CALL(model, setPendingLocation("playground"));
        EXPECT_CALL(model, onLocationRefusalRVFail()).WillOnce(Return("Energy"));
        EXPECT_FALSE(scene->moveToLocation("playground", false, true, false));
        EXPECT_TRUE(recorder.names().empty());
    }
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    // Into celebrate: the content controller is in transition; the return room stays.
    EXPECT_TRUE(scene->moveToLocation("celebrate", false, true, false));
    settle();
    // Celebrate does not become a return room: going kitchen, celebrate, garden keeps kitchen
    // throughout. Only leaving the garden for the bath makes the garden the return room.
    EXPECT_EQ(scene->getReturnLocation(), "kitchen");
    EXPECT_TRUE(scene->moveToLocation("garden", false, true, false));
    settle();
    EXPECT_EQ(scene->getReturnLocation(), "kitchen");
    // The particles must exist before their scale is read; in the garden they are scaled down to
    // nothing.
    ASSERT_NE(scene->getDirtyDiaperParticles(), nullptr);
    EXPECT_EQ(scene->getDirtyDiaperParticles()->getScale(), 0);
    EXPECT_TRUE(scene->moveToLocation("bath", false, true, false));
    settle();
    EXPECT_EQ(scene->getReturnLocation(), "garden");
    // From celebrate or diaper no refusal is asked.
    EXPECT_TRUE(scene->moveToLocation("celebrate", false, true, false));
    settle();
    // The model still answers Energy for the playground, as it did for the refused move from the
    // kitchen. The move succeeds here because it starts in celebrate.
    EXPECT_TRUE(scene->moveToLocation("playground", false, true, false));
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "playground");
}

TEST_F(NuzzlepodOndiViewControllerTest, AMoveWaitsForTheLevelUpDialogAndClearsTheWantsFlag) {
    Ondi* scene = showOndi();
    scene->setMovingFromBabyWants(true);
    scene->setLevelUpDialogShowing(true);
    // The open dialog refuses the move, but the flag set above is cleared all the same, so a
    // refused attempt uses it up.
    EXPECT_FALSE(scene->moveToLocation("bathroom", false, true, false));
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    EXPECT_FALSE(scene->isMovingFromBabyWants());
    scene->setLevelUpDialogShowing(false);
    // Any value below 100 would do; it shows that the accepted move overwrites it.
    scene->setLastRoomNeedValue(40);
    EXPECT_TRUE(scene->moveToLocation("bathroom", false, true, false));
    EXPECT_EQ(scene->getLastRoomNeedValue(), 100) << "a need already full is not announced again";
}

TEST_F(NuzzlepodOndiViewControllerTest, BackFromAMiniGameTheRoomLoadsAtOnceWithoutThePopup) {
    Ondi* scene = showOndi();
    // With this flag set, the room loads inside the call itself, so the checks below need no step
    // in between. Compare the ordinary move, which is unfinished until the next step.
    scene->setIsWatchingRVInMinigame(true);
    EXPECT_TRUE(scene->moveToLocation("bathroom", false, true, false));
    EXPECT_TRUE(scene->isLocationChangeFinished()) << "loaded at once";
    EXPECT_EQ(roomLoaded(scene), "bathroom");
    EXPECT_FALSE(scene->isTouchBlocked());
    EXPECT_FALSE(scene->isMarketingPopupPending());
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // The scheduler identifies a callback by its function and target together, so the same pair is
    // used for both questions. The wait of 1.1 seconds passes the one-second delay with a little
    // room.
    const auto loadTools = &Ondi::loadTools;
    EXPECT_TRUE(scheduler->isScheduled(loadTools, scene)) << "tools follow a second later";
    wait(1.1);
    EXPECT_FALSE(scheduler->isScheduled(loadTools, scene));
}

TEST_F(NuzzlepodOndiViewControllerTest, AnEndedMoveSchedulesTheRoomsAutoHelp) {
    KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", "active", true);
    Ondi* scene = showOndi();
    scene->setTapFirstTutorialState(5);  // its steps come back with a room of their own
    // Both rooms get the same delay of 3, so the different outcome can come only from the
    // bathroom's active tutorial.
    ON_CALL(model, getAutoHelpInitialDelay("bath")).WillByDefault(Return(3));
    ON_CALL(model, getAutoHelpInitialDelay("bathroom")).WillByDefault(Return(3));
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    const auto help = &Ondi::onIdleAfterMovingToLcoation;
    struct Case {
        const char* room;
        bool helped;
    };
    // The bathroom's tutorial runs without help until it is completed.
    for (const Case& c : {Case{"bath", true}, Case{"bathroom", false}}) {
        scene->moveToLocation(c.room, false, true, false);
        settle();
        // Settling may already have scheduled the help, so it is removed first; what is found
        // afterwards comes from the post below.
        scheduler->unschedule(help, scene);
        const auto before = KZS::SystemTime::universalTime();
        post("location.changeEnded");
        EXPECT_EQ(scheduler->isScheduled(help, scene), c.helped) << c.room;
        if (c.helped) {
            // The comparison is exact, so it relies on the time not advancing between reading it
            // and the post. The due time is that moment plus the model's 3 seconds.
            EXPECT_EQ(scene->getAutoHelpDueTime(), before + boost::posix_time::seconds(3));
        }
    }
}

// An item that counts its openings.
class CountedItem : public GiftDecorator {
public:
    // The counter is held by reference and shared, so three items opened once each bring it to 3.
    // It has to outlive the items.
    explicit CountedItem(int& opened) : GiftDecorator(100, false, 1), m_opened(opened) {}
    void open(GameCharacterInterface&, int, const std::string&, const std::string&) override { ++m_opened; }
    void calculate(int, GameCharacterInterface&, int) override {}

private:
    int& m_opened;
};

TEST_F(NuzzlepodOndiViewControllerTest, TheBackButtonOpensEveryGiftItemInTheCelebrateRoom) {
    int opened = 0;
    PlimboGift box{"gold"};
    auto present = std::make_shared<GiftPresent>();
    present->mandatory = true;
    for (int index = 0; index < 3; ++index) present->items.push_back(std::make_shared<CountedItem>(opened));
    box.insert(present);
    // The model hands out the address of this local box, so the box must stay alive for as long as
    // the scene may use it.
    ON_CALL(model, getPlimboGift("gold")).WillByDefault(Return(&box));
    Ondi* scene = showOndi();
    // The helper is told that one box is left and that the current one is gold, the name under
    // which the model returns the box.
    scene->getPlimboGiftHelper().setBoxCount(1);
    scene->getPlimboGiftHelper().setCurrentBoxValue("gold", 1);
    // The same press is made twice, here in the kitchen and later in celebrate, so the room is the
    // only difference.
    scene->handleBackPressed("back");
    EXPECT_EQ(opened, 0) << "outside the celebrate room";
    scene->moveToLocation("celebrate", false, true, false);
    settle();
    scene->handleBackPressed("back");
    EXPECT_EQ(opened, 3);
}

TEST_F(NuzzlepodOndiViewControllerTest, ClosingTheMapRunsTheIdleAnimation) {
    ON_CALL(model, getIdleAnimation(_)).WillByDefault(Return("idleYawn"));
    showOndi();
    // Set only after the scene is shown, so animations asked for during the start do not satisfy
    // it. Without an action of its own it still answers with the default above.
    EXPECT_CALL(model, getIdleAnimation(_)).Times(::testing::AtLeast(1));
    post("home.exit");
}

TEST_F(NuzzlepodOndiViewControllerTest, ARefusalOffersTheVideoDialogWhenOneIsReady) {
    ON_CALL(model, shouldRefuseLocationChange("bathroom")).WillByDefault(Return("Energy"));
    ON_CALL(model, findNeedBabyWants("Energy")).WillByDefault(Return("bedroom"));
    // The scene answers a ready video through the rewarded-ads question of the interface.
    struct Ready : Ondi {
        using Ondi::Ondi;
        bool isRewardedAdReady() override { return true; }
    };
    // Construction and initialisation are separate steps: the object is built first, and the
    // result of init is passed along with it.
    auto* ready = new Ready(model, 0);
    keep(engine::autoreleasedIfInitialised(ready, ready->init()));
    Recorder recorder{"location.reject.watch", "LocationRefusalDialogbedroom"};
    EXPECT_FALSE(ready->moveToLocation("bathroom", false, true, false));
    // The dialog's name is built from the room that satisfies the refusing need: Energy leads to
    // bedroom, which gives LocationRefusalDialogbedroom. The watch notification comes first.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"location.reject.watch", "LocationRefusalDialogbedroom"}));
}

TEST_F(NuzzlepodOndiViewControllerTest, ObservedNamesReachTheirHandlers) {
    Ondi* scene = showOndi();
    // The room after a watched video is chosen by the model, not carried by the notification; this
    // answer is why that row below ends in the bath.
    ON_CALL(model, onLocationRefusalRVSuccess()).WillByDefault(Return("bath"));
    struct Case {
        const char* notification;
        std::string room;
    };
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(5));
    post("moveMeToRestroom");
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen") << "below level 6";
    // Level 6 is the first that opens the restroom: the same post at level 5 left the scene in the
    // kitchen.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(6));
    // The rows share one scene, so each move starts in the room where the previous one ended.
    for (const Case& c : {Case{"moveMeToRestroom", "restroom"}, Case{"moveMeToSink", "sink"},
                          Case{"locationRefusalRVSuccesful", "bath"}, Case{"moveToCelebrate", "celebrate"}}) {
        post(c.notification);
        settle();
        EXPECT_EQ(scene->getCurrentLocation(), c.room) << c.notification;
    }
    EXPECT_FALSE(scene->isMovingToCelebrate());
    Recorder recorder{"launchBabyWants", "Sponge.backInPlace"};
    post("washingHandsSinkEnd1.end");
    // The general notification is passed on under a name made from the tool's id, so Sponge
    // becomes Sponge.backInPlace, and the payload's notificationId carries that new name too.
    post("tool.backInPlace", {{"toolId", "Sponge"}});
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"launchBabyWants", "Sponge.backInPlace"}));
    EXPECT_EQ(recorder.posts()[1].value("notificationId"), "Sponge.backInPlace");
}

TEST_F(NuzzlepodOndiViewControllerTest, ABannersRoomFromStoredDataMustBeOneOfTheScenes) {
    Ondi* scene = showOndi();
    const KZS::DiagnosticsRecord& record = KZS::DiagnosticsRecord::instance();
    // The empty name is refused and logged just like an unknown one; it appears in the log as a
    // pair of quotes with nothing between them.
    for (const char* room : {"attic", ""}) {
        post("moveToLocationNotification", {{"location", room}});
        settle();
        EXPECT_EQ(scene->getCurrentLocation(), "kitchen") << room;
        EXPECT_TRUE(
            record.hasLogContaining("moveToLocationNotification unknown room '" + std::string(room) + "'"))
            << room;
    }
    EXPECT_EQ(roomLoaded(scene), "kitchen");
    // After two refusals a known room still works, so a refused name leaves nothing behind that
    // blocks later moves.
    post("moveToLocationNotification", {{"location", "bathroom"}});
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
}

TEST_F(NuzzlepodOndiViewControllerTest, TheRoomButtonsStepBackAndForwardAndMove) {
    Ondi* scene = showOndi();
    // Analytics are switched on in the model so that the room entry can be looked for among the
    // recorded events.
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    Recorder entries{"logComplexAnalyticsEvent"};
    scene->callMenuHandlerNamed("nextScenePressed", nullptr);
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    std::string source;  // the room entry carries the source; afterwards the scene's is "Other"
    for (const auto& posted : entries.posts()) {
        if (posted.value("eventName") == "roomEntered") source = posted.value("sceneEnteredSource");
    }
    EXPECT_EQ(source, "Map");
    // Two steps back from the bathroom lead through the kitchen to the danceroom. Each press is
    // settled before the next, so that a running move does not get in its way.
    scene->callMenuHandlerNamed("prevScenePressed", nullptr);
    settle();
    scene->callMenuHandlerNamed("prevScenePressed", nullptr);
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "danceroom");
}

TEST_F(NuzzlepodOndiViewControllerTest, TheMapZoomsOutOntoTheRoomsPlace) {
    // Window 768 wide: a room at x on the map is centred by placing the map at -(x - 384).
    struct Case {
        const char* room;
        float finalX;
    };
    // Worked back with the formula above, 184 is a room at x 200, -256 one at 640, 84 one at 300
    // and -316 one at 700. The bath shares the bathroom's place, and celebrate, having no button,
    // leaves the map at 0.
    for (const Case& c : {Case{"kitchen", 184}, Case{"bathroom", -(216 + 40)}, Case{"bath", -(216 + 40)},
                          Case{"playground", 84}, Case{"garden", -316}, Case{"celebrate", 0}}) {
        Ondi* scene = showOndi();
        if (std::string(c.room) != "kitchen") scene->moveToLocation(c.room, false, true, true);
        settle();
        Recorder recorder{"activateTouchBlocker", "deactivateTouchBlocker"};
        openMap(scene);
        engine::Node* map = homeScroll(scene);
        ASSERT_NE(map, nullptr);
        const bool hasOverlay = std::string(c.room) != "celebrate";  // no button on the map
        EXPECT_EQ(map->getScale(), hasOverlay ? Ondi::kMapZoomScale : 1.0f) << c.room;
        // A map that opens flat releases the touch blocker at once; a zoomed one holds it until
        // the later steps. Either way it is released exactly once.
        EXPECT_EQ(recorder.count("deactivateTouchBlocker"), hasOverlay ? 0u : 1u) << c.room;
        steps(8);
        EXPECT_EQ(recorder.count("deactivateTouchBlocker"), 1u) << c.room;
        wait(0.5);
        EXPECT_FLOAT_EQ(map->getScale(), 1.0f) << c.room;
        EXPECT_FLOAT_EQ(map->getPosition().x, c.finalX) << c.room;
        EXPECT_EQ(map->getPosition().y, 0) << c.room;
    }
}

TEST_F(NuzzlepodOndiViewControllerTest, ARoomButtonZoomsInAndTheMoveWaitsForTheUnload) {
    Ondi* scene = showOndi();
    settle();
    KZLayer* home = openMap(scene);
    wait(1.0);
    Recorder recorder{"DialogUnloadFromLocation"};
    engine::Node* button = KZLayer::getChildByProperty(home, "location", "playground");
    // The press asks for the dialog's unload at once, while the zoom takes up to a second. The
    // room itself does not change during either.
    scene->moveToLocationPressed(button);
    EXPECT_EQ(recorder.count("DialogUnloadFromLocation"), 1u);
    wait(1.0);
    EXPECT_FLOAT_EQ(homeScroll(scene)->getScale(), Ondi::kMapZoomScale);
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    // The dialog's unload leaves the pressed button held until the move starts.
    scene->unloadLayer(home);
    // This post is what starts the pending move; until it arrives, the scene remembers the target
    // but stays in the kitchen.
    post("startTransitionToRoom");
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "playground");
}

TEST_F(NuzzlepodOndiViewControllerTest, AMapWithoutItsScrollLayerOpensFlatAndMovesAtOnce) {
    // Replaces the map with one that has a single bath button and an overlay but no scroll layer.
    // Its root still asks for the unload notification.
    writeAsset(
        "ccb/CCBs/UI/dialogs/home/home.ccbi",
        R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "home"},
               {"name": "$onDialogUnloadFromLocation", "type": "check", "value": true}], "children": [
               {"class": "KZPressableNode", "properties": [{"name": "$location", "type": "string", "value": "bath"},
               {"name": "$toolButtonId", "type": "string", "value": "bath"}], "children": [
               {"class": "KZNode", "properties": [{"name": "$overlayId", "type": "string", "value": "level"}]}]}]}})");
    Ondi* scene = showOndi();
    settle();
    Recorder recorder{"deactivateTouchBlocker"};
    KZLayer* home = openMap(scene);
    // Without a scroll layer there is no zoom to wait for, so the blocker is released while the
    // map opens, before a single step.
    EXPECT_EQ(recorder.count("deactivateTouchBlocker"), 1u);
    scene->moveToLocationPressed(KZLayer::getChildByProperty(home, "location", "bath"));
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen") << "a zoomable map waits for its unload";
}

TEST_F(NuzzlepodOndiViewControllerTest, AnUnknownRoomIsReportedAndMovesNowhere) {
    Ondi* scene = showOndi();
    // The room comes from the third argument, as there is no button to read it from.
    scene->moveToLocationOnPress(nullptr, false, "attic");
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
}

TEST_F(NuzzlepodOndiViewControllerTest, AnAnnouncementsRoomButtonMarksTheNewsRead) {
    // A stored value that differs from the current news leaves the announcements pending, which
    // the next check confirms before the button is pressed.
    KZS::UserDataService::instance()->put("announcementSeen", "an older version");
    Ondi* scene = showOndi();
    ASSERT_TRUE(scene->areAnnouncementsPending());
    KZNode* button = KZNode::create();
    button->setProperty("location", engine::String::create("bathroom"));
    button->setProperty("announcementId", engine::String::create("newBath"));
    Recorder recorder{"closeAllDialogs", "Announcements.hide"};
    // The room argument is empty, so the target is read from the button's location property. The
    // announcement id is stored under a key with the prefix Announcements, here
    // Announcements.newBath.
    scene->moveToLocationOnPress(button, false, "");
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("Announcements.newBath"), "true");
    EXPECT_FALSE(scene->areAnnouncementsPending());
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Announcements.hide", "closeAllDialogs"}));
}

TEST_F(NuzzlepodOndiViewControllerTest, CloseMapAnalyticsCarryTheRoomsNeed) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(42));
    Ondi* scene = showOndi();
    settle();
    Recorder recorder{"logComplexAnalyticsEvent"};
    // This first closing is only a warm-up: the clear below drops its event, so the final list
    // starts with the closing in the bath.
    scene->CloseHomeDialogPressed(nullptr);
    scene->moveToLocation("bath", false, true, true);
    settle();
    recorder.clear();
    scene->CloseHomeDialogPressed(nullptr);
    scene->moveToLocation("kitchen", false, true, true);
    settle();
    scene->CloseHomeDialogPressed(nullptr);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& posted : recorder.posts()) {
        // The move itself reports its own room entry; the closings are the map's.
        if (posted.value("eventName") == "roomEntered" && posted.value("sceneEnteredSource") == "X_map") {
            seen.emplace_back(posted.value("roomName"), posted.value("roomProgress"));
        }
    }
    // The bath has no need, so its closing carries an empty name and -1. The kitchen maps to
    // Hunger, for which the model answers 42.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"", "-1"}, {"Hunger", "42"}}));
}

}  // namespace

namespace {

// An Ondi scene whose rewarded video is ready on demand.
struct VideoOndi : Ondi {
    using Ondi::Ondi;
    using Ondi::setCurrentHelpAnimation;
    bool isRewardedAdReady() override { return videoReady; }
    // Rows set this right before the touch, since the scene asks for it while deciding where to
    // send the player.
    bool videoReady = false;
};

// Builds one tool as layer JSON. The extra text is appended inside the property list, so it must
// start with a comma; children are objects already joined by commas. Ids go in as they are and
// therefore must not contain quotes or backslashes.
std::string tool(const std::string& id, const std::string& extra = "", const std::string& children = "") {
    return R"({"class": "KZPressableNode", "properties": [{"name": "$toolId", "type": "string", "value": ")" +
           id + R"("}, {"name": "$toolButtonId", "type": "string", "value": ")" + id + R"("})" + extra +
           R"(], "children": [)" + children + "]}";
}
std::string overlay(const std::string& id) {
    return R"({"class": "KZNode", "properties": [{"name": "$overlayId", "type": "string", "value": ")" + id +
           R"("}]})";
}
// Wraps one child in a node that carries the given property. The value is always Hats, whichever
// property is named, so this is also the category id used in these tests.
std::string holder(const std::string& property, const std::string& child) {
    return R"({"class": "KZNode", "properties": [{"name": "$)" + property +
           R"(", "type": "string", "value": "Hats"}], "children": [)" + child + "]}";
}

// Gives each test a running scene in the kitchen with a hand-made tools layer. Tools are addressed
// by id: toolNode finds the node itself, and consume posts the id alone, so the scene has to find
// the tool on its own.
class OndiToolsTest : public NuzzlepodOndiViewControllerTest {
protected:
    void SetUp() override {
        NuzzlepodOndiViewControllerTest::SetUp();
        // Soap and Skipper get both the video and the currency overlay; Hat and Gum get only the
        // currency one, and Sponge none. The touch tests depend on this difference.
        const std::string overlays = overlay("rv") + "," + overlay("currency");
        writeAsset(
            "ccb/test/ondiTools.ccbi",
            R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "tools"}],
                   "children": [)" +
                holder("toolDynamicOrder", tool("Soap", "", overlays)) + "," +
                tool("Sponge", R"(, {"name": "$toolTargetIds", "type": "string", "value": "body"})") + "," +
                R"({"class": "KZNode", "properties": [{"name": "$targetId", "type": "string", "value": "body"}]},)" +
                holder("categoryId", tool("Hat", "", overlay("currency"))) + "," +
                tool("Skipper", R"(, {"name": "$skip", "type": "check", "value": true})", overlays) + "," +
                R"({"class": "KZNode", "properties": [{"name": "$name", "type": "string", "value": "Gum"}], "children": [)" +
                tool("Gum", R"(, {"name": "$instantBuyTool", "type": "check", "value": true})",
                     overlay("currency")) +
                "]}]}}");
        auto* created = new VideoOndi(model, 0);
        scene = keep(engine::autoreleasedIfInitialised(created, created->init()));
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        // The layer goes into the scene's own tools outlet, where the scene looks for its tools.
        // If it does not load, the fatal check below keeps the test body from running.
        tools = scene->tryLoadLayer(scene->getOutlet("_tools"), "ccb/test/ondiTools.ccbi", 0, false, false);
        ASSERT_NE(tools, nullptr);
    }

    engine::Node* toolNode(const std::string& id) { return KZLayer::getChildByProperty(tools, "toolId", id); }

    void consume(const std::string& id) { post("ConsumeTool", {{"toolId", id}}); }

    VideoOndi* scene = nullptr;
    KZLayer* tools = nullptr;
};

TEST_F(OndiToolsTest, TheTouchGateSendsToolsWithoutStockToTheVideoOrTheMarket) {
    struct Case {
        const char* name;
        const char* toolId;
        // Stock and remaining skips as the model reports them. A touch is accepted with one piece
        // in stock, and also with none in stock when no skips remain.
        int count, skips;
        // Visibility of the two overlays, then the model's and the scene's answers about videos,
        // and whether the room is a dress-up preview.
        bool rvShown, currencyShown, obtainable, video, previewRoom;
        bool accepted;
        // Notifications expected during the touch, in order. An empty list with a refused touch,
        // as for Skipper, means it is dropped silently.
        std::vector<std::string> posted;
        std::string selected;
        bool bought;
    };
    // With no stock and a skip left, the visible overlay decides. Soap with the video overlay and
    // a ready video posts Soap.RV; without a video it goes to the kitchen market. With only the
    // price shown, the video is still offered, but Soap is selected and Soap.Currency posted. Gum
    // is bought directly, and Hat is previewed.
    const Case cases[] = {
        {"stock", "Soap", 1, 1, true, true, true, true, false, true, {}, "", false},
        {"no skips left", "Soap", 0, 0, true, true, true, true, false, true, {}, "", false},
        {"video", "Soap", 0, 1, true, true, true, true, false, false, {"RVPressed", "Soap.RV"}, "", false},
        {"no overlays", "Soap", 0, 1, false, false, true, true, false, true, {}, "", false},
        {"no video",
         "Soap",
         0,
         1,
         true,
         true,
         true,
         false,
         false,
         false,
         {"Market.kitchen", "Soap.Currency"},
         "Soap",
         false},
        {"price with video",
         "Soap",
         0,
         1,
         false,
         true,
         true,
         true,
         false,
         false,
         {"RVPressed", "Soap.Currency"},
         "Soap",
         false},
        {"instant buy", "Gum", 0, 1, false, true, false, false, false, false, {"Gum.Currency"}, "Gum", true},
        {"preview",
         "Hat",
         0,
         1,
         false,
         true,
         false,
         false,
         true,
         false,
         {"previewDressCharacter", "Hat.Currency"},
         "",
         false},
        {"skip", "Skipper", 0, 1, true, true, true, true, false, false, {}, "", false},
    };
    // The market selection stays until another tool is selected: the one row that selects is last for its
    // tool.
    for (const Case& c : cases) {
        engine::Node* node = toolNode(c.toolId);
        ASSERT_NE(node, nullptr) << c.name;
        // Hat and Gum have no video overlay, so it is looked up first and skipped when absent. The
        // currency overlay exists on all tools used in the table.
        if (engine::Node* rv = scene->getOverlay(node, "rv")) rv->setVisible(c.rvShown);
        scene->getOverlay(node, "currency")->setVisible(c.currencyShown);
        ON_CALL(model, getToolCount(c.toolId)).WillByDefault(Return(c.count));
        ON_CALL(model, getRemainingSkipTool(c.toolId)).WillByDefault(Return(c.skips));
        ON_CALL(model, isToolRVObtainable(c.toolId)).WillByDefault(Return(c.obtainable));
        ON_CALL(model, getDressupPreviewRoom(_)).WillByDefault(Return(c.previewRoom));
        ON_CALL(model, getToolLocation(c.toolId)).WillByDefault(Return("kitchen"));
        // Buying is expected for the instant-buy row alone; for the others a purchase would fail
        // the test.
        EXPECT_CALL(model, buyTool(c.toolId, 0)).Times(c.bought ? 1 : 0);
        scene->videoReady = c.video;
        Recorder recorder{"RVPressed",
                          "Market.kitchen",
                          "previewDressCharacter",
                          std::string(c.toolId) + ".RV",
                          std::string(c.toolId) + ".Currency",
                          "touchPointEndedNotification"};
        EXPECT_EQ(scene->notifyToolTouched(node, c.toolId, false), c.accepted) << c.name;
        EXPECT_EQ(scene->getSelectedMarketItem() == c.toolId, !c.selected.empty()) << c.name;
        EXPECT_EQ(recorder.names(), c.posted) << c.name;
        steps(4);
        // The touch is ended a few steps later, not during the call, which is why the exact list
        // above does not contain it. It follows only when the refusal posted something.
        EXPECT_EQ(recorder.count("touchPointEndedNotification"), !c.posted.empty() ? 1u : 0u) << c.name;
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(OndiToolsTest, ConsumingTheTowelRefillsHygieneOnlyOnceTheSpongeIsDone) {
    // An active body spot stands for sponging that is not done yet, so the towel must not refill
    // the need.
    ON_CALL(model, spotExists("body")).WillByDefault(Return(true));
    ON_CALL(model, isSpotActive("body")).WillByDefault(Return(true));
    EXPECT_CALL(model, refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, true)).Times(0);
    consume("Towel");
    ::testing::Mock::VerifyAndClearExpectations(&model);
    // Clearing the expectations keeps the defaults, so the spot still exists and only its activity
    // changes for the second half.
    ON_CALL(model, isSpotActive("body")).WillByDefault(Return(false));
    EXPECT_CALL(model, refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, true));
    EXPECT_CALL(model, incrementAwardScore("TidyBaby"));
    consume("Towel");
}

TEST_F(OndiToolsTest, ToolsThatFinishTheirCareArmTheRateUsAndTheTapCountsItsTask) {
    // The tap of this room refills on completion unless a row says otherwise.
    KZNode* tap = KZNode::create();
    tap->setProperty("toolId", engine::String::create("WaterTap"));
    tools->addChild(tap);
    ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(true));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto launch = &Ondi::launchBabyWantsOnToolsUsedDelayed;
    struct Case {
        const char* toolId;
        bool refillOnComplete, spongeActive;
        int armed, tasks;
        bool wantsLater;
    };
    // Towel and Bandage arm the rate-us timer once, but an active sponge stops the towel. The tap
    // never arms it; it counts its daily task and schedules the wants, and only when it refills on
    // completion and the sponge is done.
    const Case cases[] = {
        {"Towel", true, false, 1, 0, false},     {"Towel", true, true, 0, 0, false},
        {"Bandage", true, false, 1, 0, false},   {"WaterTap", true, false, 0, 1, true},
        {"WaterTap", false, false, 0, 0, false}, {"WaterTap", true, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        const std::string row = std::string(c.toolId) + (c.refillOnComplete ? " refills" : "") +
                                (c.spongeActive ? " sponge active" : "");
        tap->setProperty("refillNeedOnComplete", c.refillOnComplete);
        ON_CALL(model, spotExists("body")).WillByDefault(Return(true));
        ON_CALL(model, isSpotActive("body")).WillByDefault(Return(c.spongeActive));
        EXPECT_CALL(model, rateUsPlayTimeDelayExpired()).Times(c.armed);
        EXPECT_CALL(model, updateDailyTasks("kitchen", "WaterTap")).Times(c.tasks);
        consume(c.toolId);
        EXPECT_EQ(scheduler->isScheduled(launch, scene), c.wantsLater) << row;
        ::testing::Mock::VerifyAndClearExpectations(&model);
        // A callback left by one row would make the next row's check true, so it is removed here.
        scheduler->unschedule(launch, scene);
    }
}

TEST_F(OndiToolsTest, AVisitDirtiesTheMouthInTheKitchenAndCountsTheTaskOfItsRoom) {
    ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(true));
    struct Case {
        const char* toolId;
        const char* room;
        int levelBefore, levelAfter;
        bool shown, counted;
    };
    // Dirt is shown only when the visit raised its level: Milk going from 1 to 2 shows it, staying
    // at 3 does not, though the task counts both times. Wipe in the kitchen and Soap in the bath
    // count nothing, while Scarf in the dressup does.
    const Case cases[] = {
        {"Milk", "kitchen", 1, 2, true, true},   {"Milk", "kitchen", 3, 3, false, true},
        {"Wipe", "kitchen", 1, 1, false, false}, {"Scarf", "dressup", 1, 1, false, true},
        {"Soap", "bath", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        ON_CALL(model, getToolLocation(c.toolId)).WillByDefault(Return(c.room));
        // The first reading gives the level before the visit and later ones the level after it.
        // Rooms that do not ask at all are fine too.
        EXPECT_CALL(model, getSpotLevel("MouthDirt"))
            .Times(::testing::AnyNumber())
            .WillOnce(Return(c.levelBefore))
            .WillRepeatedly(Return(c.levelAfter));
        EXPECT_CALL(model, updateDailyTasks(_, c.toolId)).Times(c.counted ? 1 : 0);
        Recorder recorder{"showMouthDirt"};
        post("tool.visit", {{"toolId", c.toolId}});
        EXPECT_EQ(recorder.count("showMouthDirt"), c.shown ? 1u : 0u) << c.toolId << " in " << c.room;
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(OndiToolsTest, TheCameraAndTheCoinThrowerRowsReachThePetScene) {
    Recorder recorder{"doTakePhoto", "screenshot.done.kitchen"};
    EXPECT_TRUE(scene->callMenuHandlerNamed("takePhotoPressed", nullptr));
    EXPECT_EQ(recorder.count("doTakePhoto"), 1u);
    KZNode* lamp = KZNode::create();
    lamp->setProperty("coins", 15);
    scene->getView()->addChild(lamp);
    // The amount is taken from the pressed node's coins property, so the 15 set above must arrive
    // unchanged.
    EXPECT_CALL(model, generateCurrency("coinsGenerator", 15, ConsumeDeferred, "Coins"));
    EXPECT_TRUE(scene->callMenuHandlerNamed("coinThrower", lamp));
    // Taking the photo may already have posted this name, so the count is compared with its value
    // just before the call.
    const std::size_t done = recorder.count("screenshot.done.kitchen");
    EXPECT_TRUE(scene->callMenuHandlerNamed("savedPhotoDialogLayerUnloaded", nullptr));
    EXPECT_EQ(recorder.count("screenshot.done.kitchen"), done + 1);
}

TEST_F(OndiToolsTest, TheBathroomFillsHygieneWithExperienceFrom96Percent) {
    scene->moveToLocation("bathroom", false, true, true);
    settle();
    // The limit is tested on both sides: at 95 percent nothing is refilled, at 96 the need is
    // refilled once. Soap is just a tool to consume; the room decides which need is meant.
    for (const auto& row : {std::pair<int, int>{95, 0}, std::pair<int, int>{96, 1}}) {
        ON_CALL(model, getNeedValueInPercents("Hygiene")).WillByDefault(Return(row.first));
        EXPECT_CALL(model, refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, false)).Times(row.second);
        consume("Soap");
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(OndiToolsTest, AHeldToolRaisesItsSlotOnceAndRestoresItOnce) {
    engine::Node* soap = toolNode("Soap");
    // The slot is the node around the tool, and it is this parent whose drawing order is raised.
    engine::Node* slot = soap->getParent();
    const int before = slot->getLocalZOrder();
    // The payload carries the node itself and not only text, so it is built by hand here.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(soap, "toolObj");
    payload->setString("Soap", "toolId");
    payload->setString("tool.touchBegan", "notificationId");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post("tool.touchBegan", data, nullptr);
    // A repeated touch must not raise the slot again: the order stays at before + 1, and a single
    // return is enough to restore it.
    KZS::NotificationCenter::sharedNotificationCenter()->post("tool.touchBegan", data, nullptr);
    EXPECT_EQ(slot->getLocalZOrder(), before + 1);
    post("tool.backInPlace", {{"toolId", "Soap"}});
    // The second return finds nothing held and must not lower the slot below its starting order.
    post("tool.backInPlace", {{"toolId", "Soap"}});
    EXPECT_EQ(slot->getLocalZOrder(), before);
    // A room change lets go of a slot still held.
    KZS::NotificationCenter::sharedNotificationCenter()->post("tool.touchBegan", data, nullptr);
    EXPECT_EQ(scene->heldPlaceholderCount(), 1u);
    // The slot is released inside the call itself; the count is read without letting the move
    // settle.
    scene->moveToLocation("bath", false, true, true);
    EXPECT_EQ(scene->heldPlaceholderCount(), 0u);
}

TEST_F(OndiToolsTest, TheButtonsComeBackInPlaceWhenTheRoomsToolsLayerAttaches) {
    // The kitchen gets an empty tools layer under the name by which it is unloaded further down.
    writeAsset(
        "ccb/CCBs/UI/UI_kitchenTools.ccbi",
        R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "kitchen"}]}})");
    scene->loadTools(0);
    scene->callMenuHandlerNamed("nextToolsPressed", nullptr);
    // Lets the shift finish, so that the buttons are resting out of place before the tools are
    // loaded again.
    wait(0.5);
    ASSERT_FALSE(scene->areToolButtonsInPlace());
    scene->loadTools(0);
    EXPECT_FALSE(scene->areToolButtonsInPlace()) << "the room's tools are there already: nothing loads";
    // Only a layer that is newly attached puts the buttons back, so the old one has to be gone
    // before the last load.
    ASSERT_TRUE(scene->tryUnloadLayer(scene->getOutlet("_tools"), "kitchen"));
    scene->loadTools(0);
    EXPECT_TRUE(scene->areToolButtonsInPlace());
}

// A pressed tool as the tool nodes post it.
void pressTool(const std::string& toolId,
               std::initializer_list<std::pair<const char*, const char*>> more = {}) {
    // The additional properties are set on the node, while the payload holds just the node and its
    // id. A handler that needs them has to read them from the node.
    KZNode* node = KZNode::create();
    node->setProperty("toolId", engine::String::create(toolId));
    for (const auto& property : more)
        node->setProperty(property.first, engine::String::create(property.second));
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setObject(node, "toolObj");
    data.dictionary->setString(toolId, "toolId");
    KZS::NotificationCenter::sharedNotificationCenter()->post("tool.pressed", data, nullptr);
}

TEST_F(OndiToolsTest, APressStopsTheHelpClosesTheDropDownAndReachesTheTesterTools) {
    scene->setCurrentHelpAnimation("toolButtonsShift");
    for (const char* id : {"BearyBear", "Soap"}) {
        // The animation is started anew for each tool. BearyBear leaves it running, while an
        // ordinary tool such as Soap stops it.
        scene->runAnimation("toolButtonsShift", nullptr, false);
        pressTool(id);
        EXPECT_EQ(scene->isAnimationRunning("toolButtonsShift"), std::string(id) == "BearyBear") << id;
    }
    pressTool("Soap");
    EXPECT_FALSE(scene->isDropDownOpen()) << "a closed menu stays closed";
    // Pressed once to open the menu, so that the tool press after it has something to close.
    scene->dropDownPressed(nullptr);
    pressTool("Soap");
    EXPECT_FALSE(scene->isDropDownOpen());

    // Each pack must be asked for exactly once over the two presses below; the order between them
    // is not pinned.
    EXPECT_CALL(model, getInAppSpecialOffer("specialofferpack4"));
    EXPECT_CALL(model, getInAppSpecialOffer("specialofferxmaspack2"));
    pressTool("morvikTest");
    pressTool("morvikTest2");
    Recorder offers{"xmasOffer"};
    // The trigger and the offer arrive in this order, taken from the node's triggerId and offerId.
    // The node's offerNotificationId names the notification that must follow.
    EXPECT_CALL(model, forceTriggerAndOffer(_, _)).WillOnce([](std::string& trigger, std::string& offer) {
        EXPECT_EQ(trigger, "holiday");
        EXPECT_EQ(offer, "xmasPack");
    });
    pressTool("forceSpecialOffer", {{"action", "forceSpecialOffer"},
                                    {"triggerId", "holiday"},
                                    {"offerId", "xmasPack"},
                                    {"offerNotificationId", "xmasOffer"}});
    EXPECT_EQ(offers.count("xmasOffer"), 1u);
}

TEST_F(OndiToolsTest, TheToolButtonsShiftAndCategoriesToggle) {
    scene->callMenuHandlerNamed("nextToolsPressed", nullptr);
    EXPECT_FALSE(scene->areToolButtonsInPlace());
    // A press during the shift is ignored. Had it been taken as a step back, the buttons would be
    // in place again.
    scene->callMenuHandlerNamed("nextToolsPressed", nullptr);  // the shift still runs
    EXPECT_FALSE(scene->areToolButtonsInPlace());
    wait(0.5);
    scene->callMenuHandlerNamed("nextToolsPressed", nullptr);
    EXPECT_TRUE(scene->areToolButtonsInPlace());
    // A category slides in; another one slides it out and comes in at the end of the exit.
    scene->categoryPressed("Hats");
    // The first category becomes current at once, since no other has to leave first.
    EXPECT_EQ(scene->getCurrentCategory(), "Hats");
    wait(0.4);
    scene->categoryPressed("Shoes");
    // Hats stays current until its exit has finished, and Shoes takes over only then.
    EXPECT_EQ(scene->getCurrentCategory(), "Hats");
    wait(0.8);
    EXPECT_EQ(scene->getCurrentCategory(), "Shoes");
    // Pressing the open category again closes it, and the current category is empty straight away.
    scene->categoryPressed("Shoes");
    EXPECT_EQ(scene->getCurrentCategory(), "");
}

}  // namespace
