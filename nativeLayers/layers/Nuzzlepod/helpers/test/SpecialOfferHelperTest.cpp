/*
 * Checks the special-offer helper against the fixture's mocked model and screen, using offers that
 * the real Offer class builds from inline plist text. The fixture turns the screen's schedule and
 * unschedule calls into a one-second scheduler callback that feeds the helper's update, so waiting
 * in a test runs a countdown. Results are read from two sides, the calls expected on the mocks and
 * the notifications caught by a recorder, which is made before the action that posts. The
 * configuration is process-wide, so the fixture reloads it before and after a test.
 */
#include <cstring>

#include "code/pebblimoor/offers/Offer.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/SpecialOfferHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"
#include "nodes/KZNode.h"
#include "qxzorb/QXDictionary.h"

namespace {

using featuretest::FeatureTest;
using ::testing::_;
using ::testing::Return;

// The contents are fixed, so two offers made here with different ids still share the product
// offer.big. A failed build is reported by EXPECT_TRUE, as ASSERT_TRUE cannot be used in a
// function that returns a value.
boost::shared_ptr<Offer> offerNamed(const std::string& id) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Currency</key><dict><key>Gems</key><integer>20</integer><key>Coins</key><integer>500</integer></dict>
<key>Gifts</key><dict><key>pink</key><integer>2</integer><key>bottle</key><integer>3</integer><key>comet</key><integer>1</integer></dict>
<key>ProductId</key><string>offer.big</string>
</dict></plist>)";
    // The call is given the plist text and its length here, not a path. A null result is caught
    // below before build is reached.
    qxzorb::QXDictionary* data = qxzorb::QXDictionary::createWithContentsOfFile(text, std::strlen(text));
    auto offer = boost::shared_ptr<Offer>(new Offer());
    EXPECT_TRUE(data && offer->build(data, id));
    return offer;
}

class SpecialOfferHelperTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        KZS::ConfigurationService::instance()->reload();
        // The mocks have no behaviour of their own, so these two defaults supply the timer. The
        // target and the key offerTick must be the same in both, or the unschedule misses the
        // callback.
        ON_CALL(*screen, scheduleSpecialOfferTick()).WillByDefault([this] {
            engine::Director::getInstance()->getScheduler()->schedule(
                [this](float dt) { offers->update(dt); }, this, 1.0f, false, "offerTick");
        });
        ON_CALL(*screen, unscheduleSpecialOfferTick()).WillByDefault([this] {
            engine::Director::getInstance()->getScheduler()->unschedule("offerTick", this);
        });
        games = std::make_unique<GamesManager>();
        offers = std::make_unique<SpecialOfferHelper>(*screen, model, *games);
    }
    void TearDown() override {
        // The tick callback captures this and dereferences offers, so it has to be gone before
        // offers is reset. The helper was built on *games and therefore goes before it.
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
        offers.reset();
        games.reset();
        KZS::ConfigurationService::instance()->reload();
        FeatureTest::TearDown();
    }

    std::unique_ptr<GamesManager> games;
    std::unique_ptr<SpecialOfferHelper> offers;
};

