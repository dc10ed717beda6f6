/*
 * Drives the Ondi scene through its two tutorials, the playground one led by a stork and the
 * tap-first one, and checks the state numbers, the notifications posted and what is stored.
 * Setting a state runs its step, which may move on to further states by itself, so the number read
 * back is often higher than the one set. Notifications such as the end of an autoplay, a
 * mini-game's exit or a room change push the tutorials on from where they rest. The tap-first
 * state is kept in the cloud store and resumed from there. The last tests cover the back button
 * during the playground tutorial and the delayed hand hint that counts mini-game buttons.
 */
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"

namespace {

using namespace ondiscene;
using ::testing::Return;

class OndiTutorialsTest : public OndiTopicSceneTest {
protected:
    // The two amounts differ so that a mix-up of coins and gems would show when the currency
    // notification is checked.
    void SetUp() override {
        OndiTopicSceneTest::SetUp();
        ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(500));
        ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(7));
    }

    // The scene of a player who has not played the playground tutorial yet.
    Ondi* showBeforePlayground() {
        // The status has to be set before the scene opens, because an unfinished tutorial is
        // picked up on entry.
        NuzzlepodViewController::setPlaygroundTutorialActive();
        return showOndi();
    }

    static std::string cloud(const std::string& key) {
        return KZS::UserDataCloudAdapter::instance()->get(key);
    }

    // How many storks the scene shows: each step brings its own in place of the last.
    static std::size_t storks(Ondi* scene) {
        // The search returns nodes that have a "name" property, whatever its value, so the loop
        // still has to pick out the storks.
        engine::Array* named = KZLayer::getChildrenWithProperty(scene->getView(), "name");
        std::size_t count = 0;
        for (engine::Ref* node : named->objects()) {
            // The comparison adds 1 or 0. The cast result is used directly, which relies on nodes
            // found by a property implementing CCBDynamicProperties.
            count += dynamic_cast<CCBDynamicProperties*>(node)->getStringProperty("name") == "allStork";
        }
        return count;
    }
};

TEST_F(OndiTutorialsTest, ThePlaygroundTutorialRunsFromTheStorkToTheToolsOnItsNotifications) {
    Ondi* scene = showBeforePlayground();
    // The room matters: state 4 runs through to 6 in the playground, but stops at 5 in the
    // kitchen.
    moveTo(scene, "playground");
    Recorder recorder{"hideDailyMissions",           "playgroundTutorial.currency", "closeAllDialogs",
                      "playgroundTutorial.miniGame", "playgroundTutorial.final",    "playgroundTutorial.done",
                      "StartTapFirstTutorialReady"};
    scene->startPlaygroundTutorial();
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 3);
    EXPECT_NE(KZLayer::getChildByProperty(scene->getView(), "name", "allStork"), nullptr)
        << "the stork is loaded";
    EXPECT_TRUE(NuzzlepodViewController::isPlaygroundTutorialStarted());
    // The end of the autoplay takes the tutorial out of its resting state 3 and on to 6, where the
    // currency is shown.
    post("playgroundTutorialAutoplay.end");
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 6) << "wants explained, coins shown";
    EXPECT_EQ(storks(scene), 1u) << "the stork of the step before went";
    ASSERT_EQ(recorder.count("playgroundTutorial.currency"), 1u);
    // The recorder also holds other notifications, so the currency post is looked up by name. The
    // ASSERT above makes sure there is one, or the checks in this loop could be passed over.
    for (const auto& p : recorder.posts()) {
        if (p.name != "playgroundTutorial.currency") continue;
        EXPECT_EQ(p.value("gems"), "7");
        EXPECT_EQ(p.value("currency"), "500");
    }
    scene->startPlaygroundTutorial();
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 6) << "a second start does nothing";
    // Set by hand to get past resting state 6; its step leads on to 8, the state from which a
    // mini-game's exit brings the stork back.
    scene->setPlaygroundTutorialState(7);
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 8);
    post("miniGame.exit");
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 10) << "the stork comes back";
    EXPECT_EQ(storks(scene), 1u);
    post("playgroundTutorialAutoplay.end");
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 13);
    const std::vector<std::string> names = recorder.names();
    // Guards the iterator arithmetic on the next line, which would be undefined with fewer than
    // four names.
    ASSERT_GE(names.size(), 4u);
    // Only the last four are compared, so posts from earlier steps don't matter, but the closing
    // order does: the tap-first tutorial is announced after the playground one is done.
    const std::vector<std::string> tail(names.end() - 4, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"playgroundTutorial.final", "hideDailyMissions",
                                              "playgroundTutorial.done", "StartTapFirstTutorialReady"}));
    post("miniGame.exit");
    EXPECT_EQ(scene->getPlaygroundTutorialState(), 13) << "a mini-game after the tutorial changes nothing";
}

