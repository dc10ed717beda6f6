/*
 * Runs a PlotsHelper against a garden kept in a map. The mocked model reads and changes that map,
 * so a test sets a plot's stage or time directly and then lets the helper act through taps,
 * notifications or its tick. Plots are added before init, because the helper gets its nodes from
 * the screen's loadPlots. The helper also keeps a recorded state per plot, so a plot changed by
 * hand may need notifyStateChange too. Expectations on the model and the screen show where
 * payments and tutorial animations go.
 */
#include <map>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZGlow.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/MissionFixture.h"

namespace {

using featuretest::FeatureTest;
using ::testing::_;
using ::testing::Return;

// A garden behind the mocked model: plots with a stage and remaining times, seeds with
// their times, prices and harvests; plot nodes with their bars on the screen's view.
class PlotsHelperTest : public FeatureTest {
protected:
    // The defaults describe a bought, empty plot, so a test only sets what differs.
    struct Plot {
        bool available = true;
        // Stages as the helper reads them: -2 vacant, -1 planted but not watered, small positive
        // numbers growing, 100 ready and 1000 decayed.
        int stage = -2;
        std::string tool;
        // Seconds left. They stay as set, since nothing in the fixture counts them down, and may
        // be negative.
        int remaining = 0, decayRemaining = 0;
        bool canDecay = false;
        int price = 10;
        std::string currency = "Coins";
    };

    void SetUp() override {
        FeatureTest::SetUp();
        // The map's index operator creates a default plot for an unknown id, so asking about one
        // gives an available, vacant plot rather than an error.
        ON_CALL(model, isPlotAvailable(_)).WillByDefault([this](const std::string& p) {
            return plots[p].available;
        });
        ON_CALL(model, getPlotProgressStage(_)).WillByDefault([this](const std::string& p) {
            return plots[p].stage;
        });
        ON_CALL(model, getToolInPlot(_)).WillByDefault([this](const std::string& p) {
            return plots[p].tool;
        });
        ON_CALL(model, getPlotRemainingTime(_)).WillByDefault([this](const std::string& p) {
            return plots[p].remaining;
        });
        ON_CALL(model, getPlotDecayRemainingTime(_)).WillByDefault([this](const std::string& p) {
            return plots[p].decayRemaining;
        });
        ON_CALL(model, plotCanDecay(_)).WillByDefault([this](const std::string& p) {
            return plots[p].canDecay;
        });
        ON_CALL(model, getPlotPrice(_)).WillByDefault([this](const std::string& p) {
            return plots[p].price;
        });
        ON_CALL(model, getPlotPriceCurrency(_)).WillByDefault([this](const std::string& p) {
            return plots[p].currency;
        });
        ON_CALL(model, makePlotAvailable(_)).WillByDefault([this](const std::string& p) {
            plots[p].available = true;
            plots[p].stage = -2;
        });
        // Planting only stores the tool and sets the stage to unwatered; growth starts with
        // activatePlot.
        ON_CALL(model, plotVisited(_, _)).WillByDefault([this](const std::string& p, const std::string& t) {
            plots[p].tool = t;
            plots[p].stage = -1;
        });
        ON_CALL(model, activatePlot(_)).WillByDefault([this](const std::string& p) {
            plots[p].stage = 1;
            // Matches the rose's full growing time below, so a freshly watered rose starts with no
            // progress.
            plots[p].remaining = 100;
        });
        // Leaves the remaining times as they were; stage and tool are what make the plot vacant.
        ON_CALL(model, clearPlot(_)).WillByDefault([this](const std::string& p) {
            plots[p].stage = -2;
            plots[p].tool.clear();
        });
        // Keeps the tool, so the harvest can still be priced after a skip. Saving a decayed plot
        // goes through this call as well.
        ON_CALL(model, skipPlot(_)).WillByDefault([this](const std::string& p) {
            plots[p].stage = 100;
            plots[p].remaining = 0;
        });
        ON_CALL(model, getToolPlotTime("rose")).WillByDefault(Return(100));
        ON_CALL(model, getToolPlotDecayTime("rose")).WillByDefault(Return(50));
        // The skip price per second left: 61 seconds cost 61 * 0.25 = 15.25, rounded up to 16
        // Gems.
        ON_CALL(model, getToolPlotSkipPriceMultiplier("rose")).WillByDefault(Return(0.25f));
        ON_CALL(model, getToolPlotSkipPriceCurrency("rose")).WillByDefault(Return("Gems"));
        ON_CALL(model, getToolPlotOutComePrice("rose")).WillByDefault(Return(30));
        ON_CALL(model, getToolPlotOutComeCurrency("rose")).WillByDefault(Return("Coins"));
        ON_CALL(model, getToolInfluenceOnXp("rose", 1)).WillByDefault(Return(4));
        // The nodes are copied when the helper asks, not when the mock is set up, so plots added
        // between SetUp and init are included.
        ON_CALL(*screen, loadPlots()).WillByDefault([this] { return nodes; });
    }

