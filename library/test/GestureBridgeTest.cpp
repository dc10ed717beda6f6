#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BridgeTest.h"
#include "app/gestures/GestureRecognizer.h"
#include "app/gestures/GestureTags.h"
#include "engine/base/Director.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace {

using qxServices::GestureListener;
using qxServices::GestureRecognizer;

const char* const kCallbacks = "com/quenlor/mobile/services/GestureWrapperJni";

// Listens to every gesture and notes what reached it and on which thread.
class NotingListener : public GestureListener {
public:
    // Sets the listener's tags to the ones the reports carry. The table below shows them: pinch 1,
    // tap 2, pan 3 and rotation 4.
    NotingListener() {
        m_pinchTag = qxServices::kPinchTag;
        m_tapTag = qxServices::kTapTag;
        m_panTag = qxServices::kPanTag;
        m_rotationTag = qxServices::kRotationTag;
    }
    void onPinch(int tag, float, float scale, float x, float y) override {
        note("pinch", tag, {scale, x, y});
    }
    void onPan(int tag, float x, float y, float vx, float vy) override { note("pan", tag, {x, y, vx, vy}); }
    void onTap(int tag) override { note("tap", tag, {}); }
    void onRotation(int tag, float angle, float) override { note("rotation", tag, {angle}); }
    // A swipe has no tag of its own among those set above; it arrives with the pan tag.
    void onSwipe(int tag, float first, float second, const engine::Vec2& from,
                 const engine::Vec2& to) override {
        note("swipe", tag, {first, second, from.x, from.y, to.x, to.y});
    }
    void pinchGestureStarted() override { note("pinch started", 0, {}); }
    void panGestureStarted() override { note("pan started", 0, {}); }
    void rotateGestureStarted() override { note("rotate started", 0, {}); }
    void gestureEnded(GestureType type) override { note("ended", type, {}); }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

private:
    // Writes one line for an event and remembers the calling thread, so events and threads keep
    // matching indexes. A whole float prints without decimals: the pinch values 1.25, 30 and 40
    // give "pinch 1 1.25 30 40".
    void note(const char* what, int tag, std::initializer_list<float> values) {
        std::ostringstream event;
        event << what << ' ' << tag;
        for (float value : values) event << ' ' << value;
        events.push_back(event.str());
        threads.push_back(std::this_thread::get_id());
    }
};

class GestureBridgeTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        recognizer->removeAllRecognizers();
        recognizer->addPanRecognizer(1, 1, false, true);
        recognizer->attachListener(&listener, "", false);
        // Forgets the calls that the lines above made to the host activity, so a test sees only
        // its own.
        StandIns::reset();
    }
    void TearDown() override {
        // The shared recognizer outlives the fixture, and the listener is a member of it, so it
        // has to be detached before it is destroyed.
        recognizer->removeListener(&listener);
        BridgeTest::TearDown();
    }

    // Runs one engine frame of a thirtieth of a second on the calling thread, which makes the
    // test's thread the engine thread.
    static void step() { engine::Director::getInstance()->step(1.0f / 30); }

    GestureRecognizer* recognizer = GestureRecognizer::Instance();
    NotingListener listener;
};

TEST_F(GestureBridgeTest, AReportFromAJavaThreadReachesItsListenerOnTheEngineThreadAtTheNextStep) {
    struct Report {
        const char* callback;
        std::initializer_list<float> numbers;
        const char* event;
    };
    // The tag in an expected event is not among the numbers sent: the bridge adds it, so notifyTap
    // sends nothing and still gives "tap 2". For the started events, the 0 is only what the
    // listener notes. The 3 of notifyGestureEnded is the gesture type that was passed in.
    const Report reports[] = {
        {"notifyPinch", {1.25f, 30, 40}, "pinch 1 1.25 30 40"},
        {"notifyPan", {5, 6, 7, 8}, "pan 3 5 6 7 8"},
        {"notifySwipe", {1, 2, 3, 4, 5, 6}, "swipe 3 1 2 3 4 5 6"},
        {"notifyTap", {}, "tap 2"},
        {"notifyRotation", {0.5f}, "rotation 4 0.5"},
        {"notifyPinchStarted", {}, "pinch started 0"},
        {"notifyPanStarted", {}, "pan started 0"},
        {"notifyRotateStarted", {}, "rotate started 0"},
        {"notifyGestureEnded", {3}, "ended 3"},
    };
    for (const Report& report : reports) {
        // Cleared for each report, because the comparisons below expect exactly one event and one
        // thread.
        listener.events.clear();
        listener.threads.clear();

        StandIns::callOnJavaThread(kCallbacks, report.callback, report.numbers);
        // The callback has already been made, but nothing may be delivered on the Java thread; the
        // report waits for the step.
        EXPECT_TRUE(listener.events.empty()) << report.callback << " reached the listener before the step";
        step();

        EXPECT_EQ(listener.events, std::vector<std::string>{report.event}) << report.callback;
        // The step runs on this thread, so the listener must have been called here and not on the
        // Java thread that reported.
        EXPECT_EQ(listener.threads, std::vector<std::thread::id>{std::this_thread::get_id()})
            << report.callback;
    }
}

TEST_F(GestureBridgeTest, ACallbackTracesItsNameAndTheRecognizer) {
    StandIns::callOnJavaThread(kCallbacks, "notifyTap", {});
    step();

    std::ostringstream entry;
    // The recognizer is printed as a plain pointer, so the trace must name the very instance the
    // test uses.
    entry << "Java_com_quenlor_mobile_services_GestureWrapperJni_notifyTap " << static_cast<void*>(recognizer)
          << "-->";
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(entry.str())) << entry.str();
}

TEST_F(GestureBridgeTest, TheRecognizerSwitchesGesturesOnTheHostActivity) {
    EXPECT_EQ(recognizer->addPinchRecognizer(false), qxServices::kPinchTag);
    EXPECT_EQ(recognizer->addPanRecognizer(2, 2, false, false), qxServices::kPanTag);
    EXPECT_EQ(recognizer->addTapRecognizer(1, 1, false), qxServices::kTapTag);
    EXPECT_EQ(recognizer->addRotationRecognizer(false), qxServices::kRotationTag);
    // Of the six requests, five reach the host activity. Removing this pan recognizer leaves no
    // call in the list below, while removing the pinch one switches pinching off.
    recognizer->removeRecognizer(qxServices::kPanTag, false);
    recognizer->removeRecognizer(qxServices::kPinchTag, false);

    EXPECT_EQ(StandIns::calls("HostActivity"),
              "setPinchGestureEnabled(true)\nsetPanGestureEnabled(true, 2)\nsetTapGestureEnabled(true)\n"
              "setRotationGestureEnabled(true)\nsetPinchGestureEnabled(false)");
}

TEST_F(GestureBridgeTest, TheActiveRectGoesToTheHostActivityAndBack) {
    recognizer->setActiveRect(engine::Rect(10, 20, 300, 400));

    EXPECT_EQ(recognizer->getActiveRect(), engine::Rect(10, 20, 300, 400));
}

// A switch that fails in Java must give the value for no gesture instead of the pinch tag. That
// the exception was cleared is checked by the base class in TearDown.
TEST_F(GestureBridgeTest, ASwitchThatThrowsGivesNoTagAndLeavesNothingPending) {
    StandIns::answerThrow("HostActivity", "setPinchGestureEnabled", "no recogniser");

    EXPECT_EQ(recognizer->addPinchRecognizer(false), qxServices::kNoGestureTag);

    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "GestureRecognizer: ERROR setPinchGestureEnabled"));
}

}  // namespace
