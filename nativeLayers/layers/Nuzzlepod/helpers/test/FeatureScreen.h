#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace featuretest {

// A screen of the tests' own for the feature helpers: its posts go out on the framework
// notification centre as a pet scene's do; the scene calls the helpers make are recorded
// and answer as the test sets.
class FeatureScreen : public NuzzlepodBaseViewController {
public:
    static FeatureScreen* create(GameCharacterInterface* model) {
        auto* screen = engine::createAutoreleased<::testing::NiceMock<FeatureScreen>>();
        screen->m_model = model;
        return screen;
    }

    GameCharacterInterface* getGameCharacter(bool) override { return m_model; }
    void postNotification(const std::string& name, engine::Dictionary* dictionary) override {
        KZS::NotificationData data;
        data.dictionary = dictionary;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
    }

    MOCK_METHOD(std::string, getCurrentLocation, (), (override));
    MOCK_METHOD(float, getIdleTime, (), (override));
    MOCK_METHOD(float, getBabyWantsPeriod, (const std::string&), (override));
    MOCK_METHOD(bool, shouldPreventBabyWants, (bool), (override));
    MOCK_METHOD(std::string, selectNeedForWants, (), (override));
    MOCK_METHOD(void, showBabyWants, (const std::string&, bool), (override));
    MOCK_METHOD(bool, shouldCloseBabyWants, (), (override));
    MOCK_METHOD(void, pauseCocos, (), (override));
    MOCK_METHOD(void, resumeCocos, (), (override));
    MOCK_METHOD(void, runAnimation, (const std::string&, engine::Node*, bool), (override));
    MOCK_METHOD(void, takePhoto, (), (override));
    MOCK_METHOD(void, takePhotoDidFinish, (), (override));
    MOCK_METHOD(void, increaseCurrency, (int, const std::string&), (override));
    MOCK_METHOD(void, updateCurrency, (const std::string&), (override));
    MOCK_METHOD(bool, isRewardedAdReady, (), (override));
    MOCK_METHOD(void, launchInAppDialog, (engine::Node*, const std::string&), (override));
    MOCK_METHOD(void, gotoToLocation, (const std::string&), (override));
    MOCK_METHOD(void, playMissionRewardedAd, (), (override));
    MOCK_METHOD(void, grantGift, (engine::Node*), (override));
    MOCK_METHOD(void, animateMissions, (const std::string&), (override));
    MOCK_METHOD(engine::Node*, getMissionNodeByProperty, (const std::string&), (override));
    MOCK_METHOD(std::vector<engine::Node*>, getItemNodesById, (const std::string&, std::string), (override));
    MOCK_METHOD(void, onNewDailyMissions, (), (override));
    MOCK_METHOD(void, logBonusCollectedAnalytics, (int, const std::string&, bool, bool, const std::string&),
                (override));
    MOCK_METHOD(PlotNodes, loadPlots, (), (override));
    MOCK_METHOD(void, setAnimatedPlotState, (engine::Ref*, const std::string&, const std::string&, bool), (override));
    MOCK_METHOD(void, autoAnimatePlot, (const std::string&), (override));
    MOCK_METHOD(bool, isPlotDraggable, (engine::Ref*), (override));
    MOCK_METHOD(bool, isDecayDraggable, (engine::Ref*), (override));
    MOCK_METHOD(engine::Node*, getToolsById, (const std::string&), (override));
    MOCK_METHOD(void, setBoostDialog, (engine::Ref*), (override));
    MOCK_METHOD(void, setBoostProgressBar, (float, bool), (override));
    MOCK_METHOD(bool, checkIfBoostDialog, (), (override));
    MOCK_METHOD(void, createGiftCoins, (int), (override));
    MOCK_METHOD(void, createTools, (ToolCounts), (override));
    MOCK_METHOD(void, runGardenTutorialAnimation, (const std::string&), (override));
    MOCK_METHOD(bool, isGardenTooltipState, (), (override));
    MOCK_METHOD(void, plimboGiftGivenBySpecialOffer, (std::string, int), (override));
    MOCK_METHOD(void, scheduleSpecialOfferTick, (), (override));
    MOCK_METHOD(void, unscheduleSpecialOfferTick, (), (override));

private:
    GameCharacterInterface* m_model = nullptr;
};

// A loaded feature screen on the stage, its model the fixture's.
class FeatureTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        writeLayout("ccb/featureScreen.ccbi", "");
        screen = keep(FeatureScreen::create(&model));
        EXPECT_TRUE(screen->initWithCcbNamed("ccb/featureScreen.ccbi"));
        show(screen);
        ON_CALL(*screen, getCurrentLocation()).WillByDefault(::testing::Return("kitchen"));
    }

    static void post(const std::string& name, engine::Dictionary* payload = nullptr) {
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    FeatureScreen* screen = nullptr;
};

}  // namespace featuretest
