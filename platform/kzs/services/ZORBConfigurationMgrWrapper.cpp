/*
 * Compares the text exactly, so an absent value or "True" leaves test mode off.
 */
#include "kzs/services/ZORBConfigurationMgrWrapper.h"

#include "kzs/services/ConfigurationService.h"

namespace KZS {

bool ZORBConfigurationMgrWrapper::isSpecialOfferTestMode() {
    return ConfigurationService::instance()->getString("specialOfferTestMode") == "true";
}

}  // namespace KZS
