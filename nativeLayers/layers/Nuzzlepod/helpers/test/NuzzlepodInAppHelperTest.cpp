/*
 * Drives NuzzlepodInAppHelper from button press to credited currency, with a mocked model and
 * screen and the shared InAppPurchaseService in place of a real sale. A press goes in through
 * InAppButtonPressed(), the store's answer comes back through the callbacks handler or a posted
 * notification, and the effects are read from mock calls, the service's purchase list and recorded
 * notifications. The fixture resets the shared store before it builds the helper and calls
 * addObservers(). Several tests destroy the helper and build a new one to check what a sale in
 * progress leaves behind.
 */
#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "app/bridges/InAppsJniCallbacksHandler.h"
#include "code/pebblimoor/offers/Offer.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/ZORBInAppWrapper.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"
#include "nodes/KZNode.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::_;
using ::testing::Return;

// The tests match these paths literally, so moving a store layout means changing them here as well
// as in the helper.
const char* const kCoinsStore = "ccb/CCBs/UI/dialogs/InApp/store.ccbi";
const char* const kGemsStore = "ccb/CCBs/UI/dialogs/InApp/gemsStore.ccbi";

// The tag is the handle by which the tests, through text() and getChildByTagRecursive(), find the
// label again.
engine::Label* label(const std::string& text, int tag) {
    engine::Label* made = engine::Label::createWithTTF(text, "Arial", 20);
    made->setTag(tag);
    return made;
}

// Gives each test a fresh helper, one coin pack, one gem pack, one exchange and an empty store
// dialog to which buttons can be added.
class NuzzlepodInAppHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The store is a process-wide instance, so products, purchases and the restore count from
        // an earlier test would otherwise leak into this one.
        store()->reset();
        KZS::ConfigurationService::instance()->reload();
        // The store knows products by the prefixed id, while the model and the buttons use the
        // short one: "coins1" here is "inAppProduct_coins1" there.
        store()->setProduct("inAppProduct_coins1", 1.99f, "USD", "$1.99");
        store()->setProduct("inAppProduct_gems1", 0.29f, "EUR", "0,29 €");
        ON_CALL(model, isInAppCurrencyProductExist("coins1")).WillByDefault(Return(true));
        ON_CALL(model, getInAppCurrencyValue("coins1")).WillByDefault(Return(1500));
        ON_CALL(model, getInAppCurrencyType("coins1")).WillByDefault(Return("Coins"));
        ON_CALL(model, isInAppCurrencyProductExist("gems1")).WillByDefault(Return(true));
        ON_CALL(model, getInAppCurrencyValue("gems1")).WillByDefault(Return(20));
        ON_CALL(model, getInAppCurrencyType("gems1")).WillByDefault(Return("Gems"));
        // The exchange gives 500 Coins for 10 Gems. The stock of Gems is not set here, so tests
        // that depend on it set it themselves.
        ON_CALL(model, isCurrencyExchangeProductExist("exchange1")).WillByDefault(Return(true));
        ON_CALL(model, getCurrencyExchangeFromValue("exchange1")).WillByDefault(Return(10));
        ON_CALL(model, getCurrencyExchangeFromType("exchange1")).WillByDefault(Return("Gems"));
        ON_CALL(model, getCurrencyExchangeToValue("exchange1")).WillByDefault(Return(500));
        ON_CALL(model, getCurrencyExchangeToType("exchange1")).WillByDefault(Return("Coins"));
        ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(1234));
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
        helper = std::make_unique<NuzzlepodInAppHelper>(*screen, model);
        // Building a helper and subscribing it are separate steps; the restart tests have to
        // repeat both.
        helper->addObservers();
        dialog = keep(KZSubLayer::create());
        // This id shows up in what the helper sends: "storeDialog.close" is the close notification
        // and "storeDialog Button_Clicked" the analytics key. Changing it breaks those
        // expectations.
        dialog->setProperty("dialogId", engine::String::create("storeDialog"));
        // Tag 55 is where the player's coin total is expected when the dialog opens.
        dialog->addChild(label("", 55));
    }
    void TearDown() override {
        // The helper was built on the screen and the model, so it has to go before the base class
        // takes those down.
        helper.reset();
        HelperTest::TearDown();
    }

    static KZS::InAppPurchaseService* store() { return KZS::InAppPurchaseService::instance(); }

    // Builds a button inside the dialog with a price label at tag 1 and an amount label at tag 2.
    // Leaving out the key gives a button that has an action but no product or exchange id, which
    // the assertion test relies on.
    KZNode* button(const std::string& action, const std::string& key = "", const std::string& id = "") {
        KZNode* node = KZNode::create();
        node->setProperty("action", engine::String::create(action));
        if (!key.empty()) node->setProperty(key, engine::String::create(id));
        node->setContentSize(engine::Size(100, 40));
        engine::Node* labels = engine::Node::create();
        // The width of 100 matters to the price scaling test, which expects long prices to be
        // fitted into 80.
        labels->setContentSize(engine::Size(100, 40));
        labels->addChild(label("", 1));
        labels->addChild(label("", 2));
        node->addChild(labels);
        dialog->addChild(node);
        return node;
    }
    // The cast is unchecked, so the tag must belong to a label somewhere below the node.
    static std::string text(engine::Node* node, int tag) {
        return static_cast<engine::Label*>(KZLayer::getChildByTagRecursive(node, tag))->getString();
    }
    // Searches in posting order and returns a copy, so the result stays valid after the recorder
    // is cleared. A name that was not posted gives a default Post.
    NotificationRecorder::Post firstOf(const std::string& name) const {
        for (const auto& post : recorder.posts()) {
            if (post.name == name) return post;
        }
        return {};
    }
    // The location "shop" passed here is expected back in the completed purchase's notification.
    void buy(const std::string& product) {
        helper->InAppButtonPressed(button("purchase", "productId", product), "shop");
    }
    // The store's completion as the bridge reports it.
    static void storeCompletes() {
        // The handler is reference counted: new leaves one reference with the caller, which
        // release() gives up after the call.
        auto* callbacks = new InAppsJniCallbacksHandler();
        callbacks->handleInAppPurchaseComplete();
        callbacks->release();
    }

    std::unique_ptr<NuzzlepodInAppHelper> helper;
    KZSubLayer* dialog = nullptr;
    // An assertion that nothing was posted covers just the names listed here; add a name before
    // testing for it.
    NotificationRecorder recorder{
        "inAppPurchaseCompleted", "inAppPurchaseCancelled",   "inAppPurchaseFailed", "storeDialog.close",
        "logAnalyticsEvent",      "logComplexAnalyticsEvent", "prematureInApp",      "matureInApp"};
};

