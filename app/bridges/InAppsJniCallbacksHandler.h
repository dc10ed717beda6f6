#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

// The store's results as the Java side reports them, handed to the engine thread and posted
// there on the notification centre at the next step: "2034" completed, "2033" refunded,
// "2032" failed, "PebblimoorPurchaseValid" and "PebblimoorPurchaseInvalid".
//
// A product bought through newPurchase waits for its validation before the wallet is
// credited: a valid purchase credits it, an invalid one (or a refund) drops it.
class InAppsJniCallbacksHandler : public engine::Ref {
public:
    using Handler = void (InAppsJniCallbacksHandler::*)();

    // Safe from any thread: a new handler runs the given handler on the engine thread at the
    // next step, whatever scene runs or replaces it meanwhile.
    static void deliver(Handler handler);
    // Safe from any thread: holds the product for validation, then reports it completed; an
    // empty product id is a failed purchase.
    static void deliverNewPurchase(const std::string& productId);

    void handleInAppPurchaseComplete();
    void handleInAppPurchaseValid();
    void handleInAppPurchaseInvalid();
    void handleInAppPurchaseRefund();
    void handleInAppPurchaseFailed();

    // The products waiting for validation (engine thread).
    static const std::vector<std::string>& pendingPurchases();
    static void clearPendingPurchases();
};
