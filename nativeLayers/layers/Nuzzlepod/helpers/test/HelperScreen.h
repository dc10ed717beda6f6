#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/ModelScreen.h"
#include "nativeLayers/layers/Nuzzlepod/testing/ModelScreenTest.h"

namespace helpertest {

// A screen of the tests' own that the helpers call back: posts go out on the framework
// notification centre as a pet scene's do; the other calls are recorded and answer as the
// test sets.
class HelperScreen : public scenetest::ModelScreen<HelperScreen> {
public:
    MOCK_METHOD(bool, isLevelUpDialogPostponed, (), (override));
    MOCK_METHOD(void, showMarketingPopup, (int, int), (override));
    MOCK_METHOD(void, launchLevelUpDialog, (engine::Array*), (override));
    MOCK_METHOD(void, updateCurrency, (const std::string&), (override));
    MOCK_METHOD(bool, isDialogLoaded, (const std::string&), (override));
    MOCK_METHOD(KZLayer*, loadDialogLayer, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, setClosingDialog, (KZSubLayer*), (override));
    MOCK_METHOD(void, increaseCurrency, (int, const std::string&), (override));
    MOCK_METHOD(void, goToPlayGround, (), (override));
    MOCK_METHOD(void, onCloseInAppDialog, (engine::Node*), (override));
    MOCK_METHOD(std::string, getCurrentLocation, (), (override));
    MOCK_METHOD(void, onSpecialOfferPurchased, (const std::string&), (override));
    MOCK_METHOD(std::string, getPurchasedSpecialOffer, (const std::string&), (override));
    MOCK_METHOD(bool, canGrantSpecialOffers, (), (override));
    MOCK_METHOD(bool, isCurrencyAvailable, (), (override));
    MOCK_METHOD(void, onRewardedAdTouchBlocker, (), (override));
    MOCK_METHOD(void, updateRewardedAdsButton, (bool), (override));
    MOCK_METHOD(void, grantRVPrize, (int, bool, bool), (override));
    MOCK_METHOD(void, onPlayOnResult, (bool), (override));
    MOCK_METHOD(void, onMissionRVResult, (bool), (override));
    MOCK_METHOD(void, onToolRVResult, (bool), (override));
    MOCK_METHOD(void, activateTouchBlocker, (), (override));
    MOCK_METHOD(void, deactivateTouchBlocker, (), (override));
    MOCK_METHOD(void, moreAppsLoaded, (), (override));
};

// A loaded HelperScreen on the stage, its model the fixture's.
class HelperTest : public scenetest::ModelScreenTest<HelperScreen> {
protected:
    void SetUp() override {
        ModelScreenTest::SetUp();
        showScreen("ccb/helperScreen.ccbi");
    }
};

}  // namespace helpertest