TEST_F(NuzzlepodInAppHelperTest, TheStoreDialogShowsPricesAmountsAndCoinsAndScalesWidePricesAlike) {
    KZNode* pack = button("purchase", "productId", "coins1");
    KZNode* gems = button("purchase", "productId", "gems1");
    KZNode* exchange = button("exchange", "exchangeId", "exchange1");
    KZNode* restore = button("restore");
    // Replaces the short gem price from SetUp, so that one label is too wide and the other,
    // "$1.99", is not.
    store()->setProduct("inAppProduct_gems1", 0.29f, "EUR", "a much longer price text than fits");
    EXPECT_CALL(*screen, isDialogLoaded(kCoinsStore)).WillOnce(Return(false));
    EXPECT_CALL(*screen, loadDialogLayer(kCoinsStore, "InAppDialog")).WillOnce(Return(dialog));
    // With no currency named, the coin store is the one that opens.
    helper->launchInAppDialog(nullptr);

    // Pack amounts are grouped, 1500 becoming "1,500", while the coin total at tag 55 stays plain
    // "1234". For an exchange, the price label holds the amount paid and the second label the
    // amount received.
    EXPECT_EQ(text(pack, 1), "$1.99");
    EXPECT_EQ(text(pack, 2), "1,500");
    EXPECT_EQ(text(exchange, 1), "10");
    EXPECT_EQ(text(exchange, 2), "500");
    EXPECT_EQ(text(dialog, 55), "1234");
    EXPECT_FALSE(restore->isVisible());
    EXPECT_EQ(recorder.count("prematureInApp"), 1u);
    auto* wide = KZLayer::getChildByTagRecursive(gems, 1);
    // Guards the next checks: if the text fitted into 80, no scaling would be needed and they
    // would prove nothing.
    ASSERT_GT(wide->getContentSize().width, 80);
    EXPECT_FLOAT_EQ(wide->getScaleX(), 80 / wide->getContentSize().width);
    // The widest price sets the scale for its neighbours. A label 160 wide would give 80 / 160 =
    // 0.5, and the short "$1.99" would shrink to 0.5 too, so the prices keep one text size.
    EXPECT_FLOAT_EQ(KZLayer::getChildByTagRecursive(pack, 1)->getScaleX(), wide->getScaleX());
    EXPECT_EQ(firstOf("logAnalyticsEvent").value("eventName"), "InApp_Dialog_Opened");

    // Drops the posts of the first launch, so the check below sees the second one alone.
    recorder.clear();
    EXPECT_CALL(*screen, isDialogLoaded(kGemsStore)).WillOnce(Return(true));
    EXPECT_CALL(*screen, loadDialogLayer(kGemsStore, _)).Times(0);
    helper->launchInAppDialog(nullptr, "Gems");
    EXPECT_TRUE(recorder.posts().empty()) << "an open store is not opened or logged again";
}