TEST_F(OndiTutorialsTest, TheStorksButtonIsNoToolAndTheModelIsNeverAskedAboutIt) {
    // Set before the scene exists, so it covers loading the stork and its button as well as the
    // touch. A single call for this id fails the test.
    EXPECT_CALL(model, getToolCount("playgroundTutorialShowTools")).Times(0);
    Ondi* scene = showBeforePlayground();
    moveTo(scene, "playground");
    scene->startPlaygroundTutorial();
    engine::Node* button =
        KZLayer::getChildByProperty(scene->getView(), "toolId", "playgroundTutorialShowTools");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(scene->notifyToolTouched(button, "playgroundTutorialShowTools", false))
        << "a tap goes through";
}

TEST_F(OndiTutorialsTest, EachPlaygroundStateRunsItsStepInThePlayground) {
    // state set -> state after its step, in the playground and in the kitchen
    struct Case {
        int set, inPlayground, inKitchen;
    };
    // States 0, 3, 6, 8, 10 and 13 are resting points, and setting a state in between runs on to
    // the next one: 1 goes through to 3, 11 to 13. Only 4 and 5 depend on the room, since the move
    // from 5 to 6 happens in the playground alone.
    const Case cases[] = {{0, 0, 0},    {1, 3, 3},    {2, 3, 3},    {3, 3, 3},   {4, 6, 5},
                          {5, 6, 5},    {6, 6, 6},    {7, 8, 8},    {8, 8, 8},   {9, 10, 10},
                          {10, 10, 10}, {11, 13, 13}, {12, 13, 13}, {13, 13, 13}};
    Ondi* scene = showBeforePlayground();
    for (const char* room : {"kitchen", "playground"}) {
        // The scene may already be in the wanted room, in which case no move is made.
        if (scene->getCurrentLocation() != room) moveTo(scene, room);
        for (const Case& c : cases) {
            // The same scene serves all cases, so the state is also set backwards, for example
            // from 13 to 0 when the room changes. The result depends on the state set and the
            // room, not on the state before.
            scene->setPlaygroundTutorialState(c.set);
            const int expected = std::string(room) == "playground" ? c.inPlayground : c.inKitchen;
            EXPECT_EQ(scene->getPlaygroundTutorialState(), expected) << room << " " << c.set;
        }
    }
}

TEST_F(OndiTutorialsTest, AStoredTapFirstStateResumesOneStepLaterAndNeverPastTheEnd) {
    struct Case {
        const char* stored;
        int state;
        const char* post;  // what the step shows, "" for nothing
    };
    // A stored state from 1 to 4 resumes one higher, and 5 or above stays at the end state 5. The
    // whole text must be a number in range: "3x" is not read as 3, and the oversized value starts
    // over at 1 instead of being cut down to 5. Negative numbers and 0 start at 1 too.
    const Case cases[] = {{"", 1, ""},
                          {"garbage", 1, ""},
                          {"3x", 1, ""},
                          {"-2", 1, ""},
                          {"0", 1, ""},
                          {"1", 2, "tapFirstTutorialGift"},
                          {"2", 3, ""},
                          {"3", 4, "tapFirstTutorialTasks"},
                          {"4", 5, "tapFirstTutorialDone"},
                          {"5", 5, "tapFirstTutorialDone"},
                          {"6", 5, "tapFirstTutorialDone"},
                          {"7", 5, "tapFirstTutorialDone"},
                          {"99999999999999999999", 1, ""}};
    Ondi* scene = showOndi();
    for (const Case& c : cases) {
        // All three stored values are reset for each case, because running a step writes to them
        // and the next case would otherwise begin with the leftovers of the last.
        KZS::UserDataService::instance()->put("TapFirstTutorialStateTasks", "no");
        KZS::UserDataCloudAdapter::instance()->put("currentTapFirstTutorialState", c.stored, true);
        KZS::UserDataCloudAdapter::instance()->put("TapFirstTutorialStatus", "", true);
        Recorder recorder{"tapFirstTutorialGift", "tapFirstTutorialTasks", "tapFirstTutorialDone"};
        post("startTapFirstTutorial");
        EXPECT_EQ(scene->getTapFirstTutorialState(), c.state) << c.stored;
        // The state reached is written back at once, so after "1" the store holds "2".
        EXPECT_EQ(cloud("currentTapFirstTutorialState"), std::to_string(c.state)) << c.stored;
        EXPECT_EQ(recorder.names(),
                  std::string(c.post).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.post})
            << c.stored;
        // Reaching state 5 is what marks the tutorial as passed; every earlier state leaves it
        // active.
        EXPECT_EQ(cloud("TapFirstTutorialStatus"), c.state == 5 ? "passed" : "active") << c.stored;
    }
}

