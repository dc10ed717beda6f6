/*
 * Checks the two jobs of GestureRecognizer: turning requests for gestures into on and off calls to
 * Java, and handing Java's reports to the attached listeners. RecordedSwitches takes Java's place
 * and lists the calls; RecordingListener lists what it hears as short strings, so each test
 * compares whole sequences. Requests are either shared, where repeats count as one, or counted,
 * where each needs its own removal. Reports go out by tag, except for those that carry none and
 * reach every listener. The recognizer holds plain pointers, so a listener on the stack must be
 * detached before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gestures/GestureRecognizer.h"
#include "app/gestures/GestureTags.h"

namespace {

using qxServices::GestureListener;
using qxServices::GestureRecognizer;
using qxServices::kPanTag;
using qxServices::kPinchTag;
using qxServices::kRotationTag;
using qxServices::kTapTag;

// Java's switches, recorded; a switch answers its gesture's tag unless told to fail.
class RecordedSwitches : public qxServices::GestureSwitches {
public:
    int switchPinch(bool on) override { return answer("pinch", on, kPinchTag); }
    // The touch count goes into the recorded text because a pan, unlike the other gestures, can be
    // switched on again with a different count.
    int switchPan(bool on, int touches) override {
        return answer("pan/" + std::to_string(touches), on, kPanTag);
    }
    int switchTap(bool on) override { return answer("tap", on, kTapTag); }
    int switchRotation(bool on) override { return answer("rotation", on, kRotationTag); }
    void setActiveRect(const engine::Rect&) override {}
    engine::Rect getActiveRect() override { return engine::Rect(); }

    std::vector<std::string> calls;
    // Makes each switch answer kNoGestureTag, as if Java could not do it.
    bool failing = false;

private:
    int answer(const std::string& gesture, bool on, int tag) {
        // The call is recorded before the answer is chosen, so failed attempts appear in the list
        // too.
        calls.push_back(gesture + (on ? " on" : " off"));
        return failing ? qxServices::kNoGestureTag : tag;
    }
};

// A listener that records what reaches it.
class RecordingListener : public GestureListener {
public:
    // A listener hears a tagged report only when the tag equals the one it holds for that gesture;
    // the tests pass 0 for a gesture it does not want.
    RecordingListener(int pinch, int tap, int pan, int rotation) {
        m_pinchTag = pinch;
        m_tapTag = tap;
        m_panTag = pan;
        m_rotationTag = rotation;
    }
    void onPinch(int tag, float, float scale, float x, float y) override {
        heard("pinch " + std::to_string(tag) + " " + number(scale) + " " + number(x) + " " + number(y));
    }
    void onPan(int tag, float x, float y, float, float) override {
        heard("pan " + std::to_string(tag) + " " + number(x) + " " + number(y));
    }
    void onTap(int tag) override { heard("tap " + std::to_string(tag)); }
    void onRotation(int tag, float angle, float) override {
        heard("rotation " + std::to_string(tag) + " " + number(angle));
    }
    void onSwipe(int tag, float, float, const engine::Vec2& from, const engine::Vec2& to) override {
        // One coordinate from each point is enough to show that both arrive, and in the right
        // order.
        heard("swipe " + std::to_string(tag) + " " + number(from.x) + " " + number(to.y));
    }
    void pinchGestureStarted() override { heard("pinch started"); }
    void panGestureStarted() override { heard("pan started"); }
    void rotateGestureStarted() override { heard("rotate started"); }
    void gestureEnded(GestureType type) override { heard("ended " + std::to_string(type)); }

    std::vector<std::string> events;

private:
    // Cuts the value to a whole number to keep the expected strings short, so test values should
    // be whole too.
    static std::string number(float value) { return std::to_string(static_cast<int>(value)); }
    void heard(const std::string& event) { events.push_back(event); }
};

class GestureRecognizerTest : public ::testing::Test {
protected:
    // Must be declared before the recognizer, which is built on it and has to be destroyed first.
    RecordedSwitches switches;
    GestureRecognizer recognizer{switches};
};

TEST_F(GestureRecognizerTest, SharedRequestsSwitchAGestureOnOnce) {
    EXPECT_EQ(recognizer.addPinchRecognizer(true), kPinchTag);
    // A repeated shared request still gets the tag as its answer, but causes no second "pinch on".
    EXPECT_EQ(recognizer.addPinchRecognizer(true), kPinchTag);
    EXPECT_EQ(recognizer.addTapRecognizer(1, 1, true), kTapTag);
    EXPECT_EQ(recognizer.addRotationRecognizer(false), kRotationTag);

    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch on", "tap on", "rotation on"}));
}

TEST_F(GestureRecognizerTest, AGestureRequestedTwiceGoesOffOnTheSecondRemoval) {
    recognizer.addPinchRecognizer(false);
    recognizer.addPinchRecognizer(false);
    // Drops the calls made while setting up, so that only those caused by the removals are
    // compared.
    switches.calls.clear();

    // Two counted requests are open. The first removal leaves one, and the tag can still be looked
    // up; the second leaves none, which switches the gesture off and makes the lookup give 0.
    recognizer.removeRecognizer(kPinchTag, false);
    EXPECT_TRUE(switches.calls.empty());
    EXPECT_EQ(recognizer.getRecognizerByTag(kPinchTag), kPinchTag);

    recognizer.removeRecognizer(kPinchTag, false);
    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch off"}));
    EXPECT_EQ(recognizer.getRecognizerByTag(kPinchTag), 0);
}

TEST_F(GestureRecognizerTest, ASharedTagGoesOnlyWithItsLastListener) {
    RecordingListener first(kPinchTag, 0, 0, 0), second(kPinchTag, 0, 0, 0);
    recognizer.attachListener(&first, "first", false);
    recognizer.attachListener(&second, "second", false);
    recognizer.addPinchRecognizer(true);
    recognizer.addPinchRecognizer(true);
    switches.calls.clear();

    // With the second argument true, the attached listeners that hold the tag decide, not the
    // number of requests.
    recognizer.removeRecognizer(kPinchTag, true);
    EXPECT_TRUE(switches.calls.empty()) << "two listeners still use the tag";

    recognizer.removeListener(&second);
    // One listener with the tag is still attached and the gesture goes off all the same: the last
    // user asks for the removal before it detaches itself.
    recognizer.removeRecognizer(kPinchTag, true);
    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch off"}));
    recognizer.removeListener(&first);
}

TEST_F(GestureRecognizerTest, ASharedPanHandsTheTouchCountToJavaEveryTime) {
    EXPECT_EQ(recognizer.addPanRecognizer(2, 2, true, false), kPanTag);
    // A shared pinch would stop here without a call, but a pan has to pass on the new touch count.
    EXPECT_EQ(recognizer.addPanRecognizer(1, 1, true, false), kPanTag);
    // One removal is enough after two shared requests, and the "off" carries the latest count, 1
    // and not 2.
    recognizer.removeRecognizer(kPanTag, false);

    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pan/2 on", "pan/1 on", "pan/1 off"}));
}

TEST_F(GestureRecognizerTest, AGestureJavaCouldNotSwitchOnIsTriedAgain) {
    switches.failing = true;
    EXPECT_EQ(recognizer.addPinchRecognizer(true), 0);
    switches.failing = false;

    // A failed request must not be remembered as on. Otherwise this one would return the tag of a
    // gesture that Java never started.
    EXPECT_EQ(recognizer.addPinchRecognizer(true), kPinchTag);
    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch on", "pinch on"}));
}

TEST_F(GestureRecognizerTest, RemovingAllForgetsTheRequestsWithoutCallingJava) {
    recognizer.addPinchRecognizer(true);
    recognizer.addTapRecognizer(1, 1, false);
    switches.calls.clear();

    // Only the bookkeeping is cleared, for shared and counted requests alike; Java gets no "off"
    // for either.
    recognizer.removeAllRecognizers();
    EXPECT_TRUE(switches.calls.empty());
    EXPECT_EQ(recognizer.getRecognizerByTag(kTapTag), 0);

    recognizer.addPinchRecognizer(true);
    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch on"})) << "the shared tag was forgotten";
    recognizer.removeRecognizer(kTapTag, false);
    EXPECT_EQ(switches.calls, (std::vector<std::string>{"pinch on", "tap off"}))
        << "a removal with no request left switches the gesture off";
}

TEST_F(GestureRecognizerTest, ReportsReachTheListenersWithTheReportedTag) {
    RecordingListener all(kPinchTag, kTapTag, kPanTag, kRotationTag), none(0, 0, 0, 0);
    recognizer.attachListener(&all, "", false);
    recognizer.attachListener(&none, "", false);
    // The last argument asks for swipes; without it the onSwipe below would reach nobody.
    recognizer.addPanRecognizer(1, 1, false, true);

    recognizer.pinchGestureStarted(kPinchTag);
    recognizer.publishOnPinchEvent(kPinchTag, 0, 2, 30, 40);
    recognizer.panGestureStarted(kPanTag);
    recognizer.publishOnPanEvent(kPanTag, 5, 6, 0, 0);
    // A swipe belongs to the pan gesture, so it is matched against the listener's pan tag.
    recognizer.onSwipe(kPanTag, 0, 0, engine::Vec2(7, 0), engine::Vec2(0, 8));
    recognizer.publishOnTapEvent(kTapTag);
    recognizer.publishOnRotationEvent(kRotationTag, 3, 0);
    recognizer.rotateGestureStarted();
    recognizer.gestureEnded(GestureListener::Pan);

    // The number after each name is the tag: 1 for pinch, 2 for tap, 3 for pan and 4 for rotation.
    // After "ended" it is the gesture type.
    EXPECT_EQ(all.events, (std::vector<std::string>{"pinch started", "pinch 1 2 30 40", "pan started",
                                                    "pan 3 5 6", "swipe 3 7 8", "tap 2", "rotation 4 3",
                                                    "rotate started", "ended 3"}));
    // rotateGestureStarted and gestureEnded carry no tag to match, so they reach even a listener
    // whose tags are all 0.
    EXPECT_EQ(none.events, (std::vector<std::string>{"rotate started", "ended 3"}));
    recognizer.removeListener(&all);
    recognizer.removeListener(&none);
}

// A tap listener that, when tapped, detaches another listener and lets it go, as a scene
// closing on a tap would.
class ClosingListener : public RecordingListener {
public:
    ClosingListener(GestureRecognizer& recognizer, GestureListener* closed)
        : RecordingListener(0, kTapTag, 0, 0), m_recognizer(recognizer), m_closed(closed) {}
    // Detaches and releases the other listener while the recognizer is still going through its
    // listeners, so the recognizer must check that a listener is still attached before calling it.
    void onTap(int tag) override {
        RecordingListener::onTap(tag);
        m_recognizer.removeListener(m_closed);
        m_closed->release();
    }
    // Sends the untagged report down the same path, so that closing is tried in both kinds of
    // delivery.
    void gestureEnded(GestureType type) override {
        RecordingListener::gestureEnded(type);
        onTap(kTapTag);
    }

private:
    GestureRecognizer& m_recognizer;
    GestureListener* m_closed;
};

TEST_F(GestureRecognizerTest, AListenerDetachedDuringAReportHearsNoMoreOfIt) {
    // The first round uses a report matched by tag, the second one that goes to all listeners.
    for (bool toAll : {false, true}) {
        // Created with `new` because ClosingListener gives up its last reference with release(),
        // which deletes it.
        auto* closed = new RecordingListener(0, kTapTag, 0, 0);
        recognizer.attachListener(closed, "", false);
        ClosingListener closing(recognizer, closed);
        recognizer.attachListener(&closing, "", false);  // newest, so it hears the report first

        if (toAll)
            recognizer.gestureEnded(GestureListener::Tap);
        else
            recognizer.publishOnTapEvent(kTapTag);  // `closed` is gone: reaching it would be a use after free

        // A tap records one event. An end records itself and then the tap that gestureEnded makes
        // of it, so two.
        EXPECT_EQ(closing.events.size(), toAll ? 2u : 1u);
        // `closing` is destroyed at the end of each round, while the recognizer lives on.
        recognizer.removeListener(&closing);
    }
}

TEST_F(GestureRecognizerTest, SwipesReachNobodyUnlessThePanRequestAskedForThem) {
    RecordingListener panner(0, 0, kPanTag, 0);
    recognizer.attachListener(&panner, "", false);
    recognizer.addPanRecognizer(1, 1, false, false);

    // The listener holds the pan tag and would match, so only the request made without swipes
    // keeps this from it.
    recognizer.onSwipe(kPanTag, 0, 0, engine::Vec2(), engine::Vec2());

    EXPECT_TRUE(panner.events.empty());
    recognizer.removeListener(&panner);
}

TEST_F(GestureRecognizerTest, ANameIsTakenOnceAndOwnedListenersGoWithTheManager) {
    // On the heap because attaching it with true hands it to the recognizer, which deletes it. The
    // pointer must not be used after the inner block.
    auto* owned = new RecordingListener(0, kTapTag, 0, 0);
    RecordingListener other(0, kTapTag, 0, 0), unnamed(0, kTapTag, 0, 0);
    {
        GestureRecognizer local(switches);
        EXPECT_TRUE(local.attachListener(owned, "editor", true));
        // The name stays with its first holder, so the lookup below still gives `owned`, yet this
        // listener is attached and hears reports.
        EXPECT_TRUE(local.attachListener(&other, "editor", false)) << "attached, without the name";
        EXPECT_TRUE(local.attachListener(&unnamed, "", false));
        // A second entry for the same listener would make it hear each report twice, which the
        // check after the tap would show.
        EXPECT_FALSE(local.attachListener(owned, "", true)) << "attached twice";
        EXPECT_EQ(local.getListener("editor"), owned);

        local.publishOnTapEvent(kTapTag);
        for (const RecordingListener* listener : {owned, &other, &unnamed})
            EXPECT_EQ(listener->events, (std::vector<std::string>{"tap 2"})) << "each once";
        local.removeListener(&other);
        local.removeListener(&unnamed);
    }  // deletes `owned`; LeakSanitizer would report it otherwise
}

}  // namespace
