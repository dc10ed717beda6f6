/*
 * Runs the timer, gift and skip-timer widgets of a sample layout over a pet model, with the system
 * clock set by the tests. Two kinds of time are kept apart: advance moves the clock that
 * countdowns are computed from, while steps or a direct tick lets the widgets notice it, so a test
 * usually advances first and steps afterwards. startProcess imitates a restart by rebuilding model
 * and scene from stored data, and the fixture's widget pointers are then looked up anew. One
 * further fixture uses a mocked model to follow the gift's forced flag.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/testing/GameCharacterInterfaceMock.h"
#include "engine/nodes/Label.h"
#include "kzs/GameDataManager.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nodes/CountdownDisplay.h"
#include "nodes/GiftNode.h"
#include "nodes/KZTimerNode.h"
#include "nodes/SceneModelProvider.h"
#include "nodes/SkipTimerNode.h"
#include "nodes/test/WidgetTest.h"
#include "qxzorb/QXDictionary.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// A game screen over the pet model.
class ModelSceneController : public nodetest::TestSceneController, public SceneModelProvider {
public:
    static ModelSceneController* create() { return engine::createAutoreleased<ModelSceneController>(); }
    GameCharacterInterface* getGameCharacter(bool forTools) override {
        // Keeps each request's argument, so a test can check both how often the model was asked
        // for and for which purpose.
        asked.push_back(forTools);
        return model;
    }
    // Not owned: whoever sets it must keep the model alive as long as nodes may use it.
    GameCharacterInterface* model = nullptr;
    std::vector<bool> asked;
};

// The sample timer layout over a pet model built from the sample data, at a set clock.
class TimerNodesTest : public nodetest::WidgetTest {
protected:
    void SetUp() override {
        nodetest::WidgetTest::SetUp();
        // The assets must be chosen before readAsset looks up the game data, and the clock set
        // before startProcess enters the scene, where widgets read the time and the day.
        useSampleAssets();
        KZS::SystemTime::set(
            boost::posix_time::ptime(boost::gregorian::date(2014, 4, 10), boost::posix_time::hours(9)));
        KZS::GameDataManager* data = KZS::GameDataManager::sharedGameDataManager();
        data->reopenStorage();
        ASSERT_TRUE(data->loadConfiguration(readAsset("gameData/GameData.plist")));
        startProcess();
    }

    void TearDown() override {
        // The widgets leave the stage while their model still exists, since the controller hands
        // it out as a raw pointer. The real clock and a reopened storage then keep this test's
        // state from the next one.
        leaveScene();
        m_model.reset();
        KZS::SystemTime::useRealTime();
        KZS::GameDataManager::sharedGameDataManager()->reopenStorage();
        nodetest::WidgetTest::TearDown();
    }

    static qxzorb::QXDictionary* readAsset(const std::string& name) {
        return qxzorb::QXDictionary::createWithContentsOfFile(KZS::CMService::lookForFile(name).c_str());
    }

    // A new process: the stores read again from the documents, a new model, the scene entered.
    void startProcess() {
        // The same order as in TearDown: the view goes first, then the model it uses. Reloading
        // the store before the new model is built leaves only what was really saved.
        leaveScene();
        m_model.reset();
        KZS::UserDataCloudAdapter::instance()->reload();
        m_model = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_model->build(readAsset("GameModelConfiguration.plist")));
        enterScene();
    }

    void enterScene() {
        if (controller) controller->release();
        auto* scene = ModelSceneController::create();
        // The model must be in place before the layout is shown, because widgets ask the
        // controller for it on entering.
        scene->model = m_model.get();
        controller = scene;
        controller->retain();
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/TimerSample.ccbi"));
        // The first entry has no running scene and can simply be shown. After a restart the old
        // scene is replaced instead, and one step lets the director make the switch before the
        // widgets are used.
        if (engine::Director::getInstance()->getRunningScene()) {
            engine::Scene* next = engine::Scene::create();
            next->addChild(controller->getView());
            engine::Director::getInstance()->replaceScene(next);
            steps(1);
        } else {
            show(controller->getView());
        }
        gift = find<GiftNode>("gift");
        timer = find<KZTimerNode>("bonusTimer");
        skip = find<SkipTimerNode>("Milk");
    }

    void leaveScene() {
        if (controller && controller->getView()) controller->getView()->removeFromParent();
    }

    template <typename T>
    T* find(const std::string& toolId) {
        // Gives null both when no node has this toolId and when the node found is of another type.
        return dynamic_cast<T*>(KZLayer::getChildByProperty(controller->getView(), "toolId", toolId));
    }

    // A negative number sets the clock back. Scheduled callbacks do not run from this; that takes
    // steps.
    static void advance(int seconds) { KZS::SystemTime::advance(boost::posix_time::seconds(seconds)); }
    // Within a widget, tag 1 is the holder that is shown or hidden, 2 the label and 4 the progress
    // bar. The search goes down the whole subtree. Only the label may be absent; the other two
    // helpers need their node to exist.
    static std::string labelOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(KZTimerNode::getChildByTagRecoursive(node, 2));
        return label ? label->getString() : "(no label)";
    }
    static float barOf(engine::Node* node) {
        return dynamic_cast<KZProgressBar*>(KZTimerNode::getChildByTagRecoursive(node, 4))->getPercentage();
    }
    static bool holderShown(engine::Node* node) {
        return KZTimerNode::getChildByTagRecoursive(node, 1)->isVisible();
    }

    // The reference holds until the next startProcess, which destroys this model and builds
    // another.
    GameCharacter& pet() { return *m_model; }

    GiftNode* gift = nullptr;
    KZTimerNode* timer = nullptr;
    SkipTimerNode* skip = nullptr;

private:
    std::unique_ptr<GameCharacter> m_model;
};

TEST(CountdownDisplayTest, LabelFormat) {
    // Hours appear only from 3600 s on and are not padded, while minutes and seconds keep two
    // digits: 3725 = 1 * 3600 + 2 * 60 + 5 gives 1:02:05.
    const std::vector<std::pair<long, std::string>> cases = {
        {1, "00:01"},    {5, "00:05"},      {65, "01:05"},     {600, "10:00"},
        {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {86399, "23:59:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownDisplay::text(seconds), text) << seconds;
}

TEST_F(TimerNodesTest, ZeroHidesTheLabelHolderAndTimeShowsIt) {
    timer->setTimerLabel(0);
    EXPECT_FALSE(holderShown(timer));
    timer->setTimerLabel(3725);
    EXPECT_TRUE(holderShown(timer));
    EXPECT_EQ(labelOf(timer), "1:02:05") << "the timer finds its label deep in the holder";
    gift->setTimerLabel(65);
    EXPECT_EQ(labelOf(gift), "01:05");
}

TEST_F(TimerNodesTest, ATimerCountsFromItsStoredStartAndTurnsReady) {
    timer->setStartCounting(true);
    // 15 s of the 60 s countdown are 25 percent, with 45 s left.
    advance(15);
    steps(10);
    EXPECT_FLOAT_EQ(barOf(timer), 25);
    EXPECT_EQ(labelOf(timer), "00:45");
    EXPECT_FALSE(timer->isReady());

    startProcess();
    EXPECT_EQ(timer->getRemainingTimeInSeconds(), 45) << "the start survives a restart in cloud user data";
    // Resumes from the stored start instead of setting a new one, so the 15 s from before the
    // restart count: 15 + 75 = 90 s.
    timer->countinueCounting();
    advance(75);
    steps(10);
    EXPECT_EQ(timer->getRemainingTimeInPercents(), 150) << "90 s of 60: the elapsed share goes past 100";
    EXPECT_EQ(timer->getRemainingTimeInSeconds(), 0);
    // The bar stops at 100 although the percentage itself reads 150.
    EXPECT_FLOAT_EQ(barOf(timer), 100);
    EXPECT_TRUE(timer->isReady());
    EXPECT_FALSE(holderShown(timer));

    NotificationRecorder recorder{"bonusTimer.timerOpen", "tool.timerOpen", "self.timerOpen"};
    tap(timer);
    EXPECT_EQ(recorder.names(), (Names{"bonusTimer.timerOpen", "tool.timerOpen", "self.timerOpen"}));
    EXPECT_FALSE(timer->isReady());
    timer->prizeTimerPressed();
    // The prize counts as claimed after 30 steps, that is 3 s; 29 are not enough.
    steps(29);
    EXPECT_FALSE(timer->isClaimed());
    steps(1);
    EXPECT_TRUE(timer->isClaimed());
}

// A stored start that is no time (negative, past any date, no number) starts the timer
// afresh; with the clock set back before the start, the time up to the start is left too.
TEST_F(TimerNodesTest, AStoredStartThatIsNoTimeStartsTheTimerAfresh) {
    const char* stored[] = {"-5", "-99999999999999999999", "99999999999999999999", "999999999999", "soon",
                            "12x"};
    for (const char* text : stored) {
        // The key is the toolId followed directly by timeStamp.
        pet().saveData("bonusTimertimeStamp", text, true);
        EXPECT_EQ(timer->getRemainingTimeInSeconds(), 0) << text << ": as with no start";
        // Without a start the time counts from zero: about 1.4 billion seconds over a 60 s
        // countdown make some 2.3 billion percent, more than an int can hold, so the result stops
        // at the largest int.
        EXPECT_EQ(timer->getRemainingTimeInPercents(), std::numeric_limits<int>::max())
            << text << ": decades since no start, held in an int";
        // Finding no usable start, continuing sets one at the current time; 15 s later the values
        // are those of an ordinary timer, 45 s left and 25 percent.
        timer->countinueCounting();
        advance(15);
        EXPECT_EQ(timer->getRemainingTimeInSeconds(), 45) << text;
        EXPECT_EQ(timer->getRemainingTimeInPercents(), 25) << text;
        // Ends this round's countdown, so the next text is tried on a timer that is not running.
        timer->stopCounting();
    }
    timer->setStartCounting(true);
    // An hour before the start, 3600 s up to it and the 60 s countdown are left, 3660 in all,
    // while the elapsed share stays at 0 and does not go negative.
    advance(-3600);
    EXPECT_EQ(timer->getRemainingTimeInSeconds(), 3660) << "no cap at the countdown";
    EXPECT_EQ(timer->getRemainingTimeInPercents(), 0);
}

// The controller's gate answers for the timer; the press lock only keeps the press back.
TEST_F(TimerNodesTest, TheTimerTakesATouchWhenTheControllerLetsIt) {
    dynamic_cast<CCBDynamicProperties*>(controller->getView())->setProperty("minimalPressInterval", 1.0f);
    // The extra reference keeps the timer alive between its two parents. Directly below the view,
    // it comes under the press lock whose interval was set above.
    timer->retain();
    timer->removeFromParent();
    controller->getView()->addChild(timer);
    timer->release();
    for (bool allowed : {true, false}) {
        for (bool locked : {false, true}) {
            controller->touchAllowed = allowed;
            timer->setRecentlyPressed(locked);
            ASSERT_EQ(timer->isRecentlyPressed(), locked) << "the view holds the press lock";
            // Over all four combinations the answer follows the controller alone, locked or not.
            EXPECT_EQ(timer->touchBegan(touchAt(0, 0), nullptr), allowed)
                << "controller " << allowed << ", press lock " << locked;
        }
    }
}

TEST_F(TimerNodesTest, TheGiftShowsTheModelsClockAndCanBeForcedToFinish) {
    gift->setStartCounting(true);
    advance(600);
    // Calling tick directly refreshes the label without running the scheduler.
    gift->tick(0);
    const int remaining = pet().getGiftRemainingTimeInSeconds();
    ASSERT_GT(remaining, 0);
    EXPECT_EQ(labelOf(gift), CountdownDisplay::text(remaining));
    EXPECT_FALSE(gift->isReady());

    // The gift becomes ready although the model's clock still had time left, as asserted above.
    gift->forceFinish();
    EXPECT_TRUE(gift->isReady());
    EXPECT_FALSE(holderShown(gift));
    EXPECT_FLOAT_EQ(barOf(gift), 100);

    startProcess();
    // The new widget knows this from the model's data under giftForced, the entry that pressed
    // clears below.
    EXPECT_TRUE(gift->isForced()) << "a forced finish survives leaving the scene";
    gift->setCountingContinue(true);
    gift->forceFinish();
    NotificationRecorder recorder{"gift.giftOpen"};
    gift->pressed();
    EXPECT_EQ(recorder.count("gift.giftOpen"), 1u);
    EXPECT_EQ(pet().loadData("giftForced"), "") << "opening forgets the forced finish";

    gift->prizeGiftPressed();
    gift->tick(0);
    EXPECT_FALSE(gift->isReady());
    steps(30);
    EXPECT_TRUE(gift->isClaimed());
}

TEST_F(TimerNodesTest, AStaleGiftClockIsRescheduled) {
    gift->setCountingContinue(true);
    // A day has 86400 s. Three days back, the gift seems more than a day away; tick takes that as
    // stale and corrects the model's own clock, not just the label.
    advance(-3 * 86400);
    ASSERT_GT(pet().getGiftRemainingTimeInSeconds(), 86400);
    gift->tick(0);
    EXPECT_LE(pet().getGiftRemainingTimeInSeconds(), 86400);
    EXPECT_EQ(labelOf(gift), CountdownDisplay::text(pet().getGiftRemainingTimeInSeconds()));
}

// A gift forced under another model (a tutorial's) is forgotten through that model.
class GiftUnderAnotherModelTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        // The answer must be ready before a gift enters the scene, since it reads the flag there.
        ON_CALL(tutorialModel, loadData("giftForced")).WillByDefault(::testing::Return("yes"));
        controller->release();
        tutorial = ModelSceneController::create();
        tutorial->model = &tutorialModel;
        controller = tutorial;
        controller->retain();
        showEmptyView();
    }

    ::testing::NiceMock<GameCharacterInterfaceMock> tutorialModel;
    // The same object as controller, kept under its own type to reach the recorded requests;
    // controller holds the reference.
    ModelSceneController* tutorial = nullptr;
};

TEST_F(GiftUnderAnotherModelTest, AForcedFinishIsForgottenThroughTheModelThatKeptIt) {
    GiftNode* node = GiftNode::create();
    setText(node, "toolId", "gift");
    EXPECT_CALL(tutorialModel, setData("giftForced", "yes"));
    controller->getView()->addChild(node);
    EXPECT_TRUE(node->isForced());
    node->setCountingContinue(true);
    node->tick(0);
    ASSERT_TRUE(node->isReady());
    EXPECT_CALL(tutorialModel, setData("giftForced", ""));
    node->pressed();
    // A single entry means the model was asked for once, and the gift used that same model to read
    // the flag and to clear it.
    EXPECT_EQ(tutorial->asked, (std::vector<bool>{true})) << "the gift asks for the model of tools";
}

class SkipTimerTest : public TimerNodesTest {
protected:
    // Uses up the tool; the model's consumption starts the countdown.
    void useUpMilk() {
        // The bound of 20 keeps a tool that is not being used up from looping forever; the
        // assertion after it then reports the failure.
        for (int guard = 0; guard < 20 && pet().getToolCount("Milk") > 0; ++guard)
            pet().consumeTool("Milk", ConsumeImmediate, 1);
        ASSERT_EQ(pet().getToolCount("Milk"), 0);
        // Sent only once the count is zero; the tests expect the countdown to be running right
        // after this, without a step.
        KZS::NotificationCenter::sharedNotificationCenter()->post("Milk.updateState", nullptr);
    }
    void refillEarly() {
        pet().increaseToolCount("Milk", 1);
        // The model's count rises at once, but the widget needs these steps to notice it and end
        // the countdown.
        steps(10);
    }
    int skipsLeft() { return pet().getRemainingSkipTool("Milk"); }
};

TEST_F(SkipTimerTest, EarlyRefillsCountAsSkipsPerPeriod) {
    // Whole days of local time. On entering, the widget stores this number under its toolId
    // followed by dailyVar and can so tell a new day.
    const long today = qxUtils::cUtilities::getLocalTime() / 86400;
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("MilkdailyVar"), std::to_string(today));
    EXPECT_EQ(skipsLeft(), 3) << "entering on a new day gives the full allowance";

    NotificationRecorder recorder{"Milk.startCounting", "Milk.finishCounting", "updateAllOverlays"};
    struct Step {
        int daysLater;
        int skipsLeftAfter;
    };
    // From 3 skips, three early refills leave 2, 1 and 0, and a fourth stays at 0 without going
    // negative. A day later the allowance is back at 3, and that round's own early refill does not
    // show in it.
    for (const Step& step : {Step{0, 2}, Step{0, 1}, Step{0, 0}, Step{0, 0}, Step{1, 3}}) {
        advance(step.daysLater * 86400);
        useUpMilk();
        EXPECT_TRUE(skip->isCounting());
        refillEarly();
        EXPECT_FALSE(skip->isCounting()) << "an early refill ends the countdown";
        EXPECT_EQ(skipsLeft(), step.skipsLeftAfter);
    }
    // Each of the five rounds posts one start, one finish and one overlay update, including the
    // fourth, which had no skip left.
    EXPECT_EQ(recorder.count("Milk.startCounting"), 5u);
    EXPECT_EQ(recorder.count("Milk.finishCounting"), 5u);
    EXPECT_EQ(recorder.count("updateAllOverlays"), 5u);
}

TEST_F(SkipTimerTest, TheEndOfTheCountdownRefillsOneUnit) {
    useUpMilk();
    // The countdown lasts 600 s: at 599 nothing is refilled and the label shows the last second.
    advance(599);
    steps(10);
    EXPECT_EQ(pet().getToolCount("Milk"), 0);
    EXPECT_EQ(labelOf(skip), "00:01");
    advance(1);
    steps(10);
    EXPECT_EQ(pet().getToolCount("Milk"), 1);
    EXPECT_EQ(skipsLeft(), 3) << "a refill at the end is no skip";
    EXPECT_FALSE(skip->isCounting());
}

TEST_F(SkipTimerTest, WithoutAnAllowanceNoSkipIsCounted) {
    skip->setProperty("NumberOfSkips", -1);
    KZS::UserDataCloudAdapter::instance()->remove("MilknumberOfSkips", true);
    // This node has only a toolId and no NumberOfSkips, so there is nothing to count down: the
    // decrease returns -1 and the model reports the tool as uncounted.
    auto* uncounted = SkipTimerNode::create();
    setText(uncounted, "toolId", "Carrot");
    controller->getView()->addChild(uncounted);
    EXPECT_EQ(uncounted->decreaseRemainingSkipMission(), -1);
    EXPECT_EQ(pet().getRemainingSkipTool("Carrot"), SkipTimerNode::kUncounted);
}

}  // namespace
