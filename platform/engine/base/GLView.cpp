/*
 * Maps a frame of any size onto a design resolution and turns raw touches into engine events. Each
 * change of frame or design size runs updateScale, whose scale and viewport frameToView then uses
 * to convert touch positions. A touch is created when its id begins, kept in m_touches while it is
 * down, and released once its end or cancel has been dispatched.
 */
#include "engine/base/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventTouch.h"
#include "engine/touch/Touch.h"

namespace engine {

GLView* GLView::create(const std::string& viewName) { return createAutoreleased<GLView>(viewName); }

GLView::GLView(const std::string& viewName) : m_viewName(viewName) {}

// Touches still down are released without an end or cancel event.
GLView::~GLView() {
    for (auto& entry : m_touches) entry.second->release();
}

const std::string& GLView::getViewName() const { return m_viewName; }

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    // Until a design resolution is chosen, it follows the frame and the scale stays 1.
    if (!m_designResolutionSet) m_designResolutionSize = m_frameSize;
    updateScale();
}

const Size& GLView::getFrameSize() const { return m_frameSize; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Refusing such sizes keeps updateScale from dividing by zero; the earlier resolution stays in
    // force.
    if (width <= 0 || height <= 0) return;
    m_designResolutionSize = Size(width, height);
    m_designResolutionSet = true;
    m_policy = policy;
    updateScale();
}

const Size& GLView::getDesignResolutionSize() const { return m_designResolutionSize; }
ResolutionPolicy GLView::getResolutionPolicy() const { return m_policy; }

Size GLView::getVisibleSize() const {
    // Only NO_BORDER cuts off part of the design area. A 960x640 design in a 1920x1080 frame has
    // scale 2, so 960x540 of it is visible and the origin is (0, 50).
    if (m_policy != ResolutionPolicy::NO_BORDER || !m_designResolutionSet) return m_designResolutionSize;
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((m_designResolutionSize.width - visible.width) / 2,
                (m_designResolutionSize.height - visible.height) / 2);
}

float GLView::getScaleX() const { return m_scaleX; }
float GLView::getScaleY() const { return m_scaleY; }

Vec2 GLView::frameToView(float x, float y) const {
    // Takes off the viewport's offset before dividing by the scale; y still runs in the frame's
    // direction.
    return Vec2((x - m_viewPort.origin.x) / m_scaleX, (y - m_viewPort.origin.y) / m_scaleY);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> began;
    for (int index = 0; index < count; ++index) {
        // An id that is already down is skipped, so its Touch is not overwritten and lost. If no
        // id is new, no event goes out.
        if (m_touches.count(ids[index])) continue;
        auto* touch = new Touch();
        Vec2 point = frameToView(xs[index], ys[index]);
        touch->setTouchInfo(ids[index], point.x, point.y);
        m_touches[ids[index]] = touch;
        began.push_back(touch);
    }
    if (began.empty()) return;
    Director::getInstance()->getEventDispatcher()->dispatchEvent(
        EventTouch::create(EventTouch::EventCode::BEGAN, began));
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> moved = moveTouches(count, ids, xs, ys);
    if (moved.empty()) return;
    Director::getInstance()->getEventDispatcher()->dispatchEvent(
        EventTouch::create(EventTouch::EventCode::MOVED, moved));
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(false, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(true, count, ids, xs, ys);
}

std::size_t GLView::getActiveTouchCount() const { return m_touches.size(); }

void GLView::updateScale() {
    m_scaleX = 1;
    m_scaleY = 1;
    // Without a frame size the scale stays 1; setFrameSize computes it again once the size is
    // known.
    if (m_designResolutionSet && m_frameSize.width > 0 && m_frameSize.height > 0) {
        m_scaleX = m_frameSize.width / m_designResolutionSize.width;
        m_scaleY = m_frameSize.height / m_designResolutionSize.height;
        switch (m_policy) {
            case ResolutionPolicy::EXACT_FIT:
                break;
            case ResolutionPolicy::NO_BORDER:
                // The larger scale fills the frame and lets the other axis overflow, which makes
                // the viewport's origin negative there.
                m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
                break;
            case ResolutionPolicy::SHOW_ALL:
                // The smaller scale shows the whole design: 960x640 in 1920x1080 gets min(2,
                // 1.6875), is drawn 1620 wide and leaves 150 on each side.
                m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
                break;
            case ResolutionPolicy::FIXED_HEIGHT:
                // Keeps the design height and rewrites the stored width, so
                // getDesignResolutionSize can differ from what was set: 960x640 in 1920x1080
                // becomes ceil(1920 / 1.6875) = 1138 wide.
                m_scaleX = m_scaleY;
                m_designResolutionSize.width = std::ceil(m_frameSize.width / m_scaleX);
                break;
            case ResolutionPolicy::FIXED_WIDTH:
                m_scaleY = m_scaleX;
                // For the same sizes the scale is 2 and the height becomes 540.
                m_designResolutionSize.height = std::ceil(m_frameSize.height / m_scaleY);
                break;
        }
    }
    Size shown(m_designResolutionSize.width * m_scaleX, m_designResolutionSize.height * m_scaleY);
    m_viewPort = Rect((m_frameSize.width - shown.width) / 2, (m_frameSize.height - shown.height) / 2,
                      shown.width, shown.height);
}

std::vector<Touch*> GLView::moveTouches(int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> moved;
    for (int index = 0; index < count; ++index) {
        auto found = m_touches.find(ids[index]);
        // An id that never began, or has already finished, is passed over.
        if (found == m_touches.end()) continue;
        Vec2 point = frameToView(xs[index], ys[index]);
        found->second->setTouchInfo(ids[index], point.x, point.y);
        moved.push_back(found->second);
    }
    return moved;
}

void GLView::finishTouches(bool cancelled, int count, const int ids[], const float xs[], const float ys[]) {
    std::vector<Touch*> finished = moveTouches(count, ids, xs, ys);
    if (finished.empty()) return;
    // Erased before dispatching, so handlers no longer see these touches counted as active and an
    // id may begin anew. Erasing drops only the pointer; the reference is held until the dispatch
    // returns.
    for (int index = 0; index < count; ++index) m_touches.erase(ids[index]);
    auto code = cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED;
    Director::getInstance()->getEventDispatcher()->dispatchEvent(EventTouch::create(code, finished));
    for (Touch* touch : finished) touch->release();
}

}  // namespace engine
