/*
 * Checks how NuzzlepodInfoPageHelper opens the web info page and answers its notifications.
 * Requests go in through openInfo(), posted web view events or onLocationLoaded(), and results are
 * read from the shared services' records and the mocked screen. Because those services outlive a
 * test, SetUp resets them before building the helpers.
 */
#include <string>

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/LocationMgrHandler.h"
#include "engine/base/Integer.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/services/CWebViewService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInfoPageHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"

namespace {

using helpertest::HelperTest;

class NuzzlepodInfoPageHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        qxServices::LocationMgrHandler::instance()->reset();
        KZS::ZORBLocationMgrWrapper::reset();
        qxServices::AdGeneratorService::instance()->reset();
        qxServices::CWebViewService::instance()->clear();
        KZS::InAppPurchaseService::instance()->reset();
        KZS::AppLauncher::resetOpenStoreAppCount();
        inApp = std::make_unique<NuzzlepodInAppHelper>(*screen, model);
        // keep() takes hold of the helper, so the reference that came with new is given up
        // straight after.
        helper = keep(new NuzzlepodInfoPageHelper(*screen, *inApp));
        helper->release();
    }
    void TearDown() override {
        // The info page helper was built on *inApp, so the base class cleans up first and inApp is
        // freed afterwards.
        HelperTest::TearDown();
        inApp.reset();
        qxServices::LocationMgrHandler::instance()->reset();
        KZS::ZORBLocationMgrWrapper::reset();
    }

    static void click(const std::string& scheme) {
        engine::Dictionary* payload = engine::Dictionary::create();
        // The value comes first and the key second: the clicked link is stored under "scheme".
        payload->setString(scheme, "scheme");
        post("WebViewURLClicked", payload);
    }
    static int moreAppsShows() {
        // Counts over the whole call log, so results add up within a test.
        int shows = 0;
        for (const std::string& call : KZS::ZORBLocationMgrWrapper::calls())
            shows += call == "show(moreApps)";
        return shows;
    }

    std::unique_ptr<NuzzlepodInAppHelper> inApp;
    NuzzlepodInfoPageHelper* helper = nullptr;
};

TEST_F(NuzzlepodInfoPageHelperTest, ThePageOpensOnTheNextFrameBehindTheTouchBlockerAndClosesBackToTheScene) {
    writeAsset("info/game_info.html", "<html/>");
    EXPECT_CALL(*screen, activateTouchBlocker());
    helper->openInfo();
    EXPECT_TRUE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());
    // Nothing is opened in the same frame; the page appears after one step.
    EXPECT_TRUE(qxServices::CWebViewService::instance()->opened().empty());
    steps(1);
    ASSERT_EQ(qxServices::CWebViewService::instance()->opened().size(), 1u);
    EXPECT_EQ(qxServices::CWebViewService::instance()->opened()[0].path, "info/game_info.html");

    // One call for each of the two close notifications below.
    EXPECT_CALL(*screen, deactivateTouchBlocker()).Times(2);
    post("WebViewClosed");
    EXPECT_FALSE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());
    engine::Dictionary* payload = engine::Dictionary::create();
    // With these flags the view stays without ads after closing, whereas the plain close above
    // brings ads back.
    payload->setObject(engine::Integer::create(2), "flags");
    post("WebViewClosed", payload);
    EXPECT_TRUE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());
}

TEST_F(NuzzlepodInfoPageHelperTest, LinksShowMoreAppsRateTheGameOrRestorePurchases) {
    click("moreApps");
    EXPECT_EQ(moreAppsShows(), 0) << "not while the location is not ready";
    KZS::ZORBLocationMgrWrapper::setReadiness("moreApps", 1);
    KZS::ZORBLocationMgrWrapper::setShowResult("moreApps", 1);
    click("moreApps");
    click("moreapps");
    click("MoreApps");
    // Three spellings are clicked, but just two shows are expected.
    EXPECT_EQ(moreAppsShows(), 2);
    click("rate");
    EXPECT_EQ(KZS::AppLauncher::openStoreAppCount(), 1);
    click("restore");
    EXPECT_EQ(KZS::InAppPurchaseService::instance()->restoreCount(), 1);
    click("other");
    // A click notification without a payload must be tolerated.
    post("WebViewURLClicked");
    EXPECT_EQ(moreAppsShows(), 2);
}

TEST_F(NuzzlepodInfoPageHelperTest, TheSceneHearsWhenAMoreAppsLocationIsLoaded) {
    // The two more-apps names count; "interstitial" must not reach the scene.
    EXPECT_CALL(*screen, moreAppsLoaded()).Times(2);
    helper->onLocationLoaded("moreApps");
    helper->onLocationLoaded("moreAppsInThisSeries");
    helper->onLocationLoaded("interstitial");
}

}  // namespace