TEST_F(SpecialOfferHelperTest, TheCountdownReadsHoursMinutesAndSecondsUntilItStops) {
    // 3725 is 1 * 3600 + 2 * 60 + 5, so it reads 1:02:05: the hours are not padded, the minutes
    // and seconds are. Zero and negative times give an empty label.
    for (const auto& c :
         std::vector<std::pair<int, const char*>>{{3725, "1:02:05"}, {59, "0:00:59"}, {0, ""}, {-4, ""}}) {
        EXPECT_EQ(SpecialOfferHelper::getClearTimeLabel(c.first), c.second) << c.first;
    }
    int remaining = 3;
    ON_CALL(model, shouldShowOfferButton(true)).WillByDefault(Return(true));
    // Successive reads give 3, 2, 1 and then 0, which makes three ticks and one stop.
    ON_CALL(model, getCurrentOfferRemainingSeconds()).WillByDefault([&remaining] { return remaining--; });
    KZS::testing::NotificationRecorder recorder{"SpecialOfferTick", "SpecialOfferStop"};
    EXPECT_CALL(model, finishCurrentOffer()).Times(1);
    offers->showSpecialOffer(true);
    // Six seconds outlast the countdown, so a tick or a second finish after the stop would show in
    // the exact list or in Times(1).
    wait(6);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"SpecialOfferTick", "SpecialOfferTick",
                                                          "SpecialOfferTick", "SpecialOfferStop"}));
    EXPECT_EQ(recorder.posts()[0].value("remainingTime"), "0:00:03");
    EXPECT_EQ(recorder.posts()[2].value("remainingTime"), "0:00:01");
    EXPECT_EQ(recorder.posts()[0].value("remainingTimeLabel"), "OFFER ENDS IN:");
}

