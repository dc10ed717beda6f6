#pragma once

#include <string>

#include "app/gestures/GestureListener.h"
#include "app/gestures/GestureRecognizerImpl.h"
#include "app/gestures/ListenerManager.h"

namespace qxServices {

// Keeps the gesture listeners and the gestures switched on for them, and routes each report of
// the Java side to the listeners whose tag for that gesture is the reported one. Runs on the
// engine thread; the Java callbacks reach it through the engine-thread queue.
class GestureRecognizer : public VEVuzadide::ListenerManager<GestureListener, std::string> {
public:
    // The recogniser over the host activity's switches; made on first use, never freed.
    static GestureRecognizer* Instance();
    // The one the Java callbacks reach, or null before there is one. Any thread.
    static GestureRecognizer* activeRecognizer();

    explicit GestureRecognizer(GestureSwitches& switches);

    int addPinchRecognizer(bool shared);
    int addTapRecognizer(int taps, int touches, bool shared);
    int addPanRecognizer(int touches, int maximumTouches, bool shared, bool swipe);
    int addRotationRecognizer(bool shared);
    int addLongPressRecognizer();
    // A shared tag goes only when it is the last listener's that uses it.
    void removeRecognizer(int tag, bool shared);
    // Forgets every request without telling Java.
    void removeAllRecognizers();
    // The tag while its gesture is switched on, else 0.
    int getRecognizerByTag(int tag) const;
    void setActiveRect(const engine::Rect& rect);
    engine::Rect getActiveRect();

    void publishOnPinchEvent(int tag, float unused, float scale, float x, float y);
    void publishOnPanEvent(int tag, float x, float y, float vx, float vy);
    void publishOnTapEvent(int tag);
    void publishOnRotationEvent(int tag, float angle, float unused);
    void publishOnSwipeEvent(int tag, float first, float second, const engine::Vec2& from,
                             const engine::Vec2& to);
    void pinchGestureStarted(int tag);
    void panGestureStarted(int tag);
    void rotateGestureStarted();
    void gestureEnded(GestureListener::GestureType type);
    // Reaches the pan listeners only when the last pan request asked for swipes.
    void onSwipe(int tag, float first, float second, const engine::Vec2& from, const engine::Vec2& to);

private:
    template <typename Call>
    void publishTo(int (GestureListener::*tagOf)() const, int tag, Call call);
    bool isLastUserOf(int tag) const;

    bool m_swipe = false;
    GestureRecognizerImpl m_impl;
};

}  // namespace qxServices