    // Registers the plot data and builds its node under the same id. Both bars carry that id, each
    // under its own property name, which is how they are told apart.
    engine::Node* addPlot(const std::string& id, const Plot& plot) {
        plots[id] = plot;
        KZNode* node = KZNode::create();
        node->setProperty("plotId", engine::String::create(id));
        for (const char* bar : {"plotProgressId", "plotDecayProgressId"}) {
            KZProgressBar* progress = KZProgressBar::create();
            progress->setProperty(bar, engine::String::create(id));
            node->addChild(progress);
        }
        screen->getView()->addChild(node);
        nodes[id] = node;
        return node;
    }
    // A dragged node carrying the plot's harvest, on the screen, as the drop reports it.
    std::string draggedHarvestOf(const std::string& plot) {
        // The product property sits on a child, so the helper has to look below the dragged node
        // to find the plot's id.
        KZNode* drag = KZNode::create();
        drag->setProperty("DragProduct", engine::String::create(plot));
        KZNode* dragged = KZNode::create();
        dragged->addChild(drag);
        screen->getView()->addChild(dragged);
        // Notifications carry a node as text. The view holds the node, so it still exists when the
        // drop is posted.
        return KZGlow::textOfNode(dragged);
    }
    // A rose in progress by default. Other arguments give its later states: 100 and 0 make it
    // ready, 1000 and a negative time make it decayed.
    static Plot growingRose(int stage = 2, int remaining = 60) {
        Plot plot;
        plot.stage = stage;
        plot.tool = "rose";
        plot.remaining = remaining;
        return plot;
    }
    // Finds the bar whose given property equals the node's plotId. The casts are not checked, so
    // pass only nodes made by addPlot.
    static float bar(engine::Node* node, const char* property) {
        return dynamic_cast<KZProgressBar*>(
                   KZLayer::getChildByProperty(node, property,
                                               static_cast<CCBDynamicProperties*>(dynamic_cast<KZNode*>(node))
                                                   ->getStringProperty("plotId")))
            ->getPercentage();
    }
    // Marks the garden and skip tutorials as done, which ends the free first skip and makes skips
    // cost their price. Tests about the first skip or tutorial animations leave this call out.
    static void passTutorials() {
        KZS::UserDataCloudAdapter::instance()->put("GardenTutorialStatusPers", "tutorialPassed", false);
        KZS::UserDataCloudAdapter::instance()->put("SkipPlotTutorialStatusPers", "tutorialPassed", false);
    }