TEST_F(SpecialOfferHelperTest, TheAnnouncementPassesItsGatesAndNeverOpensADialogOverAMiniGame) {
    ON_CALL(model, getCurrentOfferNotificationId()).WillByDefault(Return("bigOffer.dialog"));
    KZS::testing::NotificationRecorder recorder{"SpecialOfferStart", "bigOffer.dialog"};
    struct Case {
        bool expiredNow, bought, miniGame, dialogDue;
        std::vector<std::string> posts;
    };
    // The gates come in turn: an expired or bought offer posts nothing, while a running mini game
    // or a dialog that is not due still lets the start through and holds back only the dialog.
    const Case cases[] = {
        {true, false, false, true, {}},
        {false, true, false, true, {}},
        {false, false, true, true, {"SpecialOfferStart"}},
        {false, false, false, false, {"SpecialOfferStart"}},
        {false, false, false, true, {"SpecialOfferStart", "bigOffer.dialog"}},
    };
    for (const Case& c : cases) {
        recorder.clear();
        // A new manager for each case keeps a started mini game from reaching the next one.
        GamesManager manager;
        if (c.miniGame) manager.notifyWillStartMiniGame();
        SpecialOfferHelper helper(*screen, model, manager);
        ON_CALL(model, finishCurrentOfferIfExpired()).WillByDefault(Return(c.expiredNow));
        ON_CALL(model, isAlreadyPurchased()).WillByDefault(Return(c.bought));
        ON_CALL(model, shouldShowOfferDialog()).WillByDefault(Return(c.dialogDue));
        // Two posts mean that the dialog was opened, and only then is the first showing told to
        // the model.
        EXPECT_CALL(model, specialOfferFirstTimeShown()).Times(c.posts.size() == 2 ? 1 : 0);
        helper.postOfferNotification(0);
        EXPECT_EQ(recorder.names(), c.posts);
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(SpecialOfferHelperTest, InTestModeNoOfferStartsByItselfAndTheExpiryIsNotChecked) {
    // Set before this test builds its own helper; the fixture's helper was built under the
    // reloaded configuration.
    KZS::ConfigurationService::instance()->setString("specialOfferTestMode", "true");
    SpecialOfferHelper helper(*screen, model, *games);
    // The button is allowed for either argument, so a refusal by the model cannot be what keeps
    // the tick from being scheduled.
    ON_CALL(model, shouldShowOfferButton(_)).WillByDefault(Return(true));
    EXPECT_CALL(*screen, scheduleSpecialOfferTick()).Times(0);
    helper.showSpecialOffer(true);
    EXPECT_CALL(model, finishCurrentOfferIfExpired()).Times(0);
    KZS::testing::NotificationRecorder recorder{"SpecialOfferStart"};
    helper.postOfferNotification(0);
    EXPECT_EQ(recorder.count("SpecialOfferStart"), 1u);
}

TEST_F(SpecialOfferHelperTest, ABoughtOfferIsCreditedInOrderAndOnlyThatOfferIsMarkedBought) {
    const boost::shared_ptr<Offer> big = offerNamed("bigOffer");
    ON_CALL(model, getInAppSpecialOffer("offer.big")).WillByDefault(Return(big));
    // Only bottle is set up as an existing tool. The plist also gives one comet, which must not be
    // credited, and pink goes to the screen as a gift instead of to the tool counts.
    ON_CALL(model, doesToolExists("bottle")).WillByDefault(Return(true));
    KZS::testing::NotificationRecorder recorder{"SpecialOfferStop"};
    {
        ::testing::InSequence order;
        // The sequence spans both mocks, so each currency has to be credited before the screen
        // refreshes it. Coins come before Gems although the plist lists Gems first.
        EXPECT_CALL(model, increaseCurrency(500, "Coins"));
        EXPECT_CALL(*screen, updateCurrency("Coins"));
        EXPECT_CALL(model, increaseCurrency(20, "Gems"));
        EXPECT_CALL(*screen, updateCurrency("Gems"));
        EXPECT_CALL(model, increaseToolCount("bottle", 3));
        EXPECT_CALL(*screen, plimboGiftGivenBySpecialOffer("pink", 2));
        EXPECT_CALL(*screen, unscheduleSpecialOfferTick());
    }
    EXPECT_CALL(model, increaseToolCount("comet", _)).Times(0);
    // This offer has the same product but another id, so the purchase is credited while the
    // current offer stays unbought.
    ON_CALL(model, getCurrentOffer()).WillByDefault(Return(offerNamed("otherOffer")));
    EXPECT_CALL(model, purchaseCurrentOffer()).Times(0);
    offers->onPurchaseCompleted("offer.big");
    EXPECT_EQ(offers->getBoughtOfferName(), "bigOffer");
    EXPECT_EQ(recorder.count("SpecialOfferStop"), 1u);
    ::testing::Mock::VerifyAndClearExpectations(&model);
    ::testing::Mock::VerifyAndClearExpectations(screen);

    // Now the current offer is the bought one, and the same purchase marks it.
    ON_CALL(model, getCurrentOffer()).WillByDefault(Return(big));
    EXPECT_CALL(model, purchaseCurrentOffer()).Times(1);
    offers->onPurchaseCompleted("offer.big");
    // No offer is set up for this product id, so there is nothing to credit.
    EXPECT_CALL(model, increaseCurrency(_, _)).Times(0);
    offers->onPurchaseCompleted("unknown.product");
}

TEST_F(SpecialOfferHelperTest, AToolWhoseActionIsToForceAnOfferForcesItsOffer) {
    KZNode* tool = KZNode::create();
    tool->setProperty("action", engine::String::create("pressed"));
    tool->setProperty("offerId", engine::String::create("bigOffer"));
    tool->setProperty("triggerId", engine::String::create("levelUp"));
    tool->setProperty("offerNotificationId", engine::String::create("bigOffer.dialog"));
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(tool, "toolObj");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::testing::NotificationRecorder recorder{"bigOffer.dialog"};
    // With another action the tool must be ignored, even though it carries all the offer
    // properties.
    EXPECT_CALL(model, forceTriggerAndOffer(_, _)).Times(0);
    offers->forceSpecialOffer(data);
    ::testing::Mock::VerifyAndClearExpectations(&model);

    // The payload holds this same node, so changing the property is enough for the second call.
    tool->setProperty("action", engine::String::create("forceSpecialOffer"));
    EXPECT_CALL(model, forceTriggerAndOffer(_, _)).WillOnce([](std::string& trigger, std::string& offer) {
        EXPECT_EQ(trigger, "levelUp");
        EXPECT_EQ(offer, "bigOffer");
    });
    offers->forceSpecialOffer(data);
    // The dialog's notification name comes from the tool's offerNotificationId. The recorder has
    // listened since before the first call, so a count of one also shows that the ignored action
    // posted nothing.
    EXPECT_EQ(recorder.count("bigOffer.dialog"), 1u);
}

}  // namespace
