/*
 * Carries store results from the Java side's thread to the engine thread. deliver() queues a job
 * that creates a short-lived handler, runs the chosen method on it and releases it; the method
 * updates the ledger where needed and then posts the matching notification. The valid and invalid
 * results leave the ledger alone.
 */
#include "app/bridges/InAppsJniCallbacksHandler.h"

#include "app/GlobalConstants.h"
#include "app/bridges/InAppPurchaseLedger.h"
#include "app/jni/JavaCallback.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/Wallet.h"

namespace gc = GlobalConstants;

namespace {
void post(const char* handlerName, const char* notification) {
    // Lives until the post has returned, so the observers run within its scope.
    JavaCallback trace(handlerName);
    KZS::NotificationCenter::sharedNotificationCenter()->post(notification, nullptr);
}
}  // namespace

void InAppsJniCallbacksHandler::deliver(Handler handler) {
    // Only the method pointer is captured, so the job depends on no object of the calling thread.
    JavaCallback::onEngineThread([handler] {
        auto* callbacks = new InAppsJniCallbacksHandler();
        (callbacks->*handler)();
        callbacks->release();
    });
}

void InAppsJniCallbacksHandler::deliverNewPurchase(const std::string& productId) {
    // An empty id is logged and kept out of the wallet, but the completion below is still
    // delivered. The ledger then takes the product from its own entry for the purchase under way.
    if (productId.empty())
        qxLog(kLogError, "QX", "newPurchase: no product id");
    else
        KZS::Wallet::instance()->newPurchase(productId);
    deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseComplete);
}

void InAppsJniCallbacksHandler::handleInAppPurchaseComplete() {
    InAppPurchaseLedger::sold();
    post(__func__, gc::Notifications::InAppPurchaseCompleted);
}

void InAppsJniCallbacksHandler::handleInAppPurchaseValid() {
    post(__func__, gc::Notifications::PebblimoorPurchaseValid);
}

void InAppsJniCallbacksHandler::handleInAppPurchaseInvalid() {
    post(__func__, gc::Notifications::PebblimoorPurchaseInvalid);
}

void InAppsJniCallbacksHandler::handleInAppPurchaseFailed() {
    InAppPurchaseLedger::cancelled();
    post(__func__, gc::Notifications::InAppPurchaseFailed);
}

void InAppsJniCallbacksHandler::handleInAppPurchaseRefund() {
    // Ends only a purchase still under way; a product already in the sold list stays there.
    InAppPurchaseLedger::cancelled();
    post(__func__, gc::Notifications::InAppPurchaseCancelled);
}
