#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// The one director of the engine thread: the view and its sizes, the scene stack, and
// the frame step that drives timers, actions, the drawing and the autorelease pool.
//
// A step runs, in order: the functions queued for the engine thread, the scheduler, the
// actions, a pending scene change, the running scene's visit into the renderer (with a
// view), and the autorelease pool's drain. runWithScene enters
// its scene at once; replaceScene, pushScene and popScene take effect in the next step.
class Director {
public:
    enum class Projection { _2D, _3D };

    static Director* getInstance();

    void setOpenGLView(GLView* view);  // retained
    GLView* getOpenGLView() const;
    // The design resolution in points, zero without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const;
    // View points (y down) to world points (y up), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& worldPoint) const;

    void runWithScene(Scene* scene);
    // A transition scene is replaced by the scene it leads to.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    Scene* getRunningScene() const;  // null before the first scene
    bool isSceneChangePending() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    // A paused director holds timers and actions; queued functions still run.
    void pause();
    void resume();
    bool isPaused() const;
    void setDisplayStats(bool shown);
    bool isDisplayStats() const;
    void setDepthTest(bool on);
    bool isDepthTest() const;
    void setProjection(Projection projection);
    Projection getProjection() const;
    // Nothing to restore without a GPU; counted so a caller's recovery can be checked.
    void setGLDefaultValues();
    unsigned int getGLDefaultValuesCount() const;

    void step(float dt);
    // One step of the animation interval, while animating.
    void mainLoop();
    unsigned int getTotalFrames() const;
    float getDeltaTime() const;
    // Exits and releases every scene at the start of the next step.
    void end();
    // Back to the state of a new process: no scenes, view, timers, actions, listeners,
    // cached textures and frames, audio record or engine notification observers.
    void reset();
    void purgeCachedData();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;
    TextureCache* getTextureCache() const;
    Renderer* getRenderer() const;

private:
    Director();
    void setNextScene(Scene* scene, bool cleanupRunning);
    void applyNextScene();
    void exitScenes();
    void resetSettings();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<Renderer> m_renderer;

    GLView* m_view = nullptr;
    float m_contentScaleFactor = 1;
    std::vector<Scene*> m_sceneStack;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    bool m_endRequested = false;
    bool m_cleanupRunningScene = true;

    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_paused = false;
    bool m_displayStats = false;
    bool m_depthTest = false;
    Projection m_projection = Projection::_3D;
    unsigned int m_glDefaultValuesCount = 0;
    unsigned int m_totalFrames = 0;
    float m_deltaTime = 0;
};

}  // namespace engine
