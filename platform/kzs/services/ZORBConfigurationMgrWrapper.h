#pragma once

namespace KZS {

// The publishing SDK's configuration as the game reads it.
class ZORBConfigurationMgrWrapper {
public:
    // Offers run in test mode: the configuration value "specialOfferTestMode" is "true".
    static bool isSpecialOfferTestMode();
};

}  // namespace KZS