    std::map<std::string, Plot> plots;
    NuzzlepodViewControllerInterface::PlotNodes nodes;
};

TEST_F(PlotsHelperTest, StatesComeFromPurchaseAndStageAndTheLabelsFromTheClock) {
    PlotsHelper helper(*screen, model);
    struct StateCase {
        bool available;
        int stage;
        PlotsHelper::PlotState state;
    };
    // The first case has stage 100 but is not bought: purchase is decided before stage, so it
    // counts as unlocked and not as ready.
    for (const StateCase& c :
         {StateCase{false, 100, PlotsHelper::unlocked}, StateCase{true, -2, PlotsHelper::vacant},
          StateCase{true, -1, PlotsHelper::unWatered}, StateCase{true, 100, PlotsHelper::ready},
          StateCase{true, 1000, PlotsHelper::decay}, StateCase{true, 3, PlotsHelper::growing}}) {
        plots["p"].available = c.available;
        plots["p"].stage = c.stage;
        EXPECT_EQ(helper.getPlotState("p"), c.state) << c.stage;
    }
    struct LabelCase {
        int seconds;
        const char* time;
        const char* clear;
    };
    // The time label shows the two largest units and drops the rest, so 3601 seconds read 1h 0m.
    // The clear label is minutes and seconds below an hour; from there it is the whole hours plus
    // one, so 3600 gives 2h and 7500 gives 3h. Negative times count as zero.
    for (const LabelCase& c :
         {LabelCase{-5, "0s", "0:00"}, LabelCase{45, "45s", "0:45"}, LabelCase{59, "59s", "0:59"},
          LabelCase{187, "3m 7s", "3:07"}, LabelCase{3599, "59m 59s", "59:59"},
          LabelCase{3600, "1h 0m", "2h"}, LabelCase{3601, "1h 0m", "2h"}, LabelCase{7199, "1h 59m", "2h"},
          LabelCase{7500, "2h 5m", "3h"}}) {
        EXPECT_EQ(helper.getTimeLabel("", c.seconds), c.time) << c.seconds;
        EXPECT_EQ(helper.getClearTimeLabel("", c.seconds), c.clear) << c.seconds;
    }
    struct PercentCase {
        int total, remaining;
        float progress, decay;
    };
    // Progress starts at 10 and covers the other 90 by elapsed time: 50 of 100 seconds give 10 +
    // 45 = 55. Decay is 90 times the share left, here 45. A negative rest counts as finished, and
    // a total of zero gives 100 and 0 instead of dividing.
    for (const PercentCase& c : {PercentCase{100, 100, 10, 90}, PercentCase{100, 50, 55, 45},
                                 PercentCase{100, -3, 100, 0}, PercentCase{0, 0, 100, 0}}) {
        plots["p"].tool = "seed";
        plots["p"].remaining = plots["p"].decayRemaining = c.remaining;
        ON_CALL(model, getToolPlotTime("seed")).WillByDefault(Return(c.total));
        ON_CALL(model, getToolPlotDecayTime("seed")).WillByDefault(Return(c.total));
        EXPECT_FLOAT_EQ(helper.getProgressPercentage("p"), c.progress) << c.total << " " << c.remaining;
        EXPECT_FLOAT_EQ(helper.getDecayPercentage("p"), c.decay);
    }
    // 61 seconds rather than 60, so that the price is not whole and the rounding up to 16 shows.
    plots["p"] = growingRose(2, 61);
    EXPECT_EQ(helper.getRewardLabel("p"), "Free") << "before the first skip";
    passTutorials();
    EXPECT_EQ(helper.getRewardLabel("p"), "16#");
}

TEST_F(PlotsHelperTest, TheTickRefreshesTwoGrowingPlotsAndAnnouncesNewStagesAndStates) {
    passTutorials();
    engine::Node* a = addPlot("plotA", growingRose(2, 60));
    Plot b = growingRose(1, 90);
    b.canDecay = true;
    b.decayRemaining = 50;
    addPlot("plotB", b);
    PlotsHelper helper(*screen, model);
    KZS::testing::NotificationRecorder recorder{"growing.update",      "plotA.growing3", "plotA.ready",
                                                "plotB.decay",         "decay.anydecay", "plotB.ready",
                                                "plotB.decayingUpdate"};
    helper.init();
    // The mocked times stand still at 60 and 90 seconds, so later ticks publish the same labels
    // and only the stages set by hand change. One growing.update carries the values of both plots.
    wait(1);
    ASSERT_EQ(recorder.names(), std::vector<std::string>{"growing.update"});
    EXPECT_EQ(recorder.posts()[0].value("plotA.timer"), "1m 0s");
    EXPECT_EQ(recorder.posts()[0].value("plotB.cleartimer"), "1:30");
    // 40 of 100 seconds have passed: 10 + 90 * 0.4 = 46.
    EXPECT_FLOAT_EQ(bar(a, "plotProgressId"), 46);

    // Dropping the first tick's post leaves the counts below to the stage changes alone.
    recorder.clear();
    plots["plotA"].stage = 3;
    plots["plotB"].stage = 1000;  // a long pause: past ready straight to decayed
    ON_CALL(*screen, isRewardedAdReady()).WillByDefault(Return(true));
    wait(1);
    EXPECT_EQ(recorder.count("plotA.growing3"), 1u);
    EXPECT_EQ(recorder.count("plotB.decay"), 1u);
    EXPECT_EQ(recorder.count("decay.anydecay"), 1u);
    EXPECT_EQ(helper.getRecordedState("plotB"), PlotsHelper::decay) << "not growing for good";
    EXPECT_EQ(recorder.posts().back().value("plotB.cleartimer"), "1:30") << "the tick that saw it decay";
    plots["plotA"].stage = 100;
    wait(1);
    EXPECT_EQ(helper.getRecordedState("plotA"), PlotsHelper::ready);
    EXPECT_EQ(recorder.posts().back().value("plotA.timer"), "1m 0s") << "the tick that saw it ready";
    // The recorder was not cleared since plotB decayed, so the count covers both ticks: a plot
    // that stays decayed is not announced again.
    EXPECT_EQ(recorder.count("decay.anydecay"), 1u) << "once per visit";
}

TEST_F(PlotsHelperTest, TapsBuyHintAndInspectByState) {
    Plot forSale;
    forSale.available = false;
    forSale.price = 40;
    engine::Node* sale = addPlot("plot1", forSale);
    engine::Node* empty = addPlot("plot2", Plot());
    engine::Node* grow = addPlot("plot3", growingRose());
    engine::Node* other = addPlot("plot4", growingRose());
    ON_CALL(*screen, checkIfBoostDialog()).WillByDefault(Return(true));
    PlotsHelper helper(*screen, model);
    helper.init();
    // Created after init, so posts made while the garden is set up stay out of the exact list
    // compared below.
    KZS::testing::NotificationRecorder recorder{"plot1.purchased",  "plot1.vacant",     "showPlotProgress",
                                                "plot3.boost.open", "plot4.boost.open", "boost.close.UI"};

    // One coin short of the price of 40: the shop dialog opens and the plot stays for sale. With
    // exactly 40 the purchase goes through, paid as a negative increase.
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(39));
    EXPECT_CALL(*screen, launchInAppDialog(sale, "Coins"));
    helper.plotPressed(sale);
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(40));
    EXPECT_CALL(*screen, increaseCurrency(-40, "Coins"));
    helper.plotPressed(sale);
    EXPECT_EQ(helper.getRecordedState("plot1"), PlotsHelper::vacant);

    // gMock tries the newest matching expectation first. The catch-all therefore has to precede
    // the specific one; the other way round it would take the call and leave the specific one
    // unmet.
    EXPECT_CALL(*screen, runGardenTutorialAnimation(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(*screen, runGardenTutorialAnimation("dragSeedsHelpplot2"));
    helper.plotPressed(empty);

    helper.plotPressed(grow);
    EXPECT_EQ(helper.getBoostPlot(), "plot3");
    helper.plotPressed(grow);  // the same plot closes its dialog
    EXPECT_EQ(helper.getBoostPlot(), "");
    helper.plotPressed(grow);
    helper.plotPressed(other);  // another plot: the dialog reopens 0.25 s later
    EXPECT_EQ(recorder.count("plot4.boost.open"), 0u);
    wait(0.3);
    // The taps on growing plots open plot3, close it, open it again and switch to plot4. Only the
    // explicit close posts boost.close.UI; the switch does not.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{
                                    "plot1.purchased", "plot1.vacant", "showPlotProgress", "plot3.boost.open",
                                    "boost.close.UI", "plot3.boost.open", "plot4.boost.open"}));
    helper.plotPressed(grow);  // plot3's dialog would open 0.25 s later...
    helper.plotPressed(grow);  // ...but a second tap closes it first
    // Longer than the 0.25 s delay, so a dialog still waiting to open would have shown up by now.
    wait(0.3);
    EXPECT_EQ(recorder.count("plot3.boost.open"), 2u) << "no dialog for a plot no longer inspected";
    EXPECT_EQ(helper.getBoostPlot(), "");
}

