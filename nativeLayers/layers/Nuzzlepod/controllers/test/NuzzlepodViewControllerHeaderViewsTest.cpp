/*
 * These tests drive a shown CareEdition scene through three stories: the level bar, a reloaded
 * header and the header's gift. Each one sets the model mock's answers, calls a scene method, lets
 * time or steps pass, then reads the nodes back. The reload tests must store the replacement
 * layout before calling reloadPlaygoundLayers, which is expected to build the new header from it.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Array.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"
#include "nodes/GiftNode.h"

namespace {

using scenetest::CareEdition;
using ::testing::Return;

class NuzzlepodViewControllerHeaderViewsTest : public scenetest::PetSceneTest {
protected:
    // The test header is also the one a mini-game's end reloads.
    void reloadableHeader() {
        std::ifstream in(std::string(std::getenv("ONDI_ASSETS_DIR")) + "/ccb/test/petSceneHeader.ccbi");
        std::ostringstream header;
        // Streaming the buffer copies the layout whole, so the asset written below has the same
        // content as the test layout.
        header << in.rdbuf();
        writeAsset("ccb/CCBs/UI/UI_header.ccbi", header.str());
    }
    CareEdition* showCareScene() {
        CareEdition* scene = CareEdition::create(model);
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }
};

// Influences are collected one after another: the one that gains the level and the ones
// landing while the bar fills up, shown by the next refresh.
TEST_F(NuzzlepodViewControllerHeaderViewsTest, ExperienceLandingWhileTheBarFillsIsShownByTheNextRefresh) {
    CareEdition* scene = showCareScene();
    KZProgressBar* bar = scenetest::needBar("", 0);
    // The bar is put into the scene's view as well as into levelProgress, so that it is part of
    // the running scene while its fill is timed.
    scene->getView()->addChild(bar);
    scene->levelProgress() = bar;
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(90));
    scene->updateXP(false);
    wait(0.6);
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(0));
    // No time passes between this update to 0 and the next one to 40, so the 40 arrives while the
    // bar, last set to 90, is still busy with the level gain.
    scene->updateXP(false);
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(40));
    scene->updateXP(false);
    wait(1.5);
    // The model still answers 40 here; this call is the refresh that has to bring the bar there.
    scene->updateXP(false);
    wait(0.6);
    EXPECT_EQ(bar->getPercentage(), 40);
    EXPECT_NEAR(bar->getDisplayedPercentage(), 40, 0.5);
}

// The layout nests its header in a holder node, as the editions' layouts do; closing a
// mini-game reloads it.
TEST_F(NuzzlepodViewControllerHeaderViewsTest, AReloadedHeaderTakesThePlaceOfTheNestedOne) {
    reloadableHeader();
    CareEdition* scene = showCareScene();
    // The second round shows that a header which came from a reload is itself replaced: the count
    // must be 1 again, not 2.
    for (int reload = 0; reload < 2; ++reload) {
        scene->reloadPlaygoundLayers();
        steps(1);
        engine::Array* headers =
            KZLayer::getChildrenWithProperty(scene->getOutlet("_header"), "name", "header");
        ASSERT_EQ(headers->count(), 1u) << "reload " << reload;
        // Climbs from the level label through its parents. The walk stops at the header found
        // above, or at null if the label belongs to some other header.
        engine::Node* below = scene->levelLabel();
        while (below && below != headers->objectAtIndex(0)) below = below->getParent();
        EXPECT_NE(below, nullptr) << "the level label is the reloaded header's";
    }
}

TEST_F(NuzzlepodViewControllerHeaderViewsTest, TheGiftShowsOnceTheHeaderHasEnteredAndAReloadedOneCountsOn) {
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "passed", true);
    ON_CALL(model, getGiftRemainingTimeInSeconds()).WillByDefault(Return(0));
    reloadableHeader();
    CareEdition* scene = showCareScene();
    EXPECT_FALSE(scene->isGiftVisibleInLocation());
    wait(0.6);  // the header's enter timeline
    EXPECT_TRUE(scene->isGiftVisibleInLocation());
    scene->reloadPlaygoundLayers();
    steps(1);
    // The outlet is looked up after the reload, so this is the gift node the scene holds now, not
    // one kept from before.
    auto* gift = dynamic_cast<GiftNode*>(scene->getOutlet("_giftNode"));
    ASSERT_NE(gift, nullptr);
    scene->updateGiftNode();
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(gift->isReady()) << "the reloaded header's gift counts down the scheduled one";
}

}  // namespace
