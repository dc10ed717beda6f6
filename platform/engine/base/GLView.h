#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

class Touch;

// How the design resolution fills the frame.
enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to the frame
    NO_BORDER,     // scaled to cover the frame, cropped
    SHOW_ALL,      // scaled to fit inside the frame, letterboxed
    FIXED_HEIGHT,  // the design height kept, the width follows the frame
    FIXED_WIDTH,   // the design width kept, the height follows the frame
};

// The window the engine would draw into: its frame in pixels, the design resolution the
// game works in, and the entry for touches, which it reports in frame pixels (y down).
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    explicit GLView(const std::string& viewName);
    ~GLView() override;

    const std::string& getViewName() const;
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const;
    // Until set, the design resolution is the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const;
    float getScaleY() const;

    // Frame pixels to view points.
    Vec2 frameToView(float x, float y) const;
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    std::size_t getActiveTouchCount() const;

private:
    void updateScale();
    std::vector<Touch*> moveTouches(int count, const int ids[], const float xs[], const float ys[]);
    void finishTouches(bool cancelled, int count, const int ids[], const float xs[], const float ys[]);

    std::string m_viewName;
    Size m_frameSize;
    Size m_designResolutionSize;
    bool m_designResolutionSet = false;
    ResolutionPolicy m_policy = ResolutionPolicy::EXACT_FIT;
    float m_scaleX = 1;
    float m_scaleY = 1;
    Rect m_viewPort;
    std::map<int, Touch*> m_touches;
};

}  // namespace engine
