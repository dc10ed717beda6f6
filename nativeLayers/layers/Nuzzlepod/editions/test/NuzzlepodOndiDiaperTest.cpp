/*
 * Checks an Ondi scene's diaper from the clean state through getting dirty to the change and back,
 * along with the pants, shower cap, wipe, bottle and towel that depend on the room or level. The
 * mocked model gives the diaper period, the cloud store holds what the pet wears and how often it
 * was dirty, and the scene turns both into visible nodes and notifications. Tests prepare the
 * model and stores first where the scene needs them, then show the scene, then let time pass or
 * post notifications. Many checks call updateDiaperNode first, because that is where the dirty
 * state is shown and counted.
 */
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"

namespace {

using namespace onditest;
using ::testing::_;
using ::testing::Return;

// The same instance that the scene reads and writes, so a value put here is seen by the scene and
// its changes can be read back.
KZS::UserDataCloudAdapter* cloud() { return KZS::UserDataCloudAdapter::instance(); }

class OndiDiaperTest : public OndiSceneTest {
protected:
    void SetUp() override {
        OndiSceneTest::SetUp();
        ON_CALL(model, doesBabyWantsPeriodExists("Diaper")).WillByDefault(Return(true));
        // Ten seconds from clean to dirty. The waits in the tests below are measured against this
        // number.
        ON_CALL(model, getBabyWantsPeriod("Diaper")).WillByDefault(Return(10.0f));
    }

    // Moves and waits until the scene has arrived. The ASSERT leaves just this helper when it
    // fails; the calling test goes on.
    void moveTo(const std::string& room) {
        scene->moveToLocation(room, false, true, true);
        settle();
        ASSERT_EQ(scene->getCurrentLocation(), room);
    }

    bool shown(const char* outlet) { return scene->getOndiOutlet(outlet)->isVisible(); }

    // Null until a test shows the scene, which leaves room to write assets and stored values
    // beforehand.
    Ondi* scene = nullptr;
};

TEST_F(OndiDiaperTest, TheDiaperShowsByRoomModeCapeAndPants) {
    // The first group is the situation, the last two fields are what must be visible in it.
    struct Case {
        const char* room;
        bool diaperMode, cape, bare, dirty;
        bool diaperShown, dirtyShown;
    };
    // Pants hide the diaper in the kitchen but not in the bathroom, clinic or diaper room. A cape
    // hides it in the spa but not in the hair salon. In the bathroom the diaper shows without its
    // dirt.
    const Case cases[] = {
        {"kitchen", true, false, true, false, true, false},
        {"kitchen", true, false, false, false, false, false},
        {"kitchen", true, false, true, true, true, true},
        {"kitchen", true, false, false, true, false, false},
        {"bathroom", true, false, false, true, true, false},
        {"clinic", true, false, false, false, true, false},
        {"diaper", true, false, false, true, true, true},
        {"spa", true, true, true, false, false, false},
        {"spa", true, false, false, true, true, true},
        {"kitchen", false, false, true, true, false, false},
        {"hairSalon", true, true, true, false, true, false},
    };
    scene = showOndi();
    for (const Case& c : cases) {
        const std::string label = std::string(c.room) + (c.diaperMode ? " mode" : "") +
                                  (c.cape ? " cape" : "") + (c.bare ? " bare" : "") +
                                  (c.dirty ? " dirty" : "");
        // Diaper mode holds as long as the diaper want has not expired, hence the negation.
        ON_CALL(model, isBabyWantsExpired("diaper", _)).WillByDefault(Return(!c.diaperMode));
        cloud()->put("usingDiaperVisible", c.bare ? "using diaper" : "not using diaper", true);
        if (scene->getCurrentLocation() != c.room) moveTo(c.room);
        // Starts from the opposite of the expected result, so an update that does nothing cannot
        // pass.
        scene->getOndiOutlet("_diaper")->setVisible(!c.diaperShown);
        scene->setCapeOn(c.cape);
        if (c.dirty)
            scene->dirtDiaper(0);
        else
            scene->onChangeDiaper(KZS::NotificationData());
        scene->updateDiaperNode();
        EXPECT_EQ(shown("_diaper"), c.diaperShown) << label;
        if (c.diaperMode) {
            EXPECT_EQ(shown("_dirtyDiaper"), c.dirtyShown) << label;
            // The particles follow the dirt and the room, not the diaper's own visibility: in the
            // kitchen with pants on and dirt, the dirty diaper is hidden and the particles still
            // show.
            EXPECT_EQ(shown("_dirtyDiaperParticles"), c.dirty && std::string(c.room) != "bathroom") << label;
        }
    }
}

TEST_F(OndiDiaperTest, DirtyDiapersAreCountedAndTheFirstTwoGetAHint) {
    // Stored before the scene is shown. Starting from 1, the next dirty diaper is the second and
    // gets the hint, and the one after it is the third and does not.
    cloud()->put("dirtyDiaperOccasionCount", "1", true);
    scene = showOndi();
    Recorder recorder{"diaperBecomeDirty", "dirtyDiaperReach"};
    const std::string counts[] = {"2", "3"};
    for (const std::string& count : counts) {
        // 9.5 seconds is just short of the period of 10, and the further 0.7 passes it.
        wait(9.5);
        scene->updateDiaperNode();
        EXPECT_FALSE(scene->isDiaperDirty()) << count;
        wait(0.7);
        scene->updateDiaperNode();
        scene->updateDiaperNode();  // notified once per dirt
        EXPECT_TRUE(scene->isDiaperDirty()) << count;
        EXPECT_EQ(cloud()->get("dirtyDiaperOccasionCount"), count);
        // Cleaning starts the period again, so the second pass has to wait its full ten seconds
        // too.
        post("DiaperCleaned");
        EXPECT_FALSE(scene->isDiaperDirty()) << count;
    }
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"diaperBecomeDirty", "dirtyDiaperReach", "diaperBecomeDirty"}));
}

