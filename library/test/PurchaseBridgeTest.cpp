#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeTest.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/InAppsJniCallbacksHandler.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzs/services/Wallet.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

const char* const kActionUtils = "com/quenlor/mobile/kzs/services/ActionUtilsWrapperJni";

// One store callback from Java: a method, and the product id for newPurchase.
struct StoreCall {
    const char* method;
    const char* productId;
};

class PurchaseBridgeTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        KZS::Wallet::instance()->clear();
        InAppsJniCallbacksHandler::clearPendingPurchases();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        BridgeTest::TearDown();
    }

    static void step() { engine::Director::getInstance()->step(1.0f / 30); }

    static void callFromJava(const StoreCall& call) {
        if (call.productId)
            StandIns::callWithTextsOnJavaThread(kActionUtils, call.method, {call.productId});
        else
            StandIns::callWithTextsOnJavaThread(kActionUtils, call.method, {});
    }

    // The names the store helper listens to.
    KZS::testing::NotificationRecorder store{"2032", "2033", "2034", "PebblimoorPurchaseValid",
                                             "PebblimoorPurchaseInvalid"};
};

TEST_F(PurchaseBridgeTest, TheWalletIsCreditedOnlyForAValidatedPurchase) {
    struct Case {
        const char* name;
        std::vector<StoreCall> calls;
        std::vector<std::string> posts;
        std::vector<std::string> credited;
    };
    const Case cases[] = {
        {"validated",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseValid", nullptr}},
         {"2034", "PebblimoorPurchaseValid"},
         {"coins_100"}},
        {"invalid",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseInvalid", nullptr}},
         {"2034", "PebblimoorPurchaseInvalid", "2032"},
         {}},
        {"refunded before validation",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseRefund", nullptr}, {"inAppPurchaseValid", nullptr}},
         {"2034", "2033", "PebblimoorPurchaseValid"},
         {}},
        {"validation with nothing bought",
         {{"inAppPurchaseValid", nullptr}},
         {"PebblimoorPurchaseValid"},
         {}},
        {"two bought, then validated",
         {{"newPurchase", "coins_100"}, {"newPurchase", "gems_10"}, {"inAppPurchaseValid", nullptr}},
         {"2034", "2034", "PebblimoorPurchaseValid"},
         {"coins_100", "gems_10"}},
        {"completed by the store alone", {{"inAppPurchaseComplete", nullptr}}, {"2034"}, {}},
    };
    for (const Case& c : cases) {
        KZS::Wallet::instance()->clear();
        InAppsJniCallbacksHandler::clearPendingPurchases();
        store.clear();

        for (const StoreCall& call : c.calls) {
            callFromJava(call);
            EXPECT_TRUE(KZS::Wallet::instance()->purchases().empty())
                << c.name << ": credited on the Java thread";
            step();
        }

        EXPECT_EQ(store.names(), c.posts) << c.name;
        EXPECT_EQ(KZS::Wallet::instance()->purchases(), c.credited) << c.name;
    }
}

TEST_F(PurchaseBridgeTest, AResultIsPostedWhetherOrNotASceneRunsOrIsReplacedMeanwhile) {
    callFromJava({"inAppPurchaseComplete", nullptr});
    step();
    EXPECT_EQ(store.names(), std::vector<std::string>{"2034"}) << "no running scene";

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    store.clear();
    callFromJava({"inAppPurchaseRefund", nullptr});
    director->replaceScene(engine::Scene::create());
    step();
    step();
    EXPECT_EQ(store.names(), std::vector<std::string>{"2033"}) << "scene replaced before the next frame";
}

TEST_F(PurchaseBridgeTest, TheContentControllerSharesVariablesAndPostsForTheStore) {
    IContentController* controller = CQXActionsInterfaces::ms_pContentController;
    StandIns::callWithTextsOnJavaThread(kActionUtils, "setVar", {"SHOW_ADS_IN_SCENE", "2"});
    step();
    EXPECT_FLOAT_EQ(controller->getFloatVar("SHOW_ADS_IN_SCENE"), 2.0f);
    controller->setVar("SHOW_ADS_IN_SCENE", 1.0f);
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getVar", {"SHOW_ADS_IN_SCENE"}), "1.0");

    controller->sendNotification("2032");
    EXPECT_EQ(store.names(), std::vector<std::string>{"2032"});
    EXPECT_EQ(controller->getBookCurrentScene(), "");
}

}  // namespace
