/*
 * Checks when the mute wrapper asks Java for a mute test and when it shows its alert. The alert is
 * delayed, so the tests move the director's time forward by hand and then compare the exact calls
 * noted for the audio service. Whether an alert was already asked for is state of each wrapper,
 * while the "show_mute_alert" switch lives in the user data shared by all of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "BridgeTest.h"
#include "app/bridges/MuteAlertWrapper.h"
#include "engine/base/Director.h"
#include "kzs/UserDataService.h"

namespace {

using qxServices::MuteAlertWrapper;

const char* const kAudio = "AudioManagerService";
const char* const kAlert =
    "displayMuteAlert(Your Device is On Mute, Turn off mute and increase the\nvolume to fully enjoy the "
    "sound in "
    "this app, OK, Help, Don't show again)";

class MediaBridgeTest : public BridgeTest {
protected:
    // The switch and the director outlive the test, so both are put back before the base class
    // tears down.
    void TearDown() override {
        KZS::UserDataService::instance()->remove("show_mute_alert");
        engine::Director::getInstance()->reset();
        BridgeTest::TearDown();
    }

    static void stepFor(float seconds) {
        // The small margin absorbs float rounding in the sum: 1.9 seconds gives nineteen steps,
        // without a twentieth caused by drift.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f)
            engine::Director::getInstance()->step(0.1f);
    }
};

TEST_F(MediaBridgeTest, TheMuteTestRunsOnlyWhileTheAlertIsAllowedAndNotTurnedOff) {
    struct Case {
        bool alertShownBefore;
        const char* showMuteAlert;
        bool asksJava;
    };
    // An empty switch counts as on, just like "1"; only "0" turns the test off. An alert already
    // asked for blocks it even when the switch is empty.
    const Case cases[] = {
        {false, "", true}, {false, "1", true}, {false, "0", false}, {true, "", false}, {true, "0", false},
    };
    for (const Case& c : cases) {
        StandIns::reset();
        StandIns::answerText(kAudio, "initMuteTest", "true");
        KZS::UserDataService::instance()->put("show_mute_alert", c.showMuteAlert);
        MuteAlertWrapper wrapper;
        // Set to true first, so that the false expected after a skipped test cannot simply be the
        // starting value.
        wrapper.muteTestResponse(true);
        if (c.alertShownBefore) wrapper.displayMuteAlert();

        EXPECT_FALSE(wrapper.initMuteTest(nullptr));

        EXPECT_EQ(StandIns::calls(kAudio), c.asksJava ? "initMuteTest()" : "")
            << c.alertShownBefore << " " << c.showMuteAlert;
        if (!c.asksJava) {
            EXPECT_FALSE(wrapper.isDeviceMuted()) << "a skipped test reads as not muted";
        }
    }
}

TEST_F(MediaBridgeTest, TheMuteTestCanRunWhateverTheSwitches) {
    KZS::UserDataService::instance()->put("show_mute_alert", "0");
    MuteAlertWrapper wrapper;
    wrapper.runMuteTest(nullptr);
    EXPECT_EQ(StandIns::calls(kAudio), "initMuteTest()");
}

TEST_F(MediaBridgeTest, OneAlertPerSessionTwoSecondsAfterItIsAsked) {
    MuteAlertWrapper wrapper;
    wrapper.displayMuteAlert();
    wrapper.displayMuteAlert();
    stepFor(1.9f);
    EXPECT_EQ(StandIns::calls(kAudio), "");
    // Brings the total to 2.1 seconds, just past the delay. Two requests were made, but the exact
    // text allows one alert.
    stepFor(0.2f);
    EXPECT_EQ(StandIns::calls(kAudio), kAlert);
    wrapper.displayMuteAlert();
    stepFor(3.0f);
    EXPECT_EQ(StandIns::calls(kAudio), kAlert) << "one alert per wrapper";
}

TEST_F(MediaBridgeTest, ANewSessionShowsNoAlertAndRunsNoMuteTest) {
    MuteAlertWrapper wrapper;
    wrapper.resetSession();
    wrapper.displayMuteAlert();
    stepFor(2.1f);
    EXPECT_FALSE(wrapper.initMuteTest(nullptr));
    EXPECT_FALSE(wrapper.isDeviceMuted());
    EXPECT_EQ(StandIns::calls(kAudio), "");
}

TEST_F(MediaBridgeTest, AWrapperThatGoesBeforeItsAlertShowsNone) {
    {
        MuteAlertWrapper wrapper;
        wrapper.displayMuteAlert();
    }
    // Runs well past the two seconds, so an alert that had outlived its wrapper would have shown
    // by now.
    stepFor(2.5f);
    EXPECT_EQ(StandIns::calls(kAudio), "");
}

}  // namespace