TEST_F(NuzzlepodInAppHelperTest, EachStoreButtonDoesItsActionAndLogsItsClick) {
    // An empty clicked means that no click event is logged for the action; closes tells whether
    // the dialog's close notification is expected.
    struct Case {
        const char* action;
        const char* clicked;
        bool closes;
    };
    const Case cases[] = {
        {"restore", "restore", false}, {"store", "store", true}, {"goPlay", "", true}, {"block", "", false}};
    // One load is allowed for the whole loop, and the "store" action uses it up. Returning null
    // also checks that the helper copes with a dialog that did not load.
    EXPECT_CALL(*screen, loadDialogLayer(kCoinsStore, "InAppDialog")).WillOnce(Return(nullptr));
    EXPECT_CALL(*screen, goToPlayGround()).Times(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        recorder.clear();
        helper->InAppButtonPressed(button(test.action), "shop");
        EXPECT_EQ(recorder.count("storeDialog.close"), test.closes ? 1u : 0u);
        // Stays empty when no click event is found, which is what "goPlay" and "block" expect.
        std::string clicked;
        for (const auto& post : recorder.posts()) {
            if (post.value("eventName") == "InApp_Button_Clicked")
                clicked = post.value("storeDialog Button_Clicked");
        }
        EXPECT_EQ(clicked, test.clicked);
    }
    // Counted after the loop, so it also shows that the other three actions start no restore.
    EXPECT_EQ(store()->restoreCount(), 1);

    recorder.clear();
    buy("coins1");
    EXPECT_EQ(store()->purchases(), std::vector<std::string>{"inAppProduct_coins1"});
    // The click is the last thing posted for a purchase, and unlike the plain actions its text
    // carries the short product id.
    EXPECT_EQ(recorder.posts().back().value("storeDialog Button_Clicked"), "purchase coins1");
}

TEST_F(NuzzlepodInAppHelperTest, AnExchangePaysWhenThePlayerCanAndOpensTheMissingCurrencysStoreOtherwise) {
    // Exactly the price of 10, the lowest stock that still pays.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(10));
    // Both sides go through the screen, the cost as a negative amount. No sequence is set, so the
    // order of the two calls is not checked.
    EXPECT_CALL(*screen, increaseCurrency(500, "Coins"));
    EXPECT_CALL(*screen, increaseCurrency(-10, "Gems"));
    helper->InAppButtonPressed(button("exchange", "exchangeId", "exchange1"), "shop");
    EXPECT_EQ(recorder.count("storeDialog.close"), 1u);
    EXPECT_EQ(firstOf("logComplexAnalyticsEvent").value("transactionTypeInternal"), "Exchange");
    ::testing::Mock::VerifyAndClearExpectations(screen);

    // One gem short of the price: no currency may move, and the gem store opens because Gems are
    // what is missing.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(9));
    EXPECT_CALL(*screen, increaseCurrency(_, _)).Times(0);
    EXPECT_CALL(*screen, loadDialogLayer(kGemsStore, "InAppDialog")).WillOnce(Return(nullptr));
    helper->InAppButtonPressed(button("exchange", "exchangeId", "exchange1"), "shop");

    // gmock tries the newest expectation first, so from here any load fails the test. The ban on
    // increaseCurrency() above still holds as well, so an unknown exchange must do nothing at all.
    EXPECT_CALL(*screen, loadDialogLayer(_, _)).Times(0);
    helper->InAppButtonPressed(button("exchange", "exchangeId", "unknown"), "shop");
}

