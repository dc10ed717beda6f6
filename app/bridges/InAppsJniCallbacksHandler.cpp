#include "app/bridges/InAppsJniCallbacksHandler.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/Wallet.h"

namespace {
std::vector<std::string>& pending() {
    static std::vector<std::string> products;
    return products;
}

void post(const char* handlerName, const char* notification) {
    qxLog(3, "QX", "%s -->", handlerName);
    KZS::NotificationCenter::sharedNotificationCenter()->post(notification, nullptr);
    qxLog(3, "QX", "%s <--", handlerName);
}

void onEngineThread(std::function<void()> function) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(function));
}
}  // namespace

void InAppsJniCallbacksHandler::deliver(Handler handler) {
    onEngineThread([handler] {
        auto* callbacks = new InAppsJniCallbacksHandler();
        (callbacks->*handler)();
        callbacks->release();
    });
}

void InAppsJniCallbacksHandler::deliverNewPurchase(const std::string& productId) {
    onEngineThread([productId] {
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
