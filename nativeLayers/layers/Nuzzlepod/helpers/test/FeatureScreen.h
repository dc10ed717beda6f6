/*
 * Supplies the screen and the fixture that the feature helpers' tests share. The screen turns the
 * scene calls a helper makes into gmock methods, while the model and the stage come from the
 * ModelScreen and ModelScreenTest bases. A test's SetUp goes through FeatureTest first, which
 * loads the screen and gives it a location; after that the test builds its helper on the screen
 * and adds the answers it needs.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/ModelScreen.h"
#include "nativeLayers/layers/Nuzzlepod/testing/ModelScreenTest.h"

namespace featuretest {

// A screen of the tests' own for the feature helpers: its posts go out on the framework
// notification centre as a pet scene's do; the scene calls the helpers make are recorded
// and answer as the test sets.
class FeatureScreen : public scenetest::ModelScreen<FeatureScreen> {
public:
    // The override on each mock ties it to a virtual function of a base class, so a changed
    // signature there stops the build instead of leaving a mock that is not called.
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
    // Without an answer from the test, gmock returns a null pointer here, as it returns false,
    // zero or an empty string or vector from the other mocks of those types.
    MOCK_METHOD(engine::Node*, getMissionNodeByProperty, (const std::string&), (override));
    MOCK_METHOD(std::vector<engine::Node*>, getItemNodesById, (const std::string&, std::string), (override));
    MOCK_METHOD(void, onNewDailyMissions, (), (override));
    MOCK_METHOD(void, logBonusCollectedAnalytics, (int, const std::string&, bool, bool, const std::string&),
                (override));
    // PlotNodes is returned by value, so an unanswered call relies on the type being default
    // constructible.
    MOCK_METHOD(PlotNodes, loadPlots, (), (override));
    MOCK_METHOD(void, setAnimatedPlotState, (engine::Ref*, const std::string&, const std::string&, bool),
                (override));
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
};

// A loaded FeatureScreen on the stage, its model the fixture's.
class FeatureTest : public scenetest::ModelScreenTest<FeatureScreen> {
protected:
    void SetUp() override {
        // The base fixture has to be set up before a screen can be shown on it, and the screen has
        // to be shown before the default answer is attached to it.
        ModelScreenTest::SetUp();
        showScreen("ccb/featureScreen.ccbi");
        // A default, not an expectation: a helper may ask any number of times or not at all, and a
        // test can replace the answer with its own ON_CALL. Calls made while the screen is still
        // loading come before this line and get an empty string.
        ON_CALL(*screen, getCurrentLocation()).WillByDefault(::testing::Return("kitchen"));
    }
};

}  // namespace featuretest
