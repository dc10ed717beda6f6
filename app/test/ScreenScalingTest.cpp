/*
 * Checks the conversions between points, pixels, percentages and frame sizes, and the lookup of
 * the main layer. Nearly all results follow from the window that setWindow gives the engine's
 * director and view, so a test sets the window and then asks the helpers. Qx2CC also keeps a base
 * resolution, which has to be taken before the window changes for the scale factors to differ from
 * 1.
 */
#include <gtest/gtest.h>

#include "app/utils/CC2Qx.h"
#include "app/utils/CDevices.h"
#include "app/utils/DesignResolutionTransforms.h"
#include "app/utils/QXDirector.h"
#include "app/utils/Qx2CC.h"
#include "engine/nodes/Layer.h"
#include "engine/test/EngineTest.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// A window of 768 x 1024 points at content scale 2: 1536 x 2048 pixels.
class ScreenScalingTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setWindow(768, 1024, 2);
    }

    // The frame gets the size in pixels and the design resolution the size in points, so both
    // agree with the content scale: 768 x 1024 at 2 makes a frame of 1536 x 2048.
    void setWindow(float widthInPoints, float heightInPoints, float contentScale) {
        view()->setFrameSize(widthInPoints * contentScale, heightInPoints * contentScale);
        view()->setDesignResolutionSize(widthInPoints, heightInPoints, engine::ResolutionPolicy::EXACT_FIT);
        director()->setContentScaleFactor(contentScale);
    }

    engine::GLView* view() { return director()->getOpenGLView(); }
};

TEST_F(ScreenScalingTest, WindowSizesComeFromTheEngineDirector) {
    EXPECT_EQ(QXDirector::sharedDirector()->getWinSize(), CQXSize(768, 1024));
    EXPECT_EQ(QXDirector::sharedDirector()->getWinSizeInPixels(), CQXSize(1536, 2048));
    EXPECT_EQ(Qx2CC::scrn(), Size(1536, 2048));
}

TEST_F(ScreenScalingTest, ConvertsBetweenFrameworkAndEngineGeometry) {
    EXPECT_EQ(Qx2CC::rect(CQXRect(1, 2, 3, 4)), Rect(1, 2, 3, 4));
    EXPECT_EQ(CC2Qx::rect(Rect(1, 2, 3, 4)), CQXRect(1, 2, 3, 4));
    EXPECT_EQ(CC2Qx::size(Size(5, 6)), CQXSize(5, 6));
    EXPECT_EQ(CC2Qx::point(Vec2(7, 8)), CQXPoint(7, 8));
}

TEST_F(ScreenScalingTest, ScalesFromTheBaseResolutionInPixels) {
    Qx2CC::setBaseResolution();  // 1536 x 2048
    setWindow(960, 1024, 2);     // 1920 x 2048 pixels
    // Pixels now over pixels then: 1920 / 1536 = 1.25, while the height is 2048 both times.
    EXPECT_FLOAT_EQ(Qx2CC::scaleFactorX(), 1.25f);
    EXPECT_FLOAT_EQ(Qx2CC::scaleFactorY(), 1.0f);
    // Divides the width in points by the base width in pixels: 960 / 1536 * 16 = 10. The two below
    // also multiply by the content scale, which gives 20 for x and 16 for y.
    EXPECT_FLOAT_EQ(Qx2CC::scaleInPoints(16), 960.0f / 1536 * 16);
    EXPECT_FLOAT_EQ(Qx2CC::scaleXInPoints(16), 960.0f / 1536 * 16 * 2);
    EXPECT_FLOAT_EQ(Qx2CC::scaleYInPoints(16), 1024.0f / 2048 * 16 * 2);
}

// The base drops the fraction, so even an unchanged window scales by slightly more than 1: 151.5 /
// 151 is about 1.003.
TEST_F(ScreenScalingTest, TruncatesTheBaseResolution) {
    setWindow(101, 201, 1.5f);  // 151.5 x 301.5 pixels
    Qx2CC::setBaseResolution();
    EXPECT_FLOAT_EQ(Qx2CC::scaleFactorX(), 151.5f / 151);
    EXPECT_FLOAT_EQ(Qx2CC::scaleFactorY(), 301.5f / 301);
}