TEST_F(NuzzlepodInAppHelperTest, APurchaseIsCreditedOnceWhenTheStoreCompletesItWhateverItsValidation) {
    buy("coins1");
    // A bought pack is credited on the model and the screen is then told to refresh, whereas an
    // exchange goes through the screen's own increaseCurrency().
    EXPECT_CALL(model, increaseCurrency(1500, "Coins")).Times(1);
    EXPECT_CALL(*screen, updateCurrency("Coins")).Times(1);
    storeCompletes();
    EXPECT_EQ(recorder.count("inAppPurchaseCompleted"), 1u);
    // Completion empties the pending product, so the second completion below has nothing left to
    // credit.
    EXPECT_EQ(helper->getPendingProductId(), "");
    EXPECT_EQ(firstOf("logComplexAnalyticsEvent").value("transactionTypeInternal"), "InAppConsumables");
    storeCompletes();
    post("PebblimoorPurchaseValid");
    ::testing::Mock::VerifyAndClearExpectations(&model);
    ::testing::Mock::VerifyAndClearExpectations(screen);

    buy("gems1");
    EXPECT_CALL(model, increaseCurrency(20, "Gems")).Times(1);
    EXPECT_CALL(*screen, updateCurrency("Gems")).Times(1);
    storeCompletes();
    // A rejected validation neither credits again nor takes the 20 Gems back; any other
    // increaseCurrency() call on the model would fail the expectation.
    post("PebblimoorPurchaseInvalid");
}

TEST_F(NuzzlepodInAppHelperTest, OtherStoreButtonsPressedDuringAPurchaseLeaveItToBeCreditedOnce) {
    buy("coins1");
    // The "store" button may try to load a dialog while the purchase is open; null keeps the test
    // free of a second dialog.
    EXPECT_CALL(*screen, loadDialogLayer(_, _)).WillRepeatedly(Return(nullptr));
    for (const char* action : {"store", "restore", "goPlay", "block"})
        helper->InAppButtonPressed(button(action), "shop");
    // Enough Gems for the exchange to go through, so a complete exchange happens between buying
    // the pack and its completion.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(100));
    EXPECT_CALL(*screen, increaseCurrency(500, "Coins"));
    EXPECT_CALL(*screen, increaseCurrency(-10, "Gems"));
    helper->InAppButtonPressed(button("exchange", "exchangeId", "exchange1"), "shop");
    ::testing::Mock::VerifyAndClearExpectations(screen);

    EXPECT_CALL(model, increaseCurrency(1500, "Coins")).Times(1);
    storeCompletes();
    const auto completed = recorder.posts();
    // Without this flag the loop would pass even if no completed notification had been posted.
    bool reported = false;
    for (const auto& post : completed) {
        if (post.name == "inAppPurchaseCompleted") {
            // The pending purchase must still be the pack and its location, not the exchange
            // pressed last.
            EXPECT_EQ(post.value("productId"), "coins1");
            EXPECT_EQ(post.value("location"), "shop");
            reported = true;
        }
    }
    EXPECT_TRUE(reported);
}

TEST_F(NuzzlepodInAppHelperTest, CancelledFailedAndUnaskedCompletionsCreditNothing) {
    EXPECT_CALL(model, increaseCurrency(_, _)).Times(0);
    // A completion without a purchase is still announced, but there is no pending product to
    // credit.
    storeCompletes();
    EXPECT_EQ(recorder.count("inAppPurchaseCompleted"), 1u);
    buy("coins1");
    // Each purchase is ended by one of these two codes and then followed by a completion, which
    // must find nothing pending. The counts at the end show one cancelled and one failed
    // notification between them.
    post("2033");
    storeCompletes();
    buy("coins1");
    post("2032");
    storeCompletes();
    EXPECT_EQ(recorder.count("inAppPurchaseCancelled"), 1u);
    EXPECT_EQ(recorder.count("inAppPurchaseFailed"), 1u);
}

