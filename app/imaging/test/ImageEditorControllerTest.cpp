/*
 * Opens an image editor over a running scene in a 768 x 1024 view and drives it by calling its
 * gesture and button handlers directly. The fixture supplies the editor's images, a picture larger
 * than the screen and an observer that records the outcome. The tests check the layout, the limits
 * on panning and zooming, the framed picture handed over, the fade after going back, and that a
 * destroyed editor no longer hears gestures.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/gestures/GestureRecognizer.h"
#include "app/imaging/ImageEditorController.h"
#include "app/imaging/ImageEditorObserver.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/ui/Menu.h"
#include "kzs/testing/PixelFolders.h"

using engine::Color4B;
using engine::Vec2;
using KZS::testing::PixelFolders;

namespace {

const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};

// Keeps the edited picture beyond the callback by retaining it, and releases it when the fixture
// is destroyed, which is after TearDown has drained the pool.
class RecordingObserver : public ImageEditorObserver {
public:
    ~RecordingObserver() override {
        if (edited) edited->release();
    }
    void onImageEdited(engine::Image* image) override {
        image->retain();
        edited = image;
    }
    void onImageEditCancelled() override { ++cancelled; }

    engine::Image* edited = nullptr;
    int cancelled = 0;
};

class ImageEditorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::GLView* view = engine::GLView::create("editor test");
        view->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The editor's images only have to exist and have a size, so plain grey ones will do. They
        // must be written before create(), which gives null without them.
        auto opaque = [](int, int) { return Color4B{200, 200, 200, 255}; };
        folders.writeAsset("platform/camera/bar.png", 768, 20, opaque);
        for (const char* button : {"ok_button", "back_press", "back"})
            folders.writeAsset(std::string("platform/camera/") + button + ".png", 10, 10, opaque);
        // Left half red, right half green, larger than the screen.
        picture = PixelFolders::newImage(800, 1100, [](int x, int) { return x < 400 ? kRed : kGreen; });
    }

    void TearDown() override {
        // The reference from newImage belongs to the fixture.
        picture->release();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
    }

    // Asks for a 60 x 60 result. The check on the editor is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    ImageEditorController* openEditor() {
        ImageEditorController* editor = ImageEditorController::create();
        EXPECT_NE(editor, nullptr);
        editor->editImage(&observer, picture, engine::Size(60, 60));
        return editor;
    }

    // Each step advances the clock by a tenth of a second, so five make half a second.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->step(0.1f);
    }

    PixelFolders folders;
    engine::Scene* scene = nullptr;
    engine::Image* picture = nullptr;
    RecordingObserver observer;
};

TEST_F(ImageEditorControllerTest, TheEditorShowsThePictureOnTheRunningSceneWithItsBar) {
    ImageEditorController* editor = openEditor();
    EXPECT_EQ(editor->getParent(), scene);
    // Hides the fixture's member of the same name: this is the node on screen, not the source
    // image.
    engine::Node* picture = editor->getGestureNode();
    ASSERT_NE(picture, nullptr);
    // The middle of the width, and half the height raised by 0.107 of it, the same share the
    // panning test uses for the top of the bar.
    EXPECT_EQ(picture->getPosition(), Vec2(384, 1024 * 0.607f));
    EXPECT_EQ(editor->getBar()->getLocalZOrder(), 101);
    EXPECT_EQ(editor->getBar()->getPosition(), Vec2(384, 10));
    EXPECT_EQ(editor->getMenu()->getChildrenCount(), 2u);
    editor->closeEditor();
}

TEST_F(ImageEditorControllerTest, WithoutItsImagesThereIsNoEditor) {
    // No images are written to these folders, so create() finds none to load.
    PixelFolders empty;
    EXPECT_EQ(ImageEditorController::create(), nullptr);
}

TEST_F(ImageEditorControllerTest, PanningKeepsThePictureOverTheScreenAboveTheBar) {
    ImageEditorController* editor = openEditor();
    // The limits follow from the picture's half sizes, 400 and 550. Its x stays between 768 - 400
    // = 368 and 400, its y between 1024 - 550 = 474 and 550 + 109.568 = 659.568. A positive y in
    // the pan moves the picture down, so 1000 ends at the lower limit.
    const float barTop = 1024 * 0.107f;
    const struct {
        float x, y;
        Vec2 expected;
    } cases[] = {
        {10, 0, Vec2(394, 1024 * 0.607f)},
        {100, 0, Vec2(400, 1024 * 0.607f)},   // the left edge held at the screen's
        {-500, 0, Vec2(368, 1024 * 0.607f)},  // the right edge held at the screen's
        {0, -300, Vec2(384, 550 + barTop)},   // the bottom edge held at the bar
        {0, 1000, Vec2(384, 1024 - 550)},     // the top edge held at the screen's
    };
    for (const auto& c : cases) {
        // Each case starts from the opening position, and panGestureStarted has to follow so that
        // the pan is counted from there.
        editor->getGestureNode()->setPosition(384, 1024 * 0.607f);
        editor->panGestureStarted();
        editor->onPan(editor->getPanTag(), c.x, c.y, 0, 0);
        EXPECT_NEAR(editor->getGestureNode()->getPositionX(), c.expected.x, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(editor->getGestureNode()->getPositionY(), c.expected.y, 1e-3) << c.x << "," << c.y;
    }
    editor->closeEditor();
}

TEST_F(ImageEditorControllerTest, PinchingZoomsBetweenOneAndTwoPointThree) {
    ImageEditorController* editor = openEditor();
    engine::Node* node = editor->getGestureNode();
    const struct {
        float pinch;
        // A pinch to 2.3 is turned down and leaves the 1.9 of the case before it, so the order of
        // the cases matters; 2.25 is still accepted.
        float scale;
    } cases[] = {{1.2f, 1.2f}, {1.5f, 1.5f}, {1.9f, 1.9f}, {2.3f, 1.9f}, {2.25f, 2.25f}};
    // Called once for all the cases: each pinch is relative to the scale at the start, not to the
    // one before.
    editor->pinchGestureStarted();
    for (const auto& c : cases) {
        editor->onPinch(editor->getPinchTag(), 0, c.pinch, 384, 512);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scale) << "pinch " << c.pinch;
    }
    node->setScale(1.2f);
    editor->pinchGestureStarted();
    // 1.2 * 0.8 = 0.96 would fall below 1, so the scale stays where it was.
    editor->onPinch(editor->getPinchTag(), 0, 0.8f, 384, 512);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f) << "not below 1";
    editor->closeEditor();
}

TEST_F(ImageEditorControllerTest, DoneHandsTheFramedPictureCroppedAndScaledToTheObserver) {
    ImageEditorController* editor = openEditor();
    engine::Node* asNode = editor;
    // Done closes the editor at once, and this reference keeps it alive for the checks that
    // follow.
    asNode->retain();
    editor->panGestureStarted();
    editor->onPan(editor->getPanTag(), 100, 0, 0, 0);  // the picture's halves meet at x 400
    editor->doneButtonPressed(nullptr);
    ASSERT_NE(observer.edited, nullptr);
    EXPECT_EQ(observer.edited->getWidth(), 60);
    EXPECT_EQ(observer.edited->getHeight(), 60);
    // Columns 10 and 50 lie well to either side of the line where the halves meet, so scaling
    // cannot blur the result.
    EXPECT_EQ(observer.edited->getPixel(10, 30), kRed);
    EXPECT_EQ(observer.edited->getPixel(50, 30), kGreen);
    EXPECT_EQ(editor->getParent(), nullptr) << "closed at once";
    EXPECT_EQ(engine::AudioEngine::getInstance()->getRequests().back().file,
              "ZedazOvuvarad/sounds/painter/select_draw.mp3");
    // Closing also clears the editor's gesture tag.
    EXPECT_EQ(editor->getPinchTag(), 0);
    asNode->release();
}

TEST_F(ImageEditorControllerTest, DoneFramesThePictureInATargetOfItsOwnSizeAsItIsDrawn) {
    ImageEditorController* editor = ImageEditorController::create();
    ASSERT_NE(editor, nullptr);
    editor->editImage(&observer, picture, engine::Size(800, 1100));  // the picture's size: no scaling
    editor->panGestureStarted();
    // The pan stops at x 400, so the picture spans x 0 to 800 and each of its columns lands on the
    // target column of the same number.
    editor->onPan(editor->getPanTag(), 100, 0, 0, 0);  // to x 400: the halves meet at x 400
    editor->doneButtonPressed(nullptr);
    ASSERT_NE(observer.edited, nullptr);
    ASSERT_EQ(observer.edited->getWidth(), 800);
    ASSERT_EQ(observer.edited->getHeight(), 1100);
    EXPECT_EQ(observer.edited->getPixel(399, 500), kRed);
    EXPECT_EQ(observer.edited->getPixel(400, 500), kGreen);
    // The picture's bottom is at y 71.6, so the target's lowest rows stay clear.
    EXPECT_EQ(observer.edited->getPixel(10, 1099).a, 0);
    // Row 1000 is 99 rows above the lowest one, clear of the picture's bottom at 71.6.
    EXPECT_EQ(observer.edited->getPixel(10, 1000), kRed);
}

TEST_F(ImageEditorControllerTest, BackTellsTheObserverAndFadesOutOverHalfASecond) {
    ImageEditorController* editor = openEditor();
    engine::Node* picture = editor->getGestureNode();
    // Lets the test look at the picture's opacity and parent after the editor has let go of it.
    picture->retain();
    editor->backButtonPressed(nullptr);
    // The observer hears at once, before the fade has run.
    EXPECT_EQ(observer.cancelled, 1);
    EXPECT_EQ(observer.edited, nullptr);
    // 0.4 of the 0.5 seconds: the editor must still be there and partly faded. The fifth step ends
    // the fade and removes it.
    steps(4);
    EXPECT_EQ(editor->getParent(), scene) << "still fading";
    EXPECT_LT(picture->getOpacity(), 255);
    steps(1);
    EXPECT_EQ(picture->getParent(), nullptr) << "the editor has gone with its picture";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    picture->release();
}

// A scene that goes with the editor still open takes it along; the recogniser must not keep
// calling it.
TEST_F(ImageEditorControllerTest, AnEditorThatGoesWithoutClosingLeavesTheRecognizer) {
    ImageEditorController* editor = openEditor();
    // Read while the editor exists; after the drain only this number and the bare address may be
    // used.
    const int panTag = editor->getPanTag();
    qxServices::GestureListener* gone = editor;
    scene->removeAllChildren();
    // Removing the children and draining the pool drops the remaining references, so the editor is
    // destroyed without closeEditor having been called.
    engine::AutoreleasePool::instance().drain();
    qxServices::GestureRecognizer* recognizer = qxServices::GestureRecognizer::Instance();
    // Attaching is refused only to a listener attached already; the address is never followed.
    EXPECT_TRUE(recognizer->attachListener(gone, "", false)) << "the recogniser still holds the editor";
    // Undoes the attaching above before any event is sent, since the address no longer leads to an
    // object.
    recognizer->removeListener(gone);
    recognizer->panGestureStarted(panTag);
    // The old tag must now reach no listener; a call into the destroyed editor would show up here.
    recognizer->publishOnPanEvent(panTag, 10, 0, 0, 0);
}

}  // namespace