TEST_F(ScreenScalingTest, ConvertsPixelsAndPointsByTheContentScale) {
    EXPECT_EQ(Qx2CC::pixelToPoint(10.0f), 5.0f);
    EXPECT_EQ(Qx2CC::pixelToPoint(Vec2(10, 20)), Vec2(5, 10));
    EXPECT_EQ(Qx2CC::pixelToPoint(Size(30, 40)), Size(15, 20));
    EXPECT_EQ(Qx2CC::pixelToPoint(Rect(10, 20, 30, 40)), Rect(5, 10, 15, 20));
    EXPECT_EQ(Qx2CC::pointToPixel(5.0f), 10.0f);
    EXPECT_EQ(Qx2CC::pointToPixel(Vec2(5, 10)), Vec2(10, 20));
    EXPECT_EQ(Qx2CC::pointToPixel(Size(15, 20)), Size(30, 40));
    EXPECT_EQ(Qx2CC::pointToPixel(Rect(5, 10, 15, 20)), Rect(10, 20, 30, 40));
}

// The inputs are measured against the window in pixels: 768 of 1536 is 50 percent, 512 of 2048 is
// 25. A rectangle's width and height are converted in the same way as its origin.
TEST_F(ScreenScalingTest, GivesPercentagesOfTheWindowInPixels) {
    EXPECT_FLOAT_EQ(CC2Qx::xPointToPercentage(768), 50);
    EXPECT_FLOAT_EQ(CC2Qx::yPointToPercentage(512), 25);
    EXPECT_EQ(CC2Qx::rectPointsToPresentage(Rect(768, 512, 1536, 1024)), CQXRect(50, 25, 100, 50));
}

TEST_F(ScreenScalingTest, LowResolutionMeansUnder900PixelsWide) {
    struct Case {
        float widthInPoints;
        float contentScale;
        bool lowRes;
    };
    // The limit applies to points times content scale and 900 itself is not low: 449 * 2 = 898 is,
    // 450 * 2 = 900 is not.
    const Case cases[] = {{899, 1, true}, {900, 1, false}, {449, 2, true}, {450, 2, false}};
    for (const Case& c : cases) {
        setWindow(c.widthInPoints, 600, c.contentScale);
        EXPECT_EQ(CDevices::isLowResDevice(), c.lowRes) << c.widthInPoints << " points at " << c.contentScale;
    }
}

TEST_F(ScreenScalingTest, TheMainLayerIsTheRunningScenesChildTaggedOne) {
    EXPECT_EQ(QXDirector::sharedDirector()->getMainLayer(), nullptr);
    engine::Scene* scene = runScene();
    // The last argument is the tag. A child with tag 2 is passed over, so being in the scene is
    // not enough.
    scene->addChild(engine::Node::create(), 0, 2);
    EXPECT_EQ(QXDirector::sharedDirector()->getMainLayer(), nullptr);
    engine::Node* mainLayer = engine::Layer::create();
    scene->addChild(mainLayer, 0, 1);
    EXPECT_EQ(QXDirector::sharedDirector()->getMainLayer(), mainLayer);
}

TEST_F(ScreenScalingTest, DesignPointsScaleToFramePixelsPerAxis) {
    view()->setFrameSize(1536, 2048);
    // Gives the axes different factors, 1536 / 768 = 2 and 2048 / 512 = 4, so a mix-up of x and y
    // would show.
    view()->setDesignResolutionSize(768, 512, engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(PointApplyDesignToFrameResolutionTransform(Vec2(10, 10)), Vec2(20, 40));
    EXPECT_EQ(RectApplyDesignToFrameResolutionTransform(Rect(1, 2, 3, 4)), Rect(2, 8, 6, 16));

    // Without a view there is no scale and the input comes back as it is. This has to stay last,
    // since view() returns null from here on.
    director()->setOpenGLView(nullptr);
    EXPECT_EQ(PointApplyDesignToFrameResolutionTransform(Vec2(10, 10)), Vec2(10, 10));
    EXPECT_EQ(RectApplyDesignToFrameResolutionTransform(Rect(1, 2, 3, 4)), Rect(1, 2, 3, 4));
}

}  // namespace
