#pragma once

namespace KZS {

// The framework's store service, as far as the start-up and the configuration updates use it:
// it counts what it was asked.
class InAppPurchaseService {
public:
    static InAppPurchaseService* instance();

    void initService();
    // Reads the store's parameters from the current configuration again.
    void updateParams();

    int initServiceCount() const { return m_initServiceCount; }
    int updateParamsCount() const { return m_updateParamsCount; }
    void reset();

private:
    InAppPurchaseService() = default;

    int m_initServiceCount = 0;
    int m_updateParamsCount = 0;
};

}  // namespace KZS