TEST_F(NuzzlepodInAppHelperTest, ASaleNoHelperHeardIsCreditedOnceByTheNextHelperAfterARestart) {
    buy("coins1");
    // No helper is listening when the store completes, so the sale can't be credited yet.
    helper.reset();
    EXPECT_CALL(model, increaseCurrency(_, _)).Times(0);
    storeCompletes();
    ::testing::Mock::VerifyAndClearExpectations(&model);

    // What the next helper knows about the sale has to survive this reload, since the old helper
    // is gone.
    reloadUserData();
    // Set before the new helper exists, so the single credit is counted across construction, both
    // addObservers() calls, the second helper and the late completion.
    EXPECT_CALL(model, increaseCurrency(1500, "Coins")).Times(1);
    helper = std::make_unique<NuzzlepodInAppHelper>(*screen, model);
    helper->addObservers();
    helper->addObservers();
    // A second helper alive at the same time must not credit the same sale again.
    NuzzlepodInAppHelper another(*screen, model);
    another.addObservers();
    storeCompletes();
}

TEST_F(NuzzlepodInAppHelperTest, ASpecialOfferIsHandedToTheSceneOnceCompleted) {
    // A non-null offer is what makes "offer1" a special offer; it has no currency value in the
    // fixture.
    ON_CALL(model, getInAppSpecialOffer("offer1")).WillByDefault(Return(boost::make_shared<Offer>()));
    ON_CALL(*screen, canGrantSpecialOffers()).WillByDefault(Return(true));
    buy("offer1");
    // Neither the validation nor a repeated completion may hand the offer over a second time.
    EXPECT_CALL(*screen, onSpecialOfferPurchased("offer1")).Times(1);
    storeCompletes();
    post("PebblimoorPurchaseValid");
    storeCompletes();
}

TEST_F(NuzzlepodInAppHelperTest, AnOfferSoldOnAScreenWithoutOffersWaitsForTheNextScreenThatHasThem) {
    ON_CALL(model, getInAppSpecialOffer("offer1")).WillByDefault(Return(boost::make_shared<Offer>()));
    buy("offer1");
    // Nothing has told the screen to accept offers at this point, so the completed sale has to be
    // held back.
    EXPECT_CALL(*screen, onSpecialOfferPurchased(_)).Times(0);
    storeCompletes();
    ::testing::Mock::VerifyAndClearExpectations(screen);

    helper.reset();
    reloadUserData();
    ON_CALL(*screen, canGrantSpecialOffers()).WillByDefault(Return(true));
    // No further completion is sent: starting the new helper is enough to deliver the waiting
    // offer, and subscribing twice must not deliver it twice.
    EXPECT_CALL(*screen, onSpecialOfferPurchased("offer1")).Times(1);
    helper = std::make_unique<NuzzlepodInAppHelper>(*screen, model);
    helper->addObservers();
    helper->addObservers();
}

TEST_F(NuzzlepodInAppHelperTest, PricesAreReportedInCentsRounded) {
    struct Case {
        const char* product;
        float price;
        int cents;
    };
    // As floats, 0.29 and 4.35 lie just below their decimal values, so cutting off after
    // multiplying by 100 exactly would give 28 and 434. Rounding gives 29 and 435.
    for (const Case& test :
         {Case{"a", 1.99f, 199}, Case{"b", 0.29f, 29}, Case{"c", 4.35f, 435}, Case{"d", 0, 0}}) {
        store()->setProduct(NuzzlepodInAppHelper::getFullProductId(test.product), test.price, "USD", "");
        // Starts at a value no case expects, so the free product's 0 must really have been
        // written.
        int cents = -1;
        std::string code;
        NuzzlepodInAppHelper::getPriceAndCurrencyCodeOfProduct(test.product, cents, code);
        EXPECT_EQ(cents, test.cents) << test.product;
        EXPECT_EQ(code, "USD");
    }
    // A store product's price string is cents followed by the currency code; an exchange uses its
    // cost and currency type, and an unknown id gives an empty string.
    EXPECT_EQ(helper->getPriceString("coins1"), "199USD");
    EXPECT_EQ(helper->getPriceString("exchange1"), "10Gems");
    EXPECT_EQ(helper->getPriceString("nothing"), "");
}