TEST_F(OndiDiaperTest, WhileTheMapIsOpenADirtyDiaperWaitsToBeCounted) {
    scene = showOndi();
    Recorder recorder{"diaperBecomeDirty"};
    scene->dirtDiaper(0);
    // Opens the map while the diaper is already dirty but not yet counted.
    scene->homePressed(nullptr);
    ASSERT_TRUE(scene->isHomeDialogOpen());
    scene->updateDiaperNode();
    EXPECT_EQ(recorder.count("diaperBecomeDirty"), 0u);
    // Closing the map does not lose the dirt: the next update notifies and counts it once.
    scene->homeLayerUnloaded(nullptr);
    scene->updateDiaperNode();
    EXPECT_EQ(recorder.count("diaperBecomeDirty"), 1u);
    EXPECT_EQ(scene->getDirtyDiaperCount(), 1);
}

TEST_F(OndiDiaperTest, TheDebugSwitchDirtiesAtOnceAndWithoutAPeriodNever) {
    KZS::UserDataService::instance()->put("debugDirtyPants", "yes");
    scene = showOndi();
    steps(1);
    EXPECT_TRUE(scene->isDiaperDirty());
    // The switch works once: the scene sets it back to "no" after using it.
    EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("debugDirtyPants")), "no");
    // Set before the cleaning, so the next period is looked for and not found. Twenty seconds is
    // twice the usual period.
    ON_CALL(model, doesBabyWantsPeriodExists("Diaper")).WillByDefault(Return(false));
    post("DiaperCleaned");
    wait(20);
    EXPECT_FALSE(scene->isDiaperDirty());
}

TEST_F(OndiDiaperTest, ATapTakesADirtyPetToTheChangeAndItsEndBringsItBackOnce) {
    scene = showOndi();
    moveTo("bathroom");
    // In the bathroom the pet does not count as dirty even after this, so the tap below leads
    // nowhere.
    scene->dirtDiaper(0);
    EXPECT_FALSE(scene->isDiaperDirty());
    scene->callMenuHandlerNamed("diaperPressed", nullptr);
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    // The kitchen is also the room the pet must return to once the change is over.
    moveTo("kitchen");
    scene->callMenuHandlerNamed("diaperPressed", nullptr);
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "diaper");
    // The diaper is clean from the first phase of the change on, before the closing animation has
    // played.
    post("DiaperPhase1.enter");
    EXPECT_FALSE(scene->isDiaperDirty());
    EXPECT_CALL(model, onLocationRefusalRVSuccess()).Times(1);
    // The end is reported twice on purpose. The model must hear of it once, and the return must
    // not be started a second time.
    scene->animationDidComplete("diaperDone");
    scene->animationDidComplete("diaperDone");
    wait(1.2);
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    auto done = &Ondi::diaperDone;
    // Nothing may stay scheduled, or a late call could move the pet again.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(done, scene));
}

