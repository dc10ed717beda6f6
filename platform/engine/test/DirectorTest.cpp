/*
 * Drives the director by hand, one simulated step at a time, and checks what a step does to the
 * autorelease pool, timers, actions, scenes and the renderer. Other tests cover window sizes under
 * each design policy, render textures, and the audio engine's record of requests. The director and
 * audio engine are singletons, so state carries across calls within a test and the base fixture
 * resets the director between tests. Several effects, such as ending the director, take place only
 * at the next step.
 */
#include <vector>

#include "EngineTest.h"
#include "engine/actions/MoveTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "kzs/testing/PixelFolders.h"

using namespace engine;

namespace {

// Reports its own destruction through a flag, which must outlive the object. The next object is
// handed over with its one reference, which the destructor passes to the pool.
class WatchedRef : public Ref {
public:
    explicit WatchedRef(bool* destroyed, WatchedRef* next = nullptr) : m_destroyed(destroyed), m_next(next) {}
    // Hands a further object to the pool on its way out.
    ~WatchedRef() override {
        *m_destroyed = true;
        // This can run while the pool is draining, so the pool must cope with growing in the
        // middle of its own drain.
        if (m_next) m_next->autorelease();
    }

private:
    bool* m_destroyed;
    WatchedRef* m_next;
};

class DirectorTest : public engine::testing::EngineTest {};

TEST_F(DirectorTest, EachStepDrainsThePoolIncludingWhatDrainingAddsToIt) {
    bool first = false, second = false, kept = false;
    // This one is not in the pool yet; it gets there only when the first object is destroyed.
    auto* later = new WatchedRef(&second);
    (new WatchedRef(&first, later))->autorelease();
    auto* held = new WatchedRef(&kept);
    held->autorelease();
    // The count goes from 1 to 2 here, the drain takes it back to 1, and the release at the end
    // destroys the object.
    held->retain();
    director()->step(0.1f);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(kept);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    held->release();
    EXPECT_TRUE(kept);
}

TEST_F(DirectorTest, WindowSizesFollowTheDesignResolutionAndItsPolicy) {
    GLView* view = director()->getOpenGLView();
    EXPECT_EQ(director()->getWinSize(), Size(768, 1024)) << "the frame until a design resolution is set";
    view->setFrameSize(1536, 2048);
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director()->setContentScaleFactor(2);
    EXPECT_EQ(director()->getWinSize(), Size(768, 1024));
    // The window size stays in design points, and the pixel size is that times the content scale
    // of 2.
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(1536, 2048));
    view->setFrameSize(1000, 1000);
    // The scales are 1000 / 500 = 2 and 1000 / 250 = 4, and this policy takes the larger so no
    // edge stays bare. The frame then shows 1000 / 4 = 250 points each way, and the cut width is
    // shared by both sides: (500 - 250) / 2 = 125.
    view->setDesignResolutionSize(500, 250, ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(director()->getVisibleSize(), Size(250, 250));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(125, 0));
    // The height of 250 is kept at scale 4, so the width becomes 1000 / 4 = 250 in place of the
    // 500 asked for.
    view->setDesignResolutionSize(500, 250, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(director()->getWinSize(), Size(250, 250));
    director()->setOpenGLView(nullptr);
    EXPECT_EQ(director()->getWinSize(), Size::ZERO);
}

TEST_F(DirectorTest, APausedDirectorHoldsTimersAndActionsButRunsQueuedFunctions) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.2f, Vec2(10, 0)));
    int ticks = 0, queued = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    director()->pause();
    // Queued work still runs while paused, and just once: five steps leave the counter at 1.
    director()->getScheduler()->performFunctionInEngineThread([&] { ++queued; });
    steps(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    director()->resume();
    // Two steps of 0.1 finish the 0.2 second move. The timer reads 2 and not 7, so the paused
    // steps are not made up later.
    steps(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(DirectorTest, TheMainLoopStepsByTheAnimationIntervalWhileAnimating) {
    // The main loop takes no time argument; it passes this interval on as the step's delta.
    director()->setAnimationInterval(1.0 / 30);
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 30);
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    director()->stopAnimation();
    director()->mainLoop();
    EXPECT_EQ(director()->getTotalFrames(), 1u);
}

TEST_F(DirectorTest, EndExitsTheScenesAtTheNextStepAndResetForgetsEverything) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // One second is longer than the single step below, so the action count falls to zero because
    // the scene exits, not because the move is done.
    node->runAction(MoveTo::create(1, Vec2(1, 1)));
    AudioEngine::getInstance()->playEffect("a.mp3");
    // The test needs its own hold, since it reads the scene and its node after the director has
    // let go.
    scene->retain();
    director()->end();
    EXPECT_EQ(director()->getRunningScene(), scene) << "what called end still runs on it";
    EXPECT_TRUE(scene->isRunning());
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->release();
    // Reset goes further than end: the view and the recorded audio requests go too.
    director()->reset();
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_TRUE(AudioEngine::getInstance()->getRequests().empty());
}

