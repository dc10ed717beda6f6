#include "kzs/services/InAppPurchaseService.h"

namespace KZS {

InAppPurchaseService* InAppPurchaseService::instance() {
    static InAppPurchaseService service;
    return &service;
}

void InAppPurchaseService::initService() { ++m_initServiceCount; }

void InAppPurchaseService::updateParams() { ++m_updateParamsCount; }

void InAppPurchaseService::reset() { *this = InAppPurchaseService(); }

}  // namespace KZS
