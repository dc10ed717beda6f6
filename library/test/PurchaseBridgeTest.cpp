/*
 * Follows store callbacks from Java through to the wallet, the posted notifications and the
 * purchase ledger. The wallet changes inside the call, while the posts, and with them the ledger's
 * result, come with the director's step. Each test works in a temporary documents folder, so that
 * user data is neither read from nor written to the usual one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BridgeTest.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/InAppPurchaseLedger.h"
#include "app/bridges/InAppsJniCallbacksHandler.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzs/FileSystem.h"
#include "kzs/UserDataService.h"
#include "kzs/services/Wallet.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

const char* const kActionUtils = "com/quenlor/mobile/kzs/services/ActionUtilsWrapperJni";

// One store callback from Java: a method, and the product id for newPurchase (may be null).
struct StoreCall {
    const char* method;
    const char* productId;
};

class PurchaseBridgeTest : public BridgeTest {
protected:
    // The previous folder is noted before the assertion because gtest runs TearDown even when
    // SetUp fails fatally. The user data is reloaded only after the switch, so that it reads from
    // the new folder.
    void SetUp() override {
        BridgeTest::SetUp();
        KZS::Wallet::instance()->clear();
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char folder[] = "/tmp/purchase-bridge-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_documents = folder;
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataService::instance()->reload();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        // Reloading after the old folder is back drops the values read from the folder that is
        // about to be deleted.
        KZS::UserDataService::instance()->reload();
        std::filesystem::remove_all(m_documents);
        BridgeTest::TearDown();
    }

    static void step() { engine::Director::getInstance()->step(1.0f / 30); }

    static void callFromJava(const StoreCall& call) {
        // Only newPurchase takes an argument; for the other methods productId is ignored and no
        // text is passed.
        if (std::string(call.method) == "newPurchase")
            StandIns::callWithTextsOnJavaThread(kActionUtils, call.method, {call.productId});
        else
            StandIns::callWithTextsOnJavaThread(kActionUtils, call.method, {});
    }

    // The names the store helper listens to.
    KZS::testing::NotificationRecorder store{"2032", "2033", "2034", "PebblimoorPurchaseValid",
                                             "PebblimoorPurchaseInvalid"};

private:
    std::string m_previousDocuments;
    std::string m_documents;
};

TEST_F(PurchaseBridgeTest, ANewPurchaseIsInTheWalletAtOnceAndTheStoresResultsMarkThePurchaseUnderWay) {
    struct Case {
        const char* name;
        std::vector<StoreCall> calls;
        std::vector<std::string> posts;
        std::vector<std::string> wallet;
        // What the ledger reports as sold: the "coins1" marked as started, not the "coins_100"
        // that Java sends to the wallet.
        std::vector<std::string> sold;
    };
    // The ledger settles a purchase at the first result that ends it. After a failure or refund, a
    // later "2034" sells nothing; after a completion, a second "2034" sells nothing more, and a
    // verdict of invalid does not take the sale back.
    const Case cases[] = {
        {"bought, then validated",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseValid", nullptr}},
         {"2034", "PebblimoorPurchaseValid"},
         {"coins_100"},
         {"coins1"}},
        {"bought, then found invalid",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseInvalid", nullptr}},
         {"2034", "PebblimoorPurchaseInvalid"},
         {"coins_100"},
         {"coins1"}},
        {"failed before it completed",
         {{"inAppPurchaseFailed", nullptr}, {"newPurchase", "coins_100"}},
         {"2032", "2034"},
         {"coins_100"},
         {}},
        {"refunded before it completed",
         {{"inAppPurchaseRefund", nullptr}, {"newPurchase", "coins_100"}},
         {"2033", "2034"},
         {"coins_100"},
         {}},
        {"completed twice",
         {{"newPurchase", "coins_100"}, {"inAppPurchaseComplete", nullptr}},
         {"2034", "2034"},
         {"coins_100"},
         {"coins1"}},
        {"completed by the store alone", {{"inAppPurchaseComplete", nullptr}}, {"2034"}, {}, {"coins1"}},
        {"no product id", {{"newPurchase", nullptr}}, {"2034"}, {}, {"coins1"}},
    };
    for (const Case& c : cases) {
        KZS::Wallet::instance()->clear();
        store.clear();
        // Puts a purchase under way for every case; without it a completion would have nothing to
        // mark as sold.
        InAppPurchaseLedger::started("coins1");

        for (const StoreCall& call : c.calls) {
            const std::size_t before = KZS::Wallet::instance()->purchases().size();
            callFromJava(call);
            if (call.productId && std::string(call.method) == "newPurchase") {
                // Checked before the step, so the entry must have been added during the call
                // itself.
                EXPECT_EQ(KZS::Wallet::instance()->purchases().size(), before + 1)
                    << c.name << ": the wallet waits for no frame";
            }
            step();
        }

        EXPECT_EQ(store.names(), c.posts) << c.name;
        EXPECT_EQ(KZS::Wallet::instance()->purchases(), c.wallet) << c.name;
        // Taking the list has to empty it as well, or the next case would find "coins1" twice.
        EXPECT_EQ(InAppPurchaseLedger::takeSold(), c.sold) << c.name;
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
    // The result is already waiting when the scene is replaced, so it must not depend on the scene
    // that was running when Java called.
    director->replaceScene(engine::Scene::create());
    step();
    step();
    // The exact list after two steps shows that the post is neither lost nor repeated.
    EXPECT_EQ(store.names(), std::vector<std::string>{"2033"}) << "scene replaced before the next frame";
}

TEST_F(PurchaseBridgeTest, TheContentControllerSharesVariablesAndPostsForTheStore) {
    IContentController* controller = CQXActionsInterfaces::ms_pContentController;
    StandIns::callWithTextsOnJavaThread(kActionUtils, "setVar", {"SHOW_ADS_IN_SCENE", "2"});
    // A variable set from Java reaches the controller only with the step. In the other direction
    // none is needed: the value set below is read back by Java at once, as "1.0".
    step();
    EXPECT_FLOAT_EQ(controller->getFloatVar("SHOW_ADS_IN_SCENE"), 2.0f);
    controller->setVar("SHOW_ADS_IN_SCENE", 1.0f);
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getVar", {"SHOW_ADS_IN_SCENE"}), "1.0");

    // Posts within the call, so the recorder has the name without a step.
    controller->sendNotification("2032");
    EXPECT_EQ(store.names(), std::vector<std::string>{"2032"});
    EXPECT_EQ(controller->getBookCurrentScene(), "");
}

}  // namespace