// The frame's visit reaches the renderer through the transforms of the visible nodes; pixels
// are left to render textures.
TEST_F(DirectorTest, EachStepWithAViewDrawsTheRunningSceneIntoTheRenderer) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    auto* texture = new Texture2D(std::string(), 4, 4);
    Sprite* sprite = Sprite::createWithTexture(texture);
    // The sprite holds its own reference, so the one from new is given up and the texture lives as
    // long as the sprite.
    texture->release();
    parent->addChild(sprite);
    parent->addChild(LayerColor::create(Color4B{0, 0, 255, 255}, 8, 8));
    Node* hidden = Node::create();
    // An invisible node is not visited and neither are its children, so the red layer adds nothing
    // to the counts.
    hidden->setVisible(false);
    hidden->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 8, 8));
    scene->addChild(parent);
    scene->addChild(hidden);
    steps(1);
    const Renderer* renderer = director()->getRenderer();
    EXPECT_EQ(renderer->getDrawCallCount(), 2u) << "the sprite and the visible layer";
    EXPECT_EQ(renderer->getVisitCount(), 4u) << "the scene, the parent and its two children";
    EXPECT_EQ(DrawTarget::getActive(), nullptr);

    // With the parent gone, a drawn frame would have no sprite or layer to count. The count
    // staying at 2 therefore shows that the last frame's figures were left alone.
    director()->setOpenGLView(nullptr);
    parent->removeFromParent();
    steps(1);
    EXPECT_EQ(renderer->getDrawCallCount(), 2u) << "no view, no frame drawn";
}

TEST_F(DirectorTest, ARenderTextureCountsWhatIsVisitedIntoItAndImagesShowItsClearColour) {
    KZS::testing::PixelFolders folders;
    Node* tree = Node::create();
    tree->addChild(Node::create());
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Node::create());
    tree->addChild(hidden);
    RenderTexture* target = RenderTexture::create(4, 2);
    ASSERT_NE(target, nullptr);
    // No target is open yet, so this visit does not count; otherwise the total below would be 4.
    tree->visit();
    // The alpha of 0.5 becomes 0.5 * 255 = 127.5, rounded up to 128 in the image.
    target->beginWithClear(1, 0, 0, 0.5f);
    EXPECT_EQ(RenderTexture::getActive(), target);
    tree->visit();
    target->end();
    EXPECT_EQ(RenderTexture::getActive(), nullptr);
    EXPECT_EQ(target->getVisitCount(), 2u) << "the tree and its visible child";
    // The caller owns the new image and must release it.
    Image* image = target->newImage();
    EXPECT_EQ(image->getWidth(), 4);
    EXPECT_EQ(image->getPixel(3, 1), (Color4B{255, 0, 0, 128}));
    image->release();
    EXPECT_EQ(target->getSprite()->getContentSize(), Size(4, 2));
    EXPECT_TRUE(target->saveToFile("shot.png"));
    EXPECT_EQ(target->getSavedFiles(), std::vector<std::string>{"shot.png"});
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
}

TEST_F(DirectorTest, TheAudioEngineRecordsWhatItIsAskedToPlay) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("music/theme.mp3", true);
    unsigned int splash = audio->playEffect("sfx/splash.mp3", false, 1, 0, 0.5f);
    unsigned int loop = audio->playEffect("sfx/hum.mp3", true);
    EXPECT_NE(splash, loop);
    EXPECT_NE(splash, 0u);
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(splash));
    audio->resumeAllEffects();
    audio->stopEffect(splash);
    EXPECT_FALSE(audio->isEffectPlaying(splash));
    EXPECT_TRUE(audio->isEffectPlaying(loop));
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusic(), "music/theme.mp3");
    // Volumes above 1 are cut down to 1.
    audio->setEffectsVolume(3);
    EXPECT_EQ(audio->getEffectsVolume(), 1);
    using Kind = AudioEngine::Request::Kind;
    const auto& requests = audio->getRequests();
    // The seven are music, two effects, pause all, resume all, stop effect and pause music.
    // Setting the volume adds no request.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].kind, Kind::PlayMusic);
    EXPECT_TRUE(requests[0].loop);
    EXPECT_EQ(requests[1].kind, Kind::PlayEffect);
    EXPECT_EQ(requests[1].volume, 0.5f);
    EXPECT_EQ(requests[2].loop, true);
    EXPECT_EQ(requests[5].kind, Kind::StopEffect);
    // The stop call was given only an id, yet its request carries the file name too.
    EXPECT_EQ(requests[5].file, "sfx/splash.mp3");
    EXPECT_EQ(requests[5].effectId, splash);
}

}  // namespace
