#pragma once

#include <string>

#include "engine/base/Ref.h"

// The store's results as the Java side reports them, handed to the engine thread and posted
// there on the notification centre at the next step: "2034" completed, "2033" refunded,
// "2032" failed, "PebblimoorPurchaseValid" and "PebblimoorPurchaseInvalid". A completion marks
// the purchase under way as sold in the purchase ledger before it is posted, so that it is
// credited even when no store helper hears the post; a refund or a failure ends it unsold.
class InAppsJniCallbacksHandler : public engine::Ref {
public:
    using Handler = void (InAppsJniCallbacksHandler::*)();

    // Safe from any thread: a new handler runs the given handler on the engine thread at the
    // next step, whatever scene runs or replaces it meanwhile.
    static void deliver(Handler handler);
    // Safe from any thread: records the product in the wallet at once, then reports the
    // purchase completed.
    static void deliverNewPurchase(const std::string& productId);

    void handleInAppPurchaseComplete();
    void handleInAppPurchaseValid();
    void handleInAppPurchaseInvalid();
    void handleInAppPurchaseRefund();
    void handleInAppPurchaseFailed();
};