TEST_F(OndiDiaperTest, PantsSwitchTheBareDiaperOnlyWhenItsShowingChanges) {
    scene = showOndi();
    // With the diaper already hidden, pants becoming visible change nothing, and the stored value
    // stays "using diaper".
    scene->getOndiOutlet("_diaper")->setVisible(false);
    post("Pants.becomeVisible");
    EXPECT_EQ(cloud()->get("usingDiaperVisible"), "using diaper");
    // Now the pants do cover something: the value switches and the diaper hides. Taking them off
    // reverses both.
    scene->getOndiOutlet("_diaper")->setVisible(true);
    post("Pants.becomeVisible");
    EXPECT_EQ(cloud()->get("usingDiaperVisible"), "not using diaper");
    EXPECT_FALSE(shown("_diaper"));
    post("Pants.becomeNotVisible");
    EXPECT_EQ(cloud()->get("usingDiaperVisible"), "using diaper");
    EXPECT_TRUE(shown("_diaper"));
}

TEST_F(OndiDiaperTest, ShowerCapHairWipeAndBottleFollowTheRoomAndAge) {
    // A small layer with the three nodes the shower cap works on, written first so that the scene
    // can load it below.
    writeAsset("ccb/test/look.ccbi", subLayer("look", node("KZNode", "", "", member("_hairNode")) + "," +
                                                          node("KZNode", "", "", member("_hairBack")) + "," +
                                                          node("KZNode", "", "", member("_showerCap"))));
    ON_CALL(model, getCategoryRequiredLevel("Veg")).WillByDefault(Return(3));
    scene = showOndi();
    ASSERT_NE(scene->tryLoadLayer(scene->getOutlet("_pet"), "ccb/test/look.ccbi", 0, false, false), nullptr);
    for (const char* room : {"bathroom", "kitchen"}) {
        // The room is passed as an argument; the scene itself does not move.
        scene->handleShowerCap(room);
        const bool bathroom = std::string(room) == "bathroom";
        EXPECT_EQ(shown("_showerCap"), bathroom) << room;
        EXPECT_EQ(shown("_hairNode"), !bathroom) << room;
        EXPECT_EQ(shown("_hairBack"), !bathroom) << room;
    }
    // Level 3 is what "Veg" requires. Below it the bottle shows, from it on the wipe and its
    // background do.
    for (int level : {2, 3}) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(level));
        scene->updateWipeAndBottle();
        EXPECT_EQ(shown("_bottle"), level < 3) << level;
        EXPECT_EQ(shown("_wipe"), level >= 3) << level;
        EXPECT_EQ(shown("_wipebg"), level >= 3) << level;
    }
}

TEST_F(OndiDiaperTest, TheTowelPassesTheBathroomTutorialAndTheSpongeHandsOver) {
    cloud()->put("BathroomTutorialStatus", "active", true);
    scene = showOndi();
    Recorder recorder{"spongeTowelAdapter"};
    // Before the bathroom is entered the towel does not count, and the tutorial stays active.
    post("Towel.allvisited");
    EXPECT_EQ(cloud()->get("BathroomTutorialStatus"), "active");
    post("bathroom.enter");
    // Entering twice must not make the sponge answer twice; the count of 1 below depends on it.
    post("bathroom.enter");
    post("Sponge.allvisited");
    post("Towel.allvisited");
    EXPECT_EQ(cloud()->get("BathroomTutorialStatus"), "passed");
    EXPECT_EQ(recorder.count("spongeTowelAdapter"), 1u);
}

}  // namespace
