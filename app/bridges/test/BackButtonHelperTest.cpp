/*
 * Drives the process-wide BackButtonHelper through its events, setters and posted notifications,
 * and checks both the state it reaches and what a back press then posts. Two table tests share a
 * fixture that returns the helper to the scene state: one runs steps and reads the state, the
 * other sets each state and lets director time pass after a press. The last test joins the helper
 * to a GameCharacter and follows an approved exit dialog until the director has ended. Since the
 * helper outlives every test, each has to leave it in a state the next can start from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "app/bridges/BackButtonHelper.h"
#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzs/CMService.h"
#include "kzs/testing/NotificationRecorder.h"

using bridges_test::post;

namespace {

using Helper = BackButtonHelper;

class BackButtonHelperTest : public ::testing::Test {
protected:
    // Popups are closed one POPUP_OFF at a time, and the loop stops at zero so that SetUp does not
    // itself raise the helper's below-zero error.
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The helper lives for the process: every test starts it on the pet scene with no popup.
        while (helper().getPopUpsCount() > 0) helper().notifyBackButtonEvent(Helper::POPUP_OFF);
        helper().notifyBackButtonEvent(Helper::SCENE_ENTER);
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static Helper& helper() { return *Helper::getInstance(); }
};

TEST_F(BackButtonHelperTest, EventsAndMiniGameNotificationsSetTheState) {
    using Step = std::function<void()>;
    // Both factories only wrap a call, so nothing reaches the helper while the table is being
    // built. The captured name pointer stays valid because the rows pass string literals.
    auto event = [](Helper::BackButtonEvent e) { return Step([e] { helper().notifyBackButtonEvent(e); }); };
    auto notification = [](const char* name) { return Step([name] { post(name, nullptr); }); };
    const struct {
        const char* what;
        std::vector<Step> steps;
        Helper::BackButtonState state;
        const char* text;
    } cases[] = {
        {"cover page", {event(Helper::COVER_PAGE_ENTER)}, Helper::COVER_PAGE, "coverPage"},
        {"cover with a popup",
         {event(Helper::COVER_PAGE_ENTER), event(Helper::POPUP_ON)},
         Helper::COVER_PAGE_WITH_POPUP,
         "coverPageWithPopUp"},
        {"two popups, one closed",
         {event(Helper::POPUP_ON), event(Helper::POPUP_ON), event(Helper::POPUP_OFF)},
         Helper::SCENE_WITH_POPUP,
         ""},
        {"two popups, both closed",
         {event(Helper::POPUP_ON), event(Helper::POPUP_ON), event(Helper::POPUP_OFF),
          event(Helper::POPUP_OFF)},
         Helper::SCENE,
         ""},
        {"a close too many stays at none",
         {event(Helper::POPUP_OFF), event(Helper::POPUP_ON)},
         Helper::SCENE_WITH_POPUP,
         ""},
        {"mini-game entered", {notification("miniGame.enter")}, Helper::MINI_GAME_STARTING, ""},
        {"mini-game started", {notification("miniGame.start")}, Helper::MINI_GAME_RUNNING, ""},
        {"mini-game paused",
         {notification("miniGame.start"), notification("miniGame.paused")},
         Helper::MINI_GAME_PAUSED,
         ""},
        {"mini-game resumed",
         {notification("miniGame.paused"), notification("miniGame.resume")},
         Helper::MINI_GAME_RUNNING,
         ""},
        {"mini-game played on",
         {notification("miniGame.over"), notification("miniGame.playon")},
         Helper::MINI_GAME_RUNNING,
         ""},
        {"mini-game over", {notification("miniGame.over")}, Helper::MINI_GAME_OVER, ""},
        {"mini-game left",
         {notification("miniGame.start"), notification("miniGame.exit")},
         Helper::SCENE,
         ""},
        {"a popup ends a mini-game state",
         {notification("miniGame.start"), event(Helper::POPUP_ON)},
         Helper::SCENE_WITH_POPUP,
         ""},
        {"sleep mini-game",
         {[] { helper().setStateSleepMiniGameRunning(); }},
         Helper::SLEEP_MINI_GAME_RUNNING,
         ""},
        {"sleep mini-game paused",
         {[] { helper().setStateSleepMiniGamePaused(); }},
         Helper::SLEEP_MINI_GAME_PAUSED,
         ""},
    };
    for (const auto& c : cases) {
        // gtest calls SetUp once per test, not once per row, so it is repeated here. Without it
        // the popup left open by "cover with a popup" would still be counted when the "both
        // closed" row expects none.
        SetUp();
        // No director step follows, so events and notifications must change the state at once. In
        // the row with a close too many the count has to stay at 0: from -1, the next POPUP_ON
        // would only bring it back to 0, with no popup to report.
        for (const Step& step : c.steps) step();
        EXPECT_EQ(helper().getBackButtonState(), c.state) << c.what;
        EXPECT_EQ(helper().getBackButtonStateStr(), c.text) << c.what;
        // Paused, starting and sleep mini-game states must answer false here, even though a
        // mini-game is on screen in some form.
        EXPECT_EQ(helper().isMiniGameRunning(), c.state == Helper::MINI_GAME_RUNNING) << c.what;
        EXPECT_EQ(KZS::CMService::getState(), 0) << c.what;
    }
    // Messages from earlier rows must still be on record after the loop. Logged names are separate
    // from getBackButtonStateStr(): a running mini-game gives an empty text there but
    // "miniGameRunning" here.
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "BackButtonHelper::notifyBackButtonEvent - ERROR m_popUpsCount is smaller than 0"));
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "BackButtonHelper::setBackButtonState state=miniGameRunning"));
    EXPECT_STREQ(Helper::logNameOf(Helper::SLEEP_MINI_GAME_RUNNING), "ERROR");
}

// Posts are compared in order, so a row also fixes that backBtnPlay precedes the reaction and that
// the reaction precedes its analytics event.
TEST_F(BackButtonHelperTest, APressActsAfterATenthOfASecondByTheState) {
    const char* const dialogs[] = {"CoverDialogOpen.dialog", "backBtnPlay", "sleepMiniGamePause",
                                   "sleepMiniGameResume"};
    const struct {
        Helper::BackButtonState state;
        std::vector<std::string> posts;  // name, or name=value of its one key
    } cases[] = {
        {Helper::COVER_PAGE, {"CoverDialogOpen.dialog"}},
        {Helper::COVER_PAGE_WITH_POPUP,
         {"backBtnPlay", "backButtonReaction=closePopUps", "logAnalyticsEvent=closePopUps"}},
        {Helper::SCENE, {"backButtonReaction=moveToCoverPage", "logAnalyticsEvent=moveToCoverPage"}},
        {Helper::SCENE_WITH_POPUP,
         {"backBtnPlay", "backButtonReaction=closePopUps", "logAnalyticsEvent=closePopUps"}},
        {Helper::MINI_GAME_STARTING, {"backButtonReaction=exitMiniGame", "logAnalyticsEvent=exitMiniGame"}},
        {Helper::MINI_GAME_RUNNING, {"backButtonReaction=pauseMiniGame", "logAnalyticsEvent=pauseMiniGame"}},
        {Helper::MINI_GAME_PAUSED, {"backButtonReaction=resumeMiniGame", "logAnalyticsEvent=resumeMiniGame"}},
        {Helper::MINI_GAME_OVER, {"backButtonReaction=exitMiniGame", "logAnalyticsEvent=exitMiniGame"}},
        {Helper::SLEEP_MINI_GAME_RUNNING, {"sleepMiniGamePause"}},
        {Helper::SLEEP_MINI_GAME_PAUSED, {"sleepMiniGameResume"}},
        {Helper::APP_CLOSING, {}},
    };
    for (const auto& c : cases) {
        KZS::testing::NotificationRecorder recorder{"backButtonReaction", "logAnalyticsEvent"};
        for (const char* dialog : dialogs) recorder.listen(dialog);
        helper().setBackButtonState(c.state);
        post("backButtonPressed", nullptr);
        engine::Director::getInstance()->step(0.05f);
        EXPECT_TRUE(recorder.posts().empty()) << "nothing before 0.1 s, state " << c.state;
        // The second press comes at 0.05 s. After the two steps below, 0.15 s have passed since
        // the first press and 0.1 s since the second, so two independent delays would both have
        // run out and shown up as a doubled reaction.
        post("backButtonPressed", nullptr);
        engine::Director::getInstance()->step(0.05f);
        engine::Director::getInstance()->step(0.05f);
        std::vector<std::string> seen;
        for (const auto& p : recorder.posts()) {
            if (p.name == "backButtonReaction")
                seen.push_back(p.name + "=" + p.value("backButtonOperation"));
            else if (p.name == "logAnalyticsEvent") {
                EXPECT_EQ(p.value("eventName"), "Back_Pressed");
                seen.push_back(p.name + "=" + p.value("Operation_Type"));
            } else {
                EXPECT_EQ(p.value("notificationId"), p.name);
                seen.push_back(p.name);
            }
        }
        EXPECT_EQ(seen, c.posts) << "state " << c.state << ": two presses, one reaction";
    }
    // The last row leaves the shared helper at APP_CLOSING, which must not leak into the test that
    // runs next.
    helper().setStateScene();
}

// The SetUp of BackButtonHelperTest does not run for this fixture, so its test resets the director
// and restores the helper itself.
class BackButtonExitTest : public ModelTestEnvironment {};

TEST_F(BackButtonExitTest, TheExitDialogClosesTheAppAndPlayTimeIsCountedOnce) {
    engine::Director::getInstance()->reset();
    GameCharacter* model = GameCharacter::instance();
    ASSERT_TRUE(model->build(sampleConfiguration()));
    model->applicationDidFinishLaunching();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    BackButtonHelper::getInstance()->setModel(model);  // as the application does at launch

    post("CoverDialogDisapproved", nullptr);
    EXPECT_EQ(KZS::CMService::getState(), 0);
    // Read after launch and before the clock moves, so that the difference at the end is exactly
    // the 120 advanced below.
    int before = model->getTotalPlayTime();
    advance(120);
    post("CoverDialogApproved", nullptr);
    EXPECT_EQ(BackButtonHelper::getInstance()->getBackButtonState(), BackButtonHelper::APP_CLOSING);
    EXPECT_EQ(KZS::CMService::getState(), 1);
    engine::Director::getInstance()->step(0.1f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr) << "the director has ended";
    model->applicationDidEnterBackground();  // the engine's own background call as the app closes
    // If both the approved exit and the background call added the same stretch of play, the total
    // would be before + 240.
    EXPECT_EQ(model->getTotalPlayTime(), before + 120);

    // Leaving APP_CLOSING must also take the service state from 1 back to 0, the value the other
    // tests expect.
    BackButtonHelper::getInstance()->setStateScene();
    EXPECT_EQ(KZS::CMService::getState(), 0);
    engine::Director::getInstance()->reset();
}

}  // namespace
