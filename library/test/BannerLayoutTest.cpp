/*
 * Checks how AdGeneratorService makes room for a banner and switches it on and off. The Java side
 * is played by StandIns, which gives prepared answers for the banner's height, density and
 * alignment and records the calls made to it. The tests set those answers, put a scene with one
 * layer on the Director, call the service and read the layer's scale and position, the shared
 * variables and the recorded calls. Service, Director, configuration and variables are shared
 * instances, so the fixture puts them back around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "BridgeTest.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CVarsContainer.h"

namespace {

using qxServices::AdGeneratorService;

const char* const kBanner = "ZORBBannersServiceWrapper";

// A running scene with its tag-1 layer on a view of the given frame and design sizes.
class BannerLayoutTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ads->reset();
        ads->run(CQXActionsInterfaces::ms_pContentController);
        KZS::CVarsContainer::instance()->clear();
        StandIns::answerText(kBanner, "shouldScaleScene", "true");
    }
    // reload undoes the orientation that the layout test writes into the shared configuration. The
    // base class comes last, so its check for pending exceptions and JVM warnings also covers the
    // resets made here.
    void TearDown() override {
        ads->reset();
        KZS::ConfigurationService::instance()->reload();
        KZS::CVarsContainer::instance()->clear();
        engine::Director::getInstance()->reset();
        BridgeTest::TearDown();
    }

    void showScene(float frameWidth, float frameHeight, float contentScale) {
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("Quenlor app");
        view->setFrameSize(frameWidth, frameHeight);
        // The design size equals the frame size, so one design unit is one frame pixel, and the
        // content scale factor is the only conversion left for a case to vary.
        view->setDesignResolutionSize(frameWidth, frameHeight, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        director->setContentScaleFactor(contentScale);
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Node::create();
        // The third argument is the tag. Tag 1 marks the layer that the service scales; the scene
        // itself is not measured.
        scene->addChild(layer, 0, 1);
        director->runWithScene(scene);
    }

    AdGeneratorService* ads = AdGeneratorService::instance();
    engine::Node* layer = nullptr;
};

TEST_F(BannerLayoutTest, TheSceneLayerShrinksAndShiftsAwayFromTheBanner) {
    struct Case {
        const char* name;
        const char* height;
        const char* density;
        bool top;
        bool landscape;
        float frameWidth, frameHeight, contentScale;
        float yScale, yOffset;
    };
    // Height times density gives the banner's pixels: 50 * 2 = 100. On a frame 1024 high the layer
    // keeps 1 - 100/1024, about 0.902, of its height and moves by half the banner, 50, up for a
    // bottom banner and down for a top one. In landscape with a content scale of 2, the scale is 1
    // - 100/768, about 0.870, and the shift is 100. A height or density of 0 makes the product 0,
    // and the layer stays as it is.
    const Case cases[] = {
        {"bottom, portrait", "50", "2", false, false, 768, 1024, 1, 1 - 100.0f / 1024, 50},
        {"top, portrait", "50", "2", true, false, 768, 1024, 1, 1 - 100.0f / 1024, -50},
        {"bottom, landscape, 2x pixels", "50", "2", false, true, 1024, 768, 2, 1 - 100.0f / 768, 100},
        {"no height", "0", "2", false, false, 768, 1024, 1, 1, 0},
        {"no density", "50", "0", false, false, 768, 1024, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // Also drops the answer to shouldScaleScene from SetUp, so it has to be given again before
        // the others.
        StandIns::reset();
        StandIns::answerText(kBanner, "shouldScaleScene", "true");
        StandIns::answerText(kBanner, "getAdHeight", c.height);
        StandIns::answerText(kBanner, "getDensity", c.density);
        StandIns::answerText(kBanner, "isAlignedToTop", c.top ? "true" : "false");
        KZS::ConfigurationService::instance()->setString("orientation",
                                                         c.landscape ? "landscape" : "portrait");
        showScene(c.frameWidth, c.frameHeight, c.contentScale);

        ads->scaleScene(true, nullptr);

        EXPECT_FLOAT_EQ(layer->getScaleY(), c.yScale) << c.name;
        EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(layer->getPosition().y, c.yOffset) << c.name;
        // Passing false must bring back scale 1 and position 0 whatever the case had changed.
        ads->scaleScene(false, nullptr);
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(layer->getPosition().y, 0.0f) << c.name;
        engine::Director::getInstance()->reset();
    }
}

// Two conditions guard the scaling, and each is broken alone: first the banner answers false, then
// it answers true but the service has no controller.
TEST_F(BannerLayoutTest, TheSceneIsLeftAloneWhenTheBannerSaysSoOrThereIsNoController) {
    StandIns::answerText(kBanner, "getAdHeight", "50");
    StandIns::answerText(kBanner, "getDensity", "2");
    showScene(768, 1024, 1);
    StandIns::answerText(kBanner, "shouldScaleScene", "false");
    ads->scaleScene(true, nullptr);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);

    StandIns::answerText(kBanner, "shouldScaleScene", "true");
    // Takes away the controller that run was given in SetUp; the scene and its layer stay in
    // place.
    ads->reset();
    ads->scaleScene(true, nullptr);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
}

TEST_F(BannerLayoutTest, ShowingTheBannerShrinksTheSceneAndPublishesTheBlockingView) {
    StandIns::answerText(kBanner, "getAdHeight", "50");
    StandIns::answerText(kBanner, "getDensity", "2");
    StandIns::answerText(kBanner, "isBlockingViewNeeded", "true");
    showScene(768, 1024, 1);
    // Has to exist before the first call to viewWithoutAds, or it would miss the notification that
    // call posts.
    KZS::testing::NotificationRecorder recorder{"blockingViewAdded", "blockingViewRemoved"};

    ads->viewWithoutAds(false);
    // The flag means without ads, so false shows the banner, and the layer shrinks by the 100
    // pixels of 50 * 2.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1 - 100.0f / 1024);
    EXPECT_EQ(StandIns::calls("HostActivity"), "bookshelfInView(false)");
    EXPECT_FLOAT_EQ(KZS::CVarsContainer::instance()->get("adsBlockingViewShown"), 1.0f);

    StandIns::answerText(kBanner, "isBlockingViewNeeded", "false");
    ads->viewWithoutAds(true);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(KZS::CVarsContainer::instance()->get("adsBlockingViewShown"), 0.0f);
    EXPECT_TRUE(ads->lastViewWithoutAds());
    // One notification for each change, in this order: added when the blocking view was needed,
    // removed when it no longer was.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"blockingViewAdded", "blockingViewRemoved"}));
}

// The limit is 2: at 2.0 ads are off and show() must not be called, while 1.9, just below it,
// still lets the banner appear.
TEST_F(BannerLayoutTest, TheBannerStaysAwayWhileAdsAreOffForTheScene) {
    for (float showAds : {2.0f, 1.9f}) {
        StandIns::reset();
        KZS::CVarsContainer::instance()->set("SHOW_ADS_IN_SCENE", showAds);
        EXPECT_EQ(ads->shouldShowAds(), showAds < 2.0f);
        ads->viewWithoutAds(false);
        std::string calls = StandIns::calls(kBanner);
        EXPECT_EQ(calls.find("show()") != std::string::npos, showAds < 2.0f) << showAds << ": " << calls;
    }
}

// Each notification has to act as the matching call of viewWithoutAds would: hiding reports true
// to the host activity, showing reports false, in the order of the posts.
TEST_F(BannerLayoutTest, TheTesterSwitchesShowAndHideTheBanner) {
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->post("hideAdsDebug", nullptr);
    EXPECT_TRUE(ads->isDebugHidden());
    EXPECT_FLOAT_EQ(KZS::CVarsContainer::instance()->get("adsBlockingViewShown"), 0.0f);
    center->post("showAdsDebug", nullptr);
    EXPECT_FALSE(ads->isDebugHidden());
    EXPECT_EQ(StandIns::calls("HostActivity"), "bookshelfInView(true)\nbookshelfInView(false)");
}

// When bookshelfInView throws, the service must stop before it tells the banner to hide. The base
// class's TearDown also fails the test if the exception is still pending.
TEST_F(BannerLayoutTest, WithoutTheBookshelfSwitchTheBannerIsLeftAsItIs) {
    StandIns::answerThrow("HostActivity", "bookshelfInView", "no activity");
    ads->viewWithoutAds(true);
    EXPECT_EQ(StandIns::calls(kBanner).find("hide()"), std::string::npos);
}

}  // namespace