TEST_F(OndiTutorialsTest, RoomChangesAdvanceTheTapFirstTutorialExceptIntoTheGardenAndCelebrate) {
    Ondi* scene = showOndi();
    // A stored 0 resumes at state 1, the starting point for the moves below.
    KZS::UserDataCloudAdapter::instance()->put("currentTapFirstTutorialState", "0", true);
    post("startTapFirstTutorial");
    Recorder recorder{"tapFirstTutorialGift", "tapFirstTutorialTasks", "tapFirstTutorialDone"};
    // Each number is the state after the move. The garden leaves it at 1 and celebrate at 2, while
    // the kitchen advances it both times, from 1 to 2 and from 3 to 4: the change of room counts,
    // not which room was seen before.
    const std::pair<const char*, int> moves[] = {{"garden", 1},   {"kitchen", 2}, {"celebrate", 2},
                                                 {"bathroom", 3}, {"kitchen", 4}, {"playground", 5}};
    for (const auto& move : moves) {
        moveTo(scene, move.first);
        EXPECT_EQ(scene->getTapFirstTutorialState(), move.second) << move.first;
    }
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"tapFirstTutorialGift", "tapFirstTutorialTasks",
                                                          "tapFirstTutorialDone"}));
    // The tasks step leaves this mark in the user data service, not in the cloud store that holds
    // the state.
    EXPECT_EQ(KZS::UserDataService::instance()->get("TapFirstTutorialStateTasks"), std::string("yes"));
}

TEST_F(OndiTutorialsTest, TheGiftStepReadsTheExtendedTutorialFromTheCloudStore) {
    Ondi* scene = showOndi();
    KZS::UserDataCloudAdapter::instance()->put("ExtendedTutorialStatus", "passed", true);
    Recorder recorder{"tapFirstTutorialGift"};
    // Setting state 2 runs the gift step. The same call is made again below with another stored
    // status and gives another result, so the status is read when the step runs and not kept from
    // when the scene opened.
    scene->setTapFirstTutorialState(2);
    EXPECT_TRUE(recorder.names().empty()) << "only the gift's countdown starts";
    KZS::UserDataCloudAdapter::instance()->put("ExtendedTutorialStatus", "", true);
    scene->setTapFirstTutorialState(2);
    EXPECT_EQ(recorder.count("tapFirstTutorialGift"), 1u);
    // Both close notifications are listed so that the comparison also proves the tasks one is not
    // sent when leaving the gift step.
    Recorder closes{"tapFirstTutorialGiftClose", "tapFirstTutorialTasksClose"};
    post("tapFirstTutorialNext");
    EXPECT_EQ(closes.names(), std::vector<std::string>{"tapFirstTutorialGiftClose"});
}

