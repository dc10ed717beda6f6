/*
 * Counts the requests for each gesture tag and drives the Java switches from that count. An add
 * calls the switch and records the tag it answers, unless a shared request can reuse a tag already
 * held; a remove takes one request away and switches the gesture off when none is left. The object
 * also publishes its recogniser in a static pointer, through which callbacks find it.
 */
#include "app/gestures/GestureRecognizerImpl.h"

#include <atomic>

#include "app/gestures/GestureTags.h"
#include "kzs/diagnostics/Log.h"

namespace qxServices {

namespace {
const char* const kTag = "QX";

// Atomic because it is read from any thread while the recogniser may be made or destroyed on
// another.
std::atomic<GestureRecognizer*> active{nullptr};
}  // namespace

GestureRecognizerImpl::GestureRecognizerImpl(GestureRecognizer* recognizer, GestureSwitches& switches)
    : m_recognizer(recognizer), m_switches(switches) {
    active.store(recognizer);
}

GestureRecognizerImpl::~GestureRecognizerImpl() {
    GestureRecognizer* self = m_recognizer;
    // Clears the pointer only if it still names this recogniser: when B was made after A,
    // destroying A leaves B active. The exchange writes to its first argument on failure, hence
    // the local copy.
    active.compare_exchange_strong(self, nullptr);
}

GestureRecognizer* GestureRecognizerImpl::activeRecognizer() { return active.load(); }

int GestureRecognizerImpl::add(int tag, bool shared, int (GestureSwitches::*switchOn)(bool)) {
    // Shared requests add up to one entry: after two shared pinch requests m_enabled holds a
    // single 1, so one remove switches pinch off. The caller must therefore check that no other
    // listener still uses the tag. An unshared request calls the switch each time.
    if (shared && m_shared.count(tag)) return tag;
    return record((m_switches.*switchOn)(true), shared);
}

// A gesture Java could not switch on is not counted, so a later request tries again.
int GestureRecognizerImpl::record(int tag, bool shared) {
    if (tag == kNoGestureTag) return kNoGestureTag;
    m_enabled.insert(tag);
    if (shared) m_shared.insert(tag);
    qxLog(kLogTrace, kTag, "GestureRecognizer: gesture %d on (%zu requests)", tag, m_enabled.count(tag));
    return tag;
}

int GestureRecognizerImpl::addPinch(bool shared) {
    return add(kPinchTag, shared, &GestureSwitches::switchPinch);
}

int GestureRecognizerImpl::addTap(bool shared) { return add(kTapTag, shared, &GestureSwitches::switchTap); }

int GestureRecognizerImpl::addRotation(bool shared) {
    return add(kRotationTag, shared, &GestureSwitches::switchRotation);
}

// A shared pan request hands the touch count to Java again before it reuses the shared tag.
int GestureRecognizerImpl::addPan(int touches, bool shared) {
    int tag = m_switches.switchPan(true, touches);
    if (shared && m_shared.count(kPanTag)) return kPanTag;
    return record(tag, shared);
}

void GestureRecognizerImpl::remove(int tag) {
    if (m_shared.erase(tag)) qxLog(kLogTrace, kTag, "GestureRecognizer: shared gesture %d released", tag);
    // Erasing by iterator takes out one request; erasing by value would drop all requests for the
    // tag at once.
    auto entry = m_enabled.find(tag);
    if (entry != m_enabled.end()) m_enabled.erase(entry);
    qxLog(kLogTrace, kTag, "GestureRecognizer: gesture %d removed (%zu requests left)", tag,
          m_enabled.count(tag));
    // Also with no request left to remove: one forgotten by removeAll is still on in Java.
    if (!m_enabled.count(tag)) switchOff(tag);
}

void GestureRecognizerImpl::switchOff(int tag) {
    // A tag without a switch, such as 0 or the long press tag, matches no case and is just traced.
    switch (tag) {
        case kPinchTag:
            m_switches.switchPinch(false);
            break;
        case kTapTag:
            m_switches.switchTap(false);
            break;
        case kPanTag:
            m_switches.switchPan(false, 1);
            break;
        case kRotationTag:
            m_switches.switchRotation(false);
            break;
    }
    qxLog(kLogTrace, kTag, "GestureRecognizer: gesture %d off", tag);
}

void GestureRecognizerImpl::removeAll() {
    // With both sets empty, the next shared request calls the Java switch again instead of reusing
    // the tag.
    m_enabled.clear();
    m_shared.clear();
}

bool GestureRecognizerImpl::isEnabled(int tag) const { return m_enabled.count(tag) > 0; }

void GestureRecognizerImpl::setActiveRect(const engine::Rect& rect) { m_switches.setActiveRect(rect); }

engine::Rect GestureRecognizerImpl::getActiveRect() { return m_switches.getActiveRect(); }

}  // namespace qxServices