// The tutorials are deliberately not passed here, since the free skip depends on that.
TEST_F(PlotsHelperTest, TheFirstSkipIsFreeAndLaterSkipsPayTheirOwnPrice) {
    engine::Node* node = addPlot("plot1", growingRose(2, 61));
    PlotsHelper helper(*screen, model);
    helper.init();
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    KZS::testing::NotificationRecorder recorder{"GardenTutorialCompleted", "logComplexAnalyticsEvent",
                                                "plot1.ready"};
    // The 61 seconds left would cost 16 Gems; no currency may move in either direction during the
    // free skip.
    EXPECT_CALL(*screen, increaseCurrency(_, _)).Times(0);
    EXPECT_CALL(*screen, runGardenTutorialAnimation("dragFlowersHelpplot1")).Times(::testing::AtLeast(1));
    helper.plotSkipped(node);
    EXPECT_EQ(recorder.count("GardenTutorialCompleted"), 1u);
    EXPECT_TRUE(helper.isSkipPlotTutorialCompleted());
    EXPECT_EQ(helper.getRecordedState("plot1"), PlotsHelper::ready);
    ::testing::Mock::VerifyAndClearExpectations(screen);

    // The expectations were just verified and removed, so the ban on currency changes no longer
    // applies. The ON_CALL defaults stay in force.
    plots["plot1"] = growingRose(2, 61);
    // The helper still has the plot recorded as ready from the free skip; changing the map alone
    // would leave the two out of step.
    helper.notifyStateChange("plot1", PlotsHelper::growing);
    // The exact price is 15.25, so 15 Gems would do if it were rounded down. The refusal shows
    // that it is rounded up.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(15));
    EXPECT_CALL(*screen, launchInAppDialog(node, "Coins"));
    helper.plotSkipped(node);
    // Leaves only the posts of the paid skip for the sums read below.
    recorder.clear();
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(16));
    EXPECT_CALL(*screen, increaseCurrency(-16, "Gems"));
    helper.plotSkipped(node);
    std::map<std::string, std::string> spent;
    for (const auto& p : recorder.posts()) {
        // Joins amount and currency under the event's name, so the skip becomes 16Gems. A later
        // event of the same name would overwrite an earlier one.
        spent[p.value("eventName")] =
            p.value("spentVirtualCurrencyAmount") + p.value("spentVirtualCurrencyName");
    }
    EXPECT_EQ(spent["skip"], "16Gems");
    // Ten Coins is the default price in Plot, not the skip price of 16 Gems.
    EXPECT_EQ(spent["transaction"], "10Coins") << "the transaction names the plot's own price";
}

