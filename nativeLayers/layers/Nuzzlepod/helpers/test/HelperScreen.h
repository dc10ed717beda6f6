#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace helpertest {

// A screen of the tests' own that the helpers call back: posts go out on the framework
// notification centre as a pet scene's do; the other calls are recorded and answer as the
// test sets.
class HelperScreen : public NuzzlepodBaseViewController {
public:
    static HelperScreen* create(GameCharacterInterface* model) {
        auto* screen = engine::createAutoreleased<::testing::NiceMock<HelperScreen>>();
        screen->m_model = model;
        return screen;
    }

    GameCharacterInterface* getGameCharacter(bool) override { return m_model; }
    void postNotification(const std::string& name, engine::Dictionary* dictionary) override {
        KZS::NotificationData data;
        data.dictionary = dictionary;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
    }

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

private:
    GameCharacterInterface* m_model = nullptr;
};

// A loaded helper screen on the stage, its model the fixture's.
class HelperTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        writeLayout("ccb/helperScreen.ccbi", "");
        screen = keep(HelperScreen::create(&model));
        EXPECT_TRUE(screen->initWithCcbNamed("ccb/helperScreen.ccbi"));
        show(screen);
    }

    static void post(const std::string& name, engine::Dictionary* payload = nullptr) {
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    HelperScreen* screen = nullptr;
};

}  // namespace helpertest
