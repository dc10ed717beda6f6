/*
 * Drives PopupsMgr, LocationMgrHandler and the popup timer through the decision to show an ad.
 * showPopup refuses under the conditions shouldShowPopup checks, turns the scene index into a
 * location name and leaves the showing to the location handler, which reports the location, asks
 * whether it is ready and then shows it. The shown and closed callbacks afterwards move the focus,
 * the banner and the back button state. All of this lives in singletons, so a location left in
 * view blocks the next popup until it is closed or the services are reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PopupsTestFixture.h"
#include "app/bridges/CPopupsMgrTimer.h"
#include "engine/base/Scheduler.h"
#include "kzs/services/Logger.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

using qxServices::PopupsMgr;

class PopupsMgrTest : public PopupsTestFixture {};

// Row i is arranged together with the rows after it, and its own trace has to come out. For the
// third row the transition, the ads switch and the tutorial all forbid a popup, and the log must
// name the transition.
TEST_F(PopupsMgrTest, APopupIsRefusedForTheFirstReasonThatHoldsWithItsTrace) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* trace;
    };
    // The order of the rows is the order in which the reasons are checked, so a new reason belongs
    // at its place in that order, not simply at the end.
    const Case cases[] = {
        {"splash showing", [] { KZS::SplashManager::instance()->onSplashWillShow(); }, "Splash is not done"},
        {"a popup in view", [] { locations()->setLocationInView(true); }, "Another popup is already in view"},
        {"scene transition", [] { controller()->setInTransition(true); },
         "Don't show popup while in scene transition"},
        {"ads off", [] { controller()->setVar("SHOW_ADS_IN_SCENE", 2.0f); }, "Ads are disabled for scene"},
        {"tutorial started", [] { cloudPut("PlaygroundTutorialStatus", "started"); },
         "Tutorial is not completed"},
    };
    for (std::size_t refused = 0; refused < std::size(cases); ++refused) {
        // Takes back the reasons of the round before; an earlier row still in force would win over
        // the one under test.
        resetServices();
        // Every later reason holds too: the first one wins.
        for (std::size_t i = refused; i < std::size(cases); ++i) cases[i].arrange();
        // Arranging can write to the log too, as setInTransition does; clearing it here leaves
        // just what the two calls below write.
        KZS::DiagnosticsRecord::instance().clear();

        EXPECT_FALSE(popups()->shouldShowPopup()) << cases[refused].name;
        EXPECT_FALSE(popups()->showPopup(PopupsMgr::SESSION_START, 0)) << cases[refused].name;
        std::string trace = std::string("PopupsMgr::shouldShowPopup returned FALSE: ") + cases[refused].trace;
        EXPECT_TRUE(traced(trace)) << trace;
    }
    resetServices();
    EXPECT_TRUE(popups()->shouldShowPopup());
    EXPECT_TRUE(traced("PopupsMgr::shouldShowPopup returned TRUE"));
    cloudPut("PlaygroundTutorialStatus", "");
    EXPECT_TRUE(popups()->shouldShowPopup()) << "a tutorial status never written counts as done";
}

// Index 0 and above stand for scene transitions, while the two constants have locations of their
// own. An index that is neither, here -2, is refused and leaves the location empty.
TEST_F(PopupsMgrTest, TheSceneIndexChoosesTheLocation) {
    struct Case {
        int sceneIndex;
        bool shown;
        const char* location;
    };
    const Case cases[] = {
        {PopupsMgr::SESSION_START, true, "sessionStart"},
        {PopupsMgr::ACTION_SCENE, true, "genericLocation"},
        {0, true, "sceneTransitions"},
        {5, true, "sceneTransitions"},
        {-2, false, ""},
    };
    for (const Case& c : cases) {
        // A popup shown for the row before is still in view and would refuse this one.
        resetServices();
        EXPECT_EQ(popups()->showPopup(c.sceneIndex, 0), c.shown) << c.sceneIndex;
        EXPECT_EQ(popups()->location(), c.location) << c.sceneIndex;
        EXPECT_EQ(locations()->isLocationInView(), c.shown) << c.sceneIndex;
    }
    resetServices();
    popups()->showPopup(5, 0);
    popups()->showPopup(PopupsMgr::SESSION_START, 0);
    EXPECT_EQ(popups()->sceneIndex(), 5) << "a session start keeps the stored scene index";
}

// The refused call uses the flag up, so the same call succeeds right after it.
TEST_F(PopupsMgrTest, ASkippedTransitionShowsNothingOnce) {
    popups()->setSkipNextTransition(true);
    EXPECT_FALSE(popups()->showPopup(1, 0));
    EXPECT_TRUE(popups()->showPopup(1, 0));
}

TEST_F(PopupsMgrTest, AShownLocationHidesTheBannerHoldsTheFocusAndIsLogged) {
    EXPECT_EQ(locations()->show("sceneTransitions"), 1);

    // The order matters: the location is reported before its readiness is asked, and the show call
    // comes last.
    EXPECT_EQ(KZS::ZORBLocationMgrWrapper::calls(),
              (std::vector<std::string>{"reportLocation(sceneTransitions)",
                                        "isLocationReady(sceneTransitions)", "show(sceneTransitions)"}));
    EXPECT_TRUE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());
    std::vector<KZS::Logger::Event> events = KZS::Logger::events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().text, "PopupsMgr::showPopup location = sceneTransitions");
    EXPECT_EQ(events.back().code, 10);

    std::vector<int> backButton;
    // The callback holds a reference to a local of this test. The fixture clears both callbacks in
    // TearDown, so none outlives the vector for long enough to be called.
    popups()->setBackButton([&](int event) { backButton.push_back(event); }, nullptr);
    locations()->onLocationShown("sceneTransitions", 2);
    EXPECT_TRUE(locations()->fullFocusGrabber().hasFocus());
    EXPECT_FALSE(locations()->normalFocusGrabber().hasFocus());
    locations()->onLocationClosed("sceneTransitions", 2);
    EXPECT_FALSE(locations()->fullFocusGrabber().hasFocus());
    EXPECT_FALSE(locations()->isLocationInView());
    EXPECT_FALSE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds()) << "the banner is back";
    EXPECT_EQ(backButton, (std::vector<int>{PopupsMgr::kPopUpOn, PopupsMgr::kPopUpOff}));
    EXPECT_TRUE(popups()->shouldShowPopup()) << "a closed location allows the next popup";
}

// The result of show tells whether the location was ready, not whether an ad appeared: not ready
// gives 0, but ready and then not shown still gives 1. isLocationInView is what tells the two
// apart.
TEST_F(PopupsMgrTest, ALocationThatIsNotReadyOrNotShownChangesNothing) {
    KZS::ZORBLocationMgrWrapper::setReadiness("moreApps", 0);
    EXPECT_EQ(locations()->show("moreApps"), 0);
    EXPECT_FALSE(locations()->isLocationInView());
    EXPECT_FALSE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());

    KZS::ZORBLocationMgrWrapper::setReadiness("moreApps", 1);
    KZS::ZORBLocationMgrWrapper::setShowResult("moreApps", 0);
    EXPECT_EQ(locations()->show("moreApps"), 1);
    EXPECT_FALSE(locations()->isLocationInView()) << "the SDK did not show it";
}

// Times are seconds since midnight, and an ad is due once the time since the last one reaches the
// delay, 90 seconds by default. A negative difference has crossed midnight and gains a day: 30 -
// 86350 + 86400 = 80, which is not yet due, while 100 - 86350 + 86400 = 150 is.
TEST_F(PopupsMgrTest, TheTesterDebugAdIsDueOnceItsDelayHasPassedAlsoAcrossMidnight) {
    addAsset("QuenlorDebugMenu.xml");
    localPut("debugInterstitials", "yes");
    struct Case {
        const char* now;
        // Second of the day of the last debug ad, as text; empty stands for none.
        const char* last;
        const char* delay;
        bool due;
        bool inCloud = true;  // the cloud adapter holds the keys too
    };
    const Case cases[] = {
        {"00:01:40", "50", "", false},     // 50 s of the default 90
        {"00:03:20", "50", "", true},      // 150 s
        {"00:00:30", "86350", "", false},  // 80 s, across midnight
        {"00:01:40", "86350", "", true},   // 150 s, across midnight
        {"00:01:40", "95", "10", false},   // 5 s of 10
        {"00:01:40", "", "", true},        // never shown: since midnight
        {"12:00:00", "43200", "0", true},  // no delay
        // Presence is asked of the cloud adapter: without it the defaults hold.
        {"00:01:00", "30", "10", false, false},  // 60 s since midnight, of the default 90
        {"00:01:40", "95", "10", true, false},   // 100 s since midnight
    };
    for (const Case& c : cases) {
        setLocalTime(c.now);
        // Each row writes both stores anew, because there is no resetServices in this loop and a
        // due ad has overwritten debugLastAdTime in the row before.
        localPut("debugLastAdTime", c.last);
        localPut("dataDebugInterstitialDelayTime", c.delay);
        cloudPut("debugLastAdTime", c.inCloud ? c.last : "");
        cloudPut("dataDebugInterstitialDelayTime", c.inCloud ? c.delay : "");
        std::string before = KZS::UserDataService::instance()->get("debugLastAdTime");

        // Asking has a side effect: when the ad is due, the current second of the day is stored as
        // the last ad time, so 00:03:20 leaves "200". When it is not due, the stored value stays.
        EXPECT_EQ(popups()->isDebugAdReady(), c.due) << c.now << " after " << c.last;

        std::string after = KZS::UserDataService::instance()->get("debugLastAdTime");
        long seconds = KZS::SystemTime::localTime().time_of_day().total_seconds();
        EXPECT_EQ(after, c.due ? std::to_string(seconds) : before) << c.now;
    }
}

TEST_F(PopupsMgrTest, TheTesterModeShowsTheFakePopupInsteadOfAnAd) {
    addAsset("QuenlorDebugMenu.xml");
    localPut("debugInterstitials", "yes");
    // The last debug ad time counts once the cloud adapter holds the key.
    cloudPut("debugLastAdTime", "0");
    KZS::testing::NotificationRecorder recorder{"debugRVPause", "adDebugDialog.dialog"};
    // 300 seconds after the stored 0, well past the default delay of 90. The first popup stores
    // 300, and as the clock does not move, the second call finds no time passed.
    setLocalTime("00:05:00");

    EXPECT_TRUE(popups()->showPopup(1, 0));
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"debugRVPause", "adDebugDialog.dialog"}));
    EXPECT_EQ(recorder.posts()[1].value("notificationId"), "adDebugDialog.dialog");
    EXPECT_FALSE(popups()->showPopup(1, 0)) << "a second one within the delay";

    // This also shows that the fake popup leaves no location in view, since that would refuse the
    // real ad.
    EXPECT_TRUE(popups()->showPopup(PopupsMgr::ACTION_SCENE, 0)) << "the generic location is a real ad";
    EXPECT_EQ(recorder.names().size(), 2u);
}

TEST_F(PopupsMgrTest, TheTesterModeNeedsBothTheSwitchAndTheMenuFile) {
    localPut("debugInterstitials", "yes");
    EXPECT_FALSE(popups()->isAdDebugMode());
    addAsset("QuenlorDebugMenu.xml");
    EXPECT_TRUE(popups()->isAdDebugMode());
    localPut("debugInterstitials", "no");
    EXPECT_FALSE(popups()->isAdDebugMode());
}

TEST_F(PopupsMgrTest, ReportedDebugPopupsShowAMessageBox) {
    popups()->setReportDebugPopups(true);
    popups()->showPopup(2, 0);
    auto boxes = engine::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Popup ad was popped from location sceneTransitions");
    EXPECT_EQ(boxes[0].title, "Test popup ads");
}

TEST_F(PopupsMgrTest, ASessionStartShowsItsPopupOnceOffTheCoverPageAndAsksTheCoverPageOtherwise) {
    KZS::testing::NotificationRecorder recorder{"showPopupOnAppStart"};
    // Captured by reference below, so a new value changes the reported screen without setting the
    // callback again.
    std::string backButtonState = "scene";
    popups()->setBackButton(nullptr, [&] { return backButtonState; });

    popups()->resetSession();
    // A loaded session start location is what triggers the popup. Off the cover page it is shown
    // at once and marks the session as served; on the cover page just a notification goes out and
    // the session popup stays unshown.
    popups()->onLocationLoaded("sessionStart");
    EXPECT_TRUE(popups()->sessionPopupShown());
    EXPECT_FALSE(popups()->isSessionStartPending());
    popups()->showPopupOnSessionStart();
    popups()->onSplashIsDone();
    EXPECT_TRUE(recorder.names().empty()) << "nothing more once the session popup showed";

    // Without this the popup of the first half would still be in view and refuse the second one.
    // The state callback set above has to go on working after both resets.
    locations()->reset();
    popups()->reset();
    backButtonState = "coverPage";
    popups()->resetSession();
    popups()->onLocationLoaded("sessionStart");
    EXPECT_FALSE(popups()->sessionPopupShown());
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"showPopupOnAppStart"});
}

TEST_F(PopupsMgrTest, ALoadedSessionStartShowsNothingAfterAnotherScene) {
    popups()->showPopup(5, 0);
    // Closing the location rules out the popup in view as the reason for the silence; what remains
    // is the stored scene index 5. The call list is emptied next, so that it holds nothing from
    // the first popup.
    locations()->onLocationClosed("sceneTransitions", 0);
    KZS::ZORBLocationMgrWrapper::reset();

    popups()->onLocationLoaded("sessionStart");
    EXPECT_TRUE(KZS::ZORBLocationMgrWrapper::calls().empty());
}

TEST_F(PopupsMgrTest, TheTimersSelectorsTraceAndRunThePopupCalls) {
    KZS::testing::NotificationRecorder recorder{"showPopupOnAppStart"};
    popups()->setBackButton(nullptr, [] { return std::string("coverPage"); });
    qxServices::CPopupsMgrTimer& timer = popups()->timer();
    // A single run after half a second, so one step of 0.6 seconds is enough to reach it.
    engine::Director::getInstance()->getScheduler()->schedule(
        &qxServices::CPopupsMgrTimer::showPopupOnAppStart, &timer, 0, 0, 0.5f, false);
    engine::Director::getInstance()->step(0.6f);
    EXPECT_TRUE(traced("CPopupsMgrTimer::showPopupOnAppStart"));
    timer.showPopupOnSessionStart(0);
    EXPECT_TRUE(traced("CPopupsMgrTimer::showPopupOnSessionStart"));
    EXPECT_EQ(recorder.count("showPopupOnAppStart"), 2u)
        << "the app start, then the session start on the cover";

    // Stores the scene index that showPopupDelayed uses again later. The location is closed
    // afterwards, or the delayed popup would be refused.
    popups()->showPopup(2, 0);
    locations()->onLocationClosed("sceneTransitions", 0);
    KZS::ZORBLocationMgrWrapper::reset();
    // Set again after the reset, as the fixture does, because a location that is not ready is not
    // shown.
    KZS::ZORBLocationMgrWrapper::setReadiness("sceneTransitions", 1);
    timer.showPopupDelayed(0);
    EXPECT_TRUE(traced("CPopupsMgrTimer::showPopupDelayed"));
    EXPECT_EQ(KZS::ZORBLocationMgrWrapper::calls(),
              (std::vector<std::string>{"reportLocation(sceneTransitions)",
                                        "isLocationReady(sceneTransitions)", "show(sceneTransitions)"}));
}

}  // namespace