TEST_F(PlotsHelperTest, ATimeReductionIsAskedOfTheModelForTheNamedPlot) {
    passTutorials();
    addPlot("plot1", growingRose());
    PlotsHelper helper(*screen, model);
    helper.init();
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    // Replaces the 100 seconds from SetUp, so the requests below are handled with a growing time
    // of zero.
    ON_CALL(model, getToolPlotTime("rose")).WillByDefault(Return(0));
    KZNode* reducer = KZNode::create();
    screen->getView()->addChild(reducer);
    // The node carries no plotName yet, so the request names no plot and must not reach the model.
    EXPECT_CALL(model, reducePlotTime(_, _)).Times(0);
    post("reducePlotTime", HelperPosts::dictionary({{"node", KZGlow::textOfNode(reducer)}}));
    ::testing::Mock::VerifyAndClearExpectations(&model);
    reducer->setProperty("plotName", engine::String::create("plot1"));
    // Without a reduceTime property the model is asked for a reduction of 0.
    EXPECT_CALL(model, reducePlotTime("plot1", 0));  // the model applies its least reduction
    post("reducePlotTime", HelperPosts::dictionary({{"node", KZGlow::textOfNode(reducer)}}));
    // Stored as a float, but handed to the model as the whole number 25.
    reducer->setProperty("reduceTime", 25.0f);
    EXPECT_CALL(model, reducePlotTime("plot1", 25));
    post("reducePlotTime", HelperPosts::dictionary({{"node", KZGlow::textOfNode(reducer)}}));
}

