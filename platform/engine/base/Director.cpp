/*
 * Drives the frame and keeps the scenes alive by hand-counted references. Scene changes rearrange
 * the stack and park their target in m_nextScene; applyNextScene then swaps it with m_runningScene
 * and sends the exit and enter callbacks. A stack entry, the running slot and the pending slot
 * each hold a reference of their own, so a scene taken off the stack lives on until it has left.
 * Ending is deferred as well, through a flag that step reads first.
 */
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionScene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/EventDispatcher.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

namespace {
// Passes null and ordinary scenes through unchanged, so callers test the result for null, not the
// argument.
Scene* withoutTransition(Scene* scene) {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    return transition ? transition->getInScene() : scene;
}
}  // namespace

// The object is never deleted, so the managers it owns are not torn down at process exit.
Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()),
      m_textureCache(std::make_unique<TextureCache>()),
      m_renderer(std::make_unique<Renderer>()) {}

void Director::setOpenGLView(GLView* view) {
    // Retains first, so setting the view already held cannot drop its last reference.
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

GLView* Director::getOpenGLView() const { return m_view; }
Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size::ZERO; }
Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScaleFactor; }
Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : Size::ZERO; }
Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO; }

void Director::setContentScaleFactor(float scale) {
    if (scale > 0) m_contentScaleFactor = scale;
}

float Director::getContentScaleFactor() const { return m_contentScaleFactor; }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    // With a height of 640, y 100 becomes 540, and the same subtraction turns 540 back into 100,
    // which is why convertToUI has the same formula.
    return Vec2(viewPoint.x, getWinSize().height - viewPoint.y);
}

Vec2 Director::convertToUI(const Vec2& worldPoint) const {
    return Vec2(worldPoint.x, getWinSize().height - worldPoint.y);
}

void Director::runWithScene(Scene* scene) {
    scene = withoutTransition(scene);
    QX_ASSERT(scene && !m_runningScene && m_sceneStack.empty());
    // Repeats the asserted condition as a plain return, so a null scene or a second start changes
    // nothing even if execution goes on past the assertion.
    if (!scene || m_runningScene || !m_sceneStack.empty()) return;
    pushScene(scene);
    applyNextScene();
}

void Director::replaceScene(Scene* scene) {
    scene = withoutTransition(scene);
    QX_ASSERT(scene);
    if (!scene) return;
    if (m_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    // The new scene is retained before the old entry is released because both may be the same
    // object. A replaced scene that is running still has the reference of m_runningScene.
    scene->retain();
    m_sceneStack.back()->release();
    m_sceneStack.back() = scene;
    setNextScene(scene, true);
}

void Director::pushScene(Scene* scene) {
    scene = withoutTransition(scene);
    QX_ASSERT(scene);
    if (!scene) return;
    scene->retain();
    m_sceneStack.push_back(scene);
    // False skips cleanup of the covered scene, which stays on the stack and is entered again when
    // this one is popped.
    setNextScene(scene, false);
}

void Director::popScene() {
    // With A below B, B goes and A becomes the pending scene. With a single entry there is nothing
    // to return to, so the stack is left as it is for exitScenes to empty.
    if (m_sceneStack.size() <= 1) {
        end();
        return;
    }
    m_sceneStack.back()->release();
    m_sceneStack.pop_back();
    setNextScene(m_sceneStack.back(), true);
}

Scene* Director::getRunningScene() const { return m_runningScene; }
bool Director::isSceneChangePending() const { return m_nextScene != nullptr; }

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_animationInterval = seconds;
}

double Director::getAnimationInterval() const { return m_animationInterval; }
void Director::startAnimation() { m_animating = true; }
void Director::stopAnimation() { m_animating = false; }
bool Director::isAnimating() const { return m_animating; }
void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }
bool Director::isPaused() const { return m_paused; }
void Director::setDisplayStats(bool shown) { m_displayStats = shown; }
bool Director::isDisplayStats() const { return m_displayStats; }
void Director::setDepthTest(bool on) { m_depthTest = on; }
bool Director::isDepthTest() const { return m_depthTest; }
void Director::setProjection(Projection projection) { m_projection = projection; }
Director::Projection Director::getProjection() const { return m_projection; }
void Director::setGLDefaultValues() { ++m_glDefaultValuesCount; }
unsigned int Director::getGLDefaultValuesCount() const { return m_glDefaultValuesCount; }