TEST_F(OndiTutorialsTest, BackTwiceOnTheFirstStorkScreenLeadsToTheCoverPage) {
    Ondi* scene = showBeforePlayground();  // the unfinished tutorial starts on entry
    moveTo(scene, "playground");
    scene->startPlaygroundTutorial();
    Recorder recorder{"playgroundTutorial.currency.back", "playgroundTutorialShowTools.pressed"};
    // With the coins' text not showing, the first back press acts as a press on the stork's
    // button.
    EXPECT_TRUE(scene->handleBackPressedOnPlaygroundTutorial());  // the coins' text is scaled to nothing
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"playgroundTutorialShowTools.pressed"});
    EXPECT_TRUE(scene->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(recorder.names().size(), 1u) << "already pressed once: the next press leaves";
    // The change of screen needs a few frames to take effect.
    steps(3);
    // The old scene may be gone by now, so its pointer is only compared and not followed. A
    // running screen of another type gives null from the cast, which also differs from the scene.
    EXPECT_NE(dynamic_cast<Ondi*>(runningScreen()), scene);
}

TEST_F(OndiTutorialsTest, BackOnTheCoinsTextClosesItAndTheNextPressLeaves) {
    Ondi* scene = showBeforePlayground();
    moveTo(scene, "playground");
    scene->startPlaygroundTutorial();
    engine::Node* coins = KZLayer::getChildByProperty(scene->getView(), "name", "playText2");
    // At full scale the text counts as open, so the back press goes to it and not to the stork's
    // button as in the test before.
    coins->setScale(1);  // the coins explained
    Recorder recorder{"playgroundTutorial.currency.back", "playgroundTutorialShowTools.pressed"};
    EXPECT_TRUE(scene->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"playgroundTutorial.currency.back"});
    // Hides the text, so that the next press finds nothing left to close and leaves the scene
    // without a further notification.
    coins->setVisible(false);
    EXPECT_TRUE(scene->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(recorder.names().size(), 1u);
    steps(3);
    EXPECT_NE(dynamic_cast<Ondi*>(runningScreen()), scene);
}

TEST_F(OndiTutorialsTest, TheHandHintCountsTheMiniGameButtonsTheRefreshRecordedAndWaitsASecond) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
    ON_CALL(model, getToolPrice(::testing::_, ::testing::_)).WillByDefault(Return(10));
    Ondi* scene = showOndi();
    Recorder recorder{"PlaygroundHint0", "PlaygroundHint1", "PlaygroundHint2", "PlaygroundHint3"};
    post("playgroundHandAnimation");
    // Longer than the hint's one-second delay, so the empty list means that no hint is due and not
    // that it is still to come. Not even PlaygroundHint0 is posted.
    wait(1.5);
    EXPECT_TRUE(recorder.names().empty()) << "no mini-game button, no hint";
    moveTo(scene, "playground");
    // Two mini-game buttons and a plain tool, each showing its price.
    const std::string overlay = onditest::node("KZNode", onditest::prop("overlayId", "currency"));
    // An empty game leaves out the miniGameId property, which makes a plain tool; the hint must
    // not count it.
    auto button = [&overlay](const std::string& id, const std::string& game) {
        std::string properties = onditest::prop("toolId", id) + "," + onditest::prop("toolButtonId", id);
        if (!game.empty()) properties += "," + onditest::prop("miniGameId", game);
        return onditest::node("KZPressableNode", properties, overlay);
    };
    // Three buttons, of which Ball and Kite have a game and Swing has none, so the expected number
    // is 2.
    writeAsset("ccb/test/games.ccbi",
               onditest::subLayer("games", button("Ball", "ballGame") + "," + button("Kite", "kiteGame") +
                                               "," + button("Swing", "")));
    ASSERT_NE(scene->tryLoadLayer(scene->getOutlet("_tools"), "ccb/test/games.ccbi", 0, false, false),
              nullptr);
    steps(1);
    // Loading the overlays starts the hint too, without playgroundHandAnimation being posted.
    post("playGroundOverlaysLoaded");
    wait(0.5);
    EXPECT_TRUE(recorder.names().empty());
    // Brings the total to 1.2 seconds, past the delay that 0.5 had not reached.
    wait(0.7);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"PlaygroundHint2"});
    // A button gone from the stage is not counted again: each hint starts from a fresh list.
    KZLayer::getChildByProperty(scene->getView(), "toolId", "Kite")->removeFromParent();
    // Kite has left the stage, so only Ball is counted and the second hint is PlaygroundHint1. A
    // list carried over from the first hint would still include Kite.
    post("playgroundHandAnimation");
    wait(1.2);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"PlaygroundHint2", "PlaygroundHint1"}));
}

}  // namespace