// Both ways of leaving start from the same harvest of 30 Coins and 4 xp. A tap on the collector
// pays through the screen, while leaving without one pays straight into the model.
TEST_F(PlotsHelperTest, TheCollectorPaysExactlyOnceHoweverTheGardenIsLeft) {
    passTutorials();
    struct Case {
        const char* name;
        bool tapFirst;
    };
    for (const Case& c : {Case{"destroyed twice", false}, Case{"exit then destroyed", true}}) {
        // Each case gets its own nodes and its own helper, so nothing accumulated in the first
        // reaches the second.
        nodes.clear();
        addPlot("plot1", growingRose(100, 0));
        PlotsHelper helper(*screen, model);
        helper.init();
        const std::string harvest = draggedHarvestOf("plot1");
        post("flowerDrop", HelperPosts::dictionary({{"node", harvest}}));
        post("flowerDrop", HelperPosts::dictionary({{"node", harvest}}));  // already collected
        // 30 and not 60: the first drop emptied the plot, so the second finds nothing to collect.
        EXPECT_EQ(helper.getAccumulator().at("Coins"), 30) << c.name;
        EXPECT_EQ(helper.getAccumulator().at("xp"), 4);
        if (c.tapFirst) {
            EXPECT_CALL(*screen, increaseCurrency(30, "Coins"));
            // Gems are credited even when there are none, so the zero amount has to be expected as
            // well.
            EXPECT_CALL(*screen, increaseCurrency(0, "Gems"));
            EXPECT_CALL(model, createAutoInfluence("xp", 4));
            helper.coinCollectorPressed(nullptr);
        } else {
            // A plain EXPECT_CALL allows exactly one call, so the second collectPrizeOnDestroy
            // below would fail the test if it paid the 30 Coins again.
            EXPECT_CALL(model, increaseCurrency(30, "Coins"));
            EXPECT_CALL(model, applyInfluence("xp", 4));
        }
        helper.collectPrizeOnDestroy();
        helper.collectPrizeOnDestroy();
        ::testing::Mock::VerifyAndClearExpectations(&model);
        ::testing::Mock::VerifyAndClearExpectations(screen);
    }
}

// Leaving the scene stops the garden's tick only: the garden still answers its notifications.
TEST_F(PlotsHelperTest, PayingOutOnLeavingStopsTheTickButNotTheGardensObservers) {
    passTutorials();
    addPlot("plot1", growingRose(100, 0));
    PlotsHelper helper(*screen, model);
    helper.init();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Checked before leaving as well; otherwise the later check would also pass if the tick had
    // never been scheduled.
    ASSERT_TRUE(scheduler->isScheduled("plotTick", &helper));
    helper.collectPrizeOnDestroy();
    EXPECT_FALSE(scheduler->isScheduled("plotTick", &helper));
    // The drop arrives after the payout and is still handled, so the accumulator fills again from
    // zero to 30.
    post("flowerDrop", HelperPosts::dictionary({{"node", draggedHarvestOf("plot1")}}));
    EXPECT_EQ(helper.getAccumulator().at("Coins"), 30) << "the harvest is still taken in";
}