void Director::step(float dt) {
    // The rest of this step still runs after the scenes are gone, so queued functions and timers
    // must cope with having no running scene.
    if (m_endRequested) exitScenes();
    m_scheduler->runFunctionsQueuedForEngineThread();
    // While paused, m_deltaTime keeps its last value, but scene changes, drawing, the frame count
    // and the drain go on.
    if (!m_paused) {
        m_deltaTime = dt;
        m_actionManager->beginStep();
        m_scheduler->update(dt);
        m_actionManager->update(dt);
    }
    // Placed after timers and actions and before drawing, so a scene they ask for is already drawn
    // in this step.
    applyNextScene();
    if (m_view && m_runningScene) m_renderer->render(*m_runningScene, m_contentScaleFactor);
    ++m_totalFrames;
    AutoreleasePool::instance().drain();
}

void Director::mainLoop() {
    // Passes the nominal interval, not measured time: at 1/60 a late frame still advances timers
    // by about 0.0167 seconds.
    if (m_animating) step(static_cast<float>(m_animationInterval));
}

unsigned int Director::getTotalFrames() const { return m_totalFrames; }
float Director::getDeltaTime() const { return m_deltaTime; }

// Asked for from inside a touch, a timer or a layout handler, the scenes those are walking
// must live on until the frame is over, so the next step ends them.
void Director::end() { m_endRequested = true; }

void Director::exitScenes() {
    m_endRequested = false;
    if (m_nextScene) m_nextScene->release();
    m_nextScene = nullptr;
    if (Scene* running = m_runningScene) {
        // Cleared before the callbacks, so getRunningScene answers null inside them; the local
        // pointer carries the reference to release.
        m_runningScene = nullptr;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> stack;
    stack.swap(m_sceneStack);
    for (Scene* scene : stack) scene->release();
    // From here mainLoop does nothing until startAnimation or resetSettings turns it on again.
    m_animating = false;
}

void Director::reset() {
    exitScenes();
    // Old managers go first, while nodes they free can still reach the others.
    m_actionManager = std::make_unique<ActionManager>();
    m_textureCache = std::make_unique<TextureCache>();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    NotificationCenter::getInstance()->removeAllObservers();
    AudioEngine::getInstance()->reset();
    AutoreleasePool::instance().drain();
    // The dispatcher, the scheduler and the view outlast the first drain, so objects freed there
    // can still reach them. The second drain takes whatever their own removal autoreleased.
    m_eventDispatcher = std::make_unique<EventDispatcher>();
    m_scheduler = std::make_unique<Scheduler>();
    setOpenGLView(nullptr);
    AutoreleasePool::instance().drain();
    resetSettings();
}

void Director::purgeCachedData() {
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    m_textureCache->removeUnusedTextures();
}

Scheduler* Director::getScheduler() const { return m_scheduler.get(); }
ActionManager* Director::getActionManager() const { return m_actionManager.get(); }
EventDispatcher* Director::getEventDispatcher() const { return m_eventDispatcher.get(); }
TextureCache* Director::getTextureCache() const { return m_textureCache.get(); }
Renderer* Director::getRenderer() const { return m_renderer.get(); }

void Director::setNextScene(Scene* scene, bool cleanupRunning) {
    // Retaining first lets the scene already pending be asked for again. A later request in the
    // same frame takes the place of an earlier one, whose scene is not entered.
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
    m_cleanupRunningScene = cleanupRunning;
}

void Director::applyNextScene() {
    Scene* next = m_nextScene;
    if (!next) return;
    // Cleared before the callbacks, so a change asked for inside one of them stays pending for the
    // next step.
    m_nextScene = nullptr;
    if (Scene* leaving = m_runningScene) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        if (m_cleanupRunningScene) leaving->cleanup();
        leaving->release();
    }
    // Takes over the reference made in setNextScene, hence no retain here.
    m_runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// Repeats the initial values given in the class, so a new setting needs its default in both
// places.
void Director::resetSettings() {
    m_contentScaleFactor = 1;
    m_cleanupRunningScene = true;
    m_animationInterval = 1.0 / 60;
    m_animating = true;
    m_paused = false;
    m_displayStats = false;
    m_depthTest = false;
    m_projection = Projection::_3D;
    m_glDefaultValuesCount = 0;
    m_totalFrames = 0;
    m_deltaTime = 0;
}

}  // namespace engine