TEST_F(NuzzlepodInAppHelperTest, ReceiptsSplitIntoReceiptAndSignatureOnlyFromTwoParts) {
    // The validated value is passed on as it stands: 1 and 2 both let a two-part receipt through,
    // while 0 leaves receipt and signature empty.
    struct Case {
        const char* storeName;
        const char* receipt;
        int validated;
        const char* server;
        const char* expectedReceipt;
        const char* expectedSignature;
    };
    // The server is the store name in capitals, or "APPLE" when the name is empty. Google receipts
    // are split at "$" and need exactly two parts, so "a$b$c" yields nothing. Quotes and
    // backslashes in the receipt part come out escaped.
    const Case cases[] = {
        {"google", R"({"id":"a"}$sig)", 1, "GOOGLE", R"({\"id\":\"a\"})", "sig"},
        {"google", R"(back\slash$sig)", 2, "GOOGLE", R"(back\\slash)", "sig"},
        {"google", "nodollar", 1, "GOOGLE", "", ""},
        {"google", "a$b$c", 1, "GOOGLE", "", ""},
        {"google", "a$b", 0, "GOOGLE", "", ""},
        {"", "a$b", 1, "APPLE", "N/A", ""},
        {"amazon", "a$b", 1, "AMAZON", "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.receipt);
        KZS::ConfigurationService::instance()->setString("store", test.storeName);
        store()->setPurchaseReceipt(test.receipt);
        // Fresh for each case, so an output the helper leaves untouched reads as empty and not as
        // the previous result.
        std::string server, receipt, signature;
        NuzzlepodInAppHelper::getTransactionValidationParams(server, receipt, signature, test.validated);
        EXPECT_EQ(server, test.server);
        EXPECT_EQ(receipt, test.expectedReceipt);
        EXPECT_EQ(signature, test.expectedSignature);
    }
}

TEST_F(NuzzlepodInAppHelperTest, TheWrappersExchangeChargesOnlyTheExchangesOwnPrice) {
    EXPECT_EQ(helper->getInAppWrapper()->getDelegate(), helper.get());
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(100));
    EXPECT_CALL(*screen, increaseCurrency(_, _)).Times(0);
    // Each of the three calls has one thing wrong, the id, the price or the currency, and none may
    // move any currency although 100 Gems are at hand.
    helper->purchase("unknown", 10, "Gems");
    helper->purchase("exchange1", 0, "Gems");
    helper->purchase("exchange1", 10, "Coins");
    ::testing::Mock::VerifyAndClearExpectations(screen);
    EXPECT_CALL(*screen, increaseCurrency(500, "Coins"));
    EXPECT_CALL(*screen, increaseCurrency(-10, "Gems"));
    helper->purchase("exchange1", 10, "Gems");
    EXPECT_TRUE(helper->isReadyForSale("exchange1", 10, "Gems"));
    // 101 is more than the 100 Gems the model reports.
    EXPECT_FALSE(helper->isReadyForSale("exchange1", 101, "Gems"));
}

TEST_F(NuzzlepodInAppHelperTest, AButtonWithoutItsPropertiesRaisesTheAssertion) {
    KZS::testing::ExpectedAssertions expected;
    // The record is shared, so it is emptied first for the count below to be exact.
    KZS::DiagnosticsRecord::instance().clear();
    KZNode* loose = KZNode::create();
    // This node has no action property and hangs in no dialog, which raises two assertions in one
    // press.
    helper->InAppButtonPressed(loose, "shop");
    helper->InAppButtonPressed(button("purchase"), "shop");
    EXPECT_TRUE(store()->purchases().empty());
    const auto& raised = KZS::DiagnosticsRecord::instance().assertions();
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(raised.size(), 3u) << "no action and no dialog, then no product";
    EXPECT_EQ(raised[0].file, "nativeLayers/layers/Nuzzlepod/NuzzlepodInAppHelper");
    // The condition's source text is compared literally, so rewording it in the helper breaks this
    // test.
    EXPECT_EQ(raised[0].expression, "props && props->hasProperty(\"action\")");
    EXPECT_EQ(raised[2].expression, "props && props->hasProperty(\"productId\")");
}

}  // namespace