TEST_F(PlotsHelperTest, ATapOnTheCollectorFliesCoinsAndCreditsGemsAndSeeds) {
    PlotsHelper helper(*screen, model);
    helper.resetAccumulator();
    addPlot("plot1", growingRose(100, 0));
    helper.init();
    // Makes the harvest pay Gems instead of Coins, to follow the currency that has no flight to
    // the collector.
    ON_CALL(model, getToolPlotOutComeCurrency("rose")).WillByDefault(Return("Gems"));
    // A plot that cannot be dragged is harvested by the tap itself.
    ON_CALL(*screen, isPlotDraggable(_)).WillByDefault(Return(false));
    helper.plotPressed(nodes["plot1"]);
    // at() throws for a missing key, so the accumulator must hold an entry for each currency and
    // for xp even when it is zero, as on the next line.
    EXPECT_EQ(helper.getAccumulator().at("Gems"), 30);
    EXPECT_EQ(helper.getAccumulator().at("xp"), 0) << "a tap earns no experience";
    EXPECT_CALL(*screen, increaseCurrency(30, "Gems"));  // gems have no flight but are never lost
    // With a collector node the Coins go through createGiftCoins, here with 0. With a null node,
    // as in the test above, they are credited directly.
    EXPECT_CALL(*screen, createGiftCoins(0));
    EXPECT_CALL(model, createAutoInfluence("xp", 0));
    EXPECT_CALL(*screen, runGardenTutorialAnimation(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(*screen, runGardenTutorialAnimation("finishTutorialHelp")).Times(2);
    EXPECT_CALL(*screen, createTools(_));
    helper.coinCollectorPressed(screen->getView());
    EXPECT_EQ(helper.getAccumulator().at("Gems"), 0);
}

TEST_F(PlotsHelperTest, EachHarvestByTapFliesToTheCollectorWhenItsSeedToolIsThere) {
    passTutorials();
    engine::Node* first = addPlot("plot1", growingRose(100, 0));
    engine::Node* second = addPlot("plot2", growingRose(100, 0));
    KZNode* seedTool = KZNode::create();
    screen->getView()->addChild(seedTool);
    PlotsHelper helper(*screen, model);
    helper.init();
    KZS::testing::NotificationRecorder recorder{"coinsAccumulated"};
    // Two taps on the first plot are expected, one of them through a child bar. Both must ask
    // about the plot's node, which shows that the bar is resolved to its plot.
    EXPECT_CALL(*screen, isPlotDraggable(first)).Times(2).WillRepeatedly(Return(false));
    EXPECT_CALL(*screen, isPlotDraggable(second)).WillOnce(Return(false));
    helper.plotPressed(first->getChildren().front());  // a bar of the plot: the plot is asked
    // Enough for a flight to arrive; the second half of the test relies on the same wait.
    wait(0.1);
    EXPECT_EQ(recorder.count("coinsAccumulated"), 0u) << "no flight without the seed tool";

    // The first harvest cleared the plot, so a ready rose is put back and the helper's recorded
    // state is brought in line.
    plots["plot1"] = growingRose(100, 0);
    helper.notifyStateChange("plot1", PlotsHelper::ready);
    ON_CALL(*screen, getToolsById("rose")).WillByDefault(Return(seedTool));
    helper.plotPressed(first);
    helper.plotPressed(second);
    wait(0.1);
    ASSERT_EQ(recorder.count("coinsAccumulated"), 2u) << "one arrival per harvest";
    // 30 from the harvest without a flight plus 30 from each of the two that flew: the missing
    // seed tool costs the animation, not the coins.
    EXPECT_EQ(recorder.posts().back().value("coins"), "90$");
}

TEST_F(PlotsHelperTest, DecayedProductsAreThrownOrSavedForAGem) {
    passTutorials();
    Plot rotten = growingRose(1000, -10);
    rotten.canDecay = true;
    engine::Node* first = addPlot("plot1", rotten);
    addPlot("plot2", rotten);
    PlotsHelper helper(*screen, model);
    helper.init();
    // No decayed plot is chosen yet, so this must do nothing.
    post("saveDecayed");  // nothing pressed yet
    post("plotDecayPress", [&] {
        engine::Dictionary* d = engine::Dictionary::create();
        // This notification carries the node as an object under toolObj, not as text like the
        // drops do.
        d->setObject(first, "toolObj");
        return d;
    }());
    EXPECT_EQ(helper.getDecayPlot(), "plot1");
    EXPECT_CALL(*screen, launchInAppDialog(nullptr, "Coins"));
    post("saveDecayed");
    // Saving costs one Gem, so a balance of exactly 1 is enough.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(1));
    EXPECT_CALL(*screen, increaseCurrency(-1, "Gems"));
    // The expectation has no action of its own, so the default from SetUp still runs and moves the
    // plot to stage 100.
    EXPECT_CALL(model, skipPlot("plot1"));
    post("saveDecayed");
    EXPECT_EQ(helper.getRecordedState("plot1"), PlotsHelper::ready);
    post("throwDecayed");
    EXPECT_EQ(helper.getRecordedState("plot1"), PlotsHelper::ready) << "saved already";

    ::testing::InSequence order;
    // plot2 is rescued by flowerAuto without a press and without payment: the single charge of one
    // Gem expected above is used up, so a second one would fail the test.
    EXPECT_CALL(model, skipPlot("plot2"));
    post("flowerAuto");
    EXPECT_EQ(helper.getRecordedState("plot2"), PlotsHelper::ready);
}

}  // namespace
