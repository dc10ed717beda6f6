/*
 * Links the gestures that listeners ask for with the reports that come back for them. Requests go
 * down to m_impl, which switches the gesture in Java and answers its tag; an attached listener
 * that gives this tag then gets the matching reports through publishTo. The start of a rotation
 * and the end of a gesture carry no tag and go to all attached listeners. A shared tag must be
 * removed while its listener is still attached, because its users are counted among the listeners.
 */
#include "app/gestures/GestureRecognizer.h"

#include "app/gestures/GestureTags.h"
#include "app/gestures/HostActivityGestureSwitches.h"

namespace qxServices {

GestureRecognizer* GestureRecognizer::Instance() {
    // Held by pointer, so no destructor runs at exit and a listener that goes late can still
    // detach.
    static GestureRecognizer* recognizer = new GestureRecognizer(HostActivityGestureSwitches::instance());
    return recognizer;
}

// Unlike Instance, this does not make a recogniser, so a callback that comes too early gets null.
GestureRecognizer* GestureRecognizer::activeRecognizer() { return GestureRecognizerImpl::activeRecognizer(); }

// The constructor of m_impl publishes this pointer as the active recogniser. It runs after the
// listener base and m_swipe are set up because m_impl is declared last; keep it there.
GestureRecognizer::GestureRecognizer(GestureSwitches& switches) : m_impl(this, switches) {}

int GestureRecognizer::addPinchRecognizer(bool shared) { return m_impl.addPinch(shared); }

int GestureRecognizer::addTapRecognizer(int, int, bool shared) { return m_impl.addTap(shared); }

int GestureRecognizer::addPanRecognizer(int touches, int, bool shared, bool swipe) {
    // Stored before the request is made, so it takes effect even when Java answers 0 or a shared
    // tag is reused.
    m_swipe = swipe;
    return m_impl.addPan(touches, shared);
}

int GestureRecognizer::addRotationRecognizer(bool shared) { return m_impl.addRotation(shared); }

int GestureRecognizer::addLongPressRecognizer() { return kLongPressTag; }

void GestureRecognizer::removeRecognizer(int tag, bool shared) {
    if (shared && !isLastUserOf(tag)) return;
    m_impl.remove(tag);
}

// Whether, for one of the four gestures, exactly one listener uses the tag.
bool GestureRecognizer::isLastUserOf(int tag) const {
    // With two listeners on pinch tag 1 the pinch counter reaches 2 and the answer is false, so
    // the gesture stays on; with one it is 1 and the tag may go. With none it is 0, which is also
    // false.
    int tap = 0, pan = 0, pinch = 0, rotation = 0;
    for (const GestureListener* listener : listeners()) {
        tap += listener->getTapTag() == tag;
        pan += listener->getPanTag() == tag;
        pinch += listener->getPinchTag() == tag;
        rotation += listener->getRotationTag() == tag;
    }
    return tap == 1 || pan == 1 || pinch == 1 || rotation == 1;
}

void GestureRecognizer::removeAllRecognizers() { m_impl.removeAll(); }

int GestureRecognizer::getRecognizerByTag(int tag) const {
    return m_impl.isEnabled(tag) ? tag : kNoGestureTag;
}

void GestureRecognizer::setActiveRect(const engine::Rect& rect) { m_impl.setActiveRect(rect); }

engine::Rect GestureRecognizer::getActiveRect() { return m_impl.getActiveRect(); }

template <typename Call>
void GestureRecognizer::publishTo(int (GestureListener::*tagOf)() const, int tag, Call call) {
    forEachListener([&](GestureListener* listener) {
        // The tag is read just before the call, so a listener whose tag was cleared by an earlier
        // callback of the same report is passed over.
        if ((listener->*tagOf)() == tag) call(listener);
    });
}

void GestureRecognizer::publishOnPinchEvent(int tag, float unused, float scale, float x, float y) {
    publishTo(&GestureListener::getPinchTag, tag,
              [&](GestureListener* l) { l->onPinch(tag, unused, scale, x, y); });
}

void GestureRecognizer::publishOnPanEvent(int tag, float x, float y, float vx, float vy) {
    publishTo(&GestureListener::getPanTag, tag, [&](GestureListener* l) { l->onPan(tag, x, y, vx, vy); });
}

void GestureRecognizer::publishOnTapEvent(int tag) {
    publishTo(&GestureListener::getTapTag, tag, [&](GestureListener* l) { l->onTap(tag); });
}

void GestureRecognizer::publishOnRotationEvent(int tag, float angle, float unused) {
    publishTo(&GestureListener::getRotationTag, tag,
              [&](GestureListener* l) { l->onRotation(tag, angle, unused); });
}

void GestureRecognizer::publishOnSwipeEvent(int tag, float first, float second, const engine::Vec2& from,
                                            const engine::Vec2& to) {
    publishTo(&GestureListener::getPanTag, tag,
              [&](GestureListener* l) { l->onSwipe(tag, first, second, from, to); });
}

void GestureRecognizer::pinchGestureStarted(int tag) {
    publishTo(&GestureListener::getPinchTag, tag, [](GestureListener* l) { l->pinchGestureStarted(); });
}

void GestureRecognizer::panGestureStarted(int tag) {
    publishTo(&GestureListener::getPanTag, tag, [](GestureListener* l) { l->panGestureStarted(); });
}

void GestureRecognizer::rotateGestureStarted() {
    forEachListener([](GestureListener* listener) { listener->rotateGestureStarted(); });
}

void GestureRecognizer::gestureEnded(GestureListener::GestureType type) {
    // The listener has to tell from the type whether the end concerns it.
    forEachListener([type](GestureListener* listener) { listener->gestureEnded(type); });
}

void GestureRecognizer::onSwipe(int tag, float first, float second, const engine::Vec2& from,
                                const engine::Vec2& to) {
    if (m_swipe) publishOnSwipeEvent(tag, first, second, from, to);
}

}  // namespace qxServices
