#include "app/bridges/InAppsJniCallbacksHandler.h"

#include "app/jni/JavaCallback.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/Wallet.h"

namespace {
std::vector<std::string>& pending() {
    static std::vector<std::string> products;
    return products;
}

void post(const char* handlerName, const char* notification) {
    JavaCallback trace(handlerName);
    KZS::NotificationCenter::sharedNotificationCenter()->post(notification, nullptr);
}
}  // namespace

void InAppsJniCallbacksHandler::deliver(Handler handler) {
    JavaCallback::onEngineThread([handler] {
        auto* callbacks = new InAppsJniCallbacksHandler();
        (callbacks->*handler)();
        callbacks->release();
    });
}

void InAppsJniCallbacksHandler::deliverNewPurchase(const std::string& productId) {
    JavaCallback::onEngineThread([productId] {
        auto* callbacks = new InAppsJniCallbacksHandler();
        if (productId.empty()) {
            qxLog(6, "QX", "newPurchase: no product id");
            callbacks->handleInAppPurchaseFailed();
        } else {
            pending().push_back(productId);
            callbacks->handleInAppPurchaseComplete();
        }
        callbacks->release();
    });
}

void InAppsJniCallbacksHandler::handleInAppPurchaseComplete() { post(__func__, "2034"); }

void InAppsJniCallbacksHandler::handleInAppPurchaseValid() {
    for (const std::string& productId : pending()) KZS::Wallet::instance()->newPurchase(productId);
    pending().clear();
    post(__func__, "PebblimoorPurchaseValid");
}

// The store side waits for the end of a purchase: an invalid one ends as failed.
void InAppsJniCallbacksHandler::handleInAppPurchaseInvalid() {
    pending().clear();
    post(__func__, "PebblimoorPurchaseInvalid");
    handleInAppPurchaseFailed();
}

void InAppsJniCallbacksHandler::handleInAppPurchaseRefund() {
    pending().clear();
    post(__func__, "2033");
}

void InAppsJniCallbacksHandler::handleInAppPurchaseFailed() { post(__func__, "2032"); }

const std::vector<std::string>& InAppsJniCallbacksHandler::pendingPurchases() { return pending(); }

void InAppsJniCallbacksHandler::clearPendingPurchases() { pending().clear(); }
