#pragma once

#include <set>

#include "app/gestures/GestureSwitches.h"

namespace qxServices {

class GestureRecognizer;

// Which gestures are switched on in Java, one entry per request, and the tags shared between
// requesters. Switching happens only on the first request of a gesture and its last removal.
class GestureRecognizerImpl {
public:
    // Makes the recogniser the one the Java callbacks reach (until this is destroyed).
    GestureRecognizerImpl(GestureRecognizer* recognizer, GestureSwitches& switches);
    ~GestureRecognizerImpl();
    GestureRecognizerImpl(const GestureRecognizerImpl&) = delete;
    GestureRecognizerImpl& operator=(const GestureRecognizerImpl&) = delete;

    // The recogniser the Java callbacks reach, or null before there is one. Any thread.
    static GestureRecognizer* activeRecognizer();

    int addPinch(bool shared);
    int addTap(bool shared);
    int addPan(int touches, bool shared);
    int addRotation(bool shared);
    void remove(int tag);
    void removeAll();
    bool isEnabled(int tag) const;

    void setActiveRect(const engine::Rect& rect);
    engine::Rect getActiveRect();

private:
    int add(int tag, bool shared, int (GestureSwitches::*switchOn)(bool));
    int record(int tag, bool shared);
    void switchOff(int tag);

    GestureRecognizer* m_recognizer;
    GestureSwitches& m_switches;
    std::multiset<int> m_enabled;
    std::set<int> m_shared;  // the gestures whose tag is shared
};

}  // namespace qxServices
