// The services' own events, as the device sends them: videos that come and end, ad locations
// that load, show and close, store campaigns, the game service's sign-in, the web view's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Integer.h"
#include "kzs/services/CWebViewService.h"
#include "kzs/services/GameCenter.h"
#include "kzs/services/IZORBInAppDelegate.h"
#include "kzs/services/IZORBLocationMgrWrapperDelegate.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/services/ZORBInAppWrapper.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

using Names = std::vector<std::string>;
using KZS::testing::NotificationRecorder;

// The service is one shared instance, so it is reset at both ends. The recorder keeps the posts in
// order, and the single comparison at the end also covers the calls that must post nothing.
TEST(RewardedVideoEvents, AVideoStartsOnlyWhenReadyAndEndsWithItsOutcomeBeforeItsClose) {
    RewardedAdsService& service = *RewardedAdsService::instance();
    service.reset();
    NotificationRecorder recorder{"rewardedAdReady",      "rewardedAdNotReady",    "rewardedAdWillShowNew",
                                  "rewardedAdDidShowNew", "rewardedAdShowSuccess", "rewardedAdShowFail"};
    // Posts nothing: the expected list opens with the rewardedAdReady of the next step.
    service.showRewardedAd();
    EXPECT_FALSE(service.finishShownVideo(true)) << "nothing was ready, nothing shows";
    service.setAvailable(true);
    service.showRewardedAd();
    EXPECT_TRUE(service.isRewardedAdShowing());
    service.showRewardedAd();  // one video at a time
    EXPECT_TRUE(service.finishShownVideo(true));
    EXPECT_FALSE(service.isRewardedAdShowing());
    // No setAvailable(true) comes between the videos: finishing one leaves the service available,
    // so the next starts without a new rewardedAdReady.
    service.showRewardedAd();
    EXPECT_TRUE(service.finishShownVideo(false));
    service.setAvailable(false);
    EXPECT_EQ(service.isRewardedAdReady(), 0);
    // Each video gives three posts: its start, its outcome and its close. The outcome comes first
    // of the last two, so a listener knows whether to reward by the time it hears
    // rewardedAdDidShowNew.
    EXPECT_EQ(recorder.names(), (Names{"rewardedAdReady", "rewardedAdWillShowNew", "rewardedAdShowSuccess",
                                       "rewardedAdDidShowNew", "rewardedAdWillShowNew", "rewardedAdShowFail",
                                       "rewardedAdDidShowNew", "rewardedAdNotReady"}));
    service.reset();
}

// Writes each event down as one line of text, so a test can compare the order of different events
// in a single list. The long argument is left out.
class LocationEars : public KZS::IZORBLocationMgrWrapperDelegate {
public:
    void onConfigurationLoaded() override { heard.push_back("configuration"); }
    void onLocationLoaded(const std::string& name, long) override { heard.push_back("loaded " + name); }
    void onLocationFailed(const std::string& name, const std::string& error) override {
        heard.push_back("failed " + name + " " + error);
    }
    void onLocationShown(const std::string& name, long) override { heard.push_back("shown " + name); }
    void onLocationClosed(const std::string& name, long) override { heard.push_back("closed " + name); }
    void onLocationShowFailed(const std::string& name, long) override {
        heard.push_back("show failed " + name);
    }

    Names heard;
};

// Takes one location through load, show and close, then two others through a failed show and a
// failed load. The script behind the wrapper is static, hence the reset at both ends.
TEST(AdLocationEvents, ALoadedLocationShowsOnceAskedAndIsUsedUpByItsEnd) {
    using Wrapper = KZS::ZORBLocationMgrWrapper;
    Wrapper::reset();
    EXPECT_FALSE(Wrapper::announceConfigurationLoaded()) << "no manager alive";
    LocationEars ears;
    // Declared after ears, so it is destroyed first and its delegate outlives it.
    Wrapper manager(&ears);
    EXPECT_TRUE(Wrapper::announceConfigurationLoaded());
    EXPECT_FALSE(Wrapper::announceShown("sessionStart")) << "the game did not ask";
    EXPECT_TRUE(Wrapper::announceLoaded("sessionStart"));
    EXPECT_EQ(manager.isLocationReady("sessionStart"), 1);
    EXPECT_FALSE(Wrapper::announceClosed("sessionStart")) << "not on screen";
    EXPECT_EQ(manager.show("sessionStart"), 1);
    EXPECT_TRUE(Wrapper::announceShown("sessionStart"));
    // The first announcement moved the name from the asked set to the on-screen set, so the second
    // finds nothing to take.
    EXPECT_FALSE(Wrapper::announceShown("sessionStart")) << "shown once a show";
    EXPECT_TRUE(Wrapper::announceClosed("sessionStart"));
    EXPECT_EQ(manager.isLocationReady("sessionStart"), 0) << "used up";
    // The close cleared the show result along with the readiness, so this call does not count as
    // an accepted show.
    EXPECT_EQ(manager.show("sessionStart"), 0);

    Wrapper::announceLoaded("sceneTransitions");
    // Without this accepted show the failure announced next would be refused.
    manager.show("sceneTransitions");
    EXPECT_TRUE(Wrapper::announceShowFailed("sceneTransitions"));
    EXPECT_EQ(manager.isLocationReady("sceneTransitions"), 0);
    Wrapper::announceLoaded("moreApps");
    // A failed load is announced without any show before it, unlike a failed show.
    EXPECT_TRUE(Wrapper::announceFailed("moreApps", "no fill"));
    EXPECT_EQ(manager.isLocationReady("moreApps"), 0);
    // The announcements that returned false are absent here, so a refusal also keeps the event
    // from the delegate.
    EXPECT_EQ(ears.heard,
              (Names{"configuration", "loaded sessionStart", "shown sessionStart", "closed sessionStart",
                     "loaded sceneTransitions", "show failed sceneTransitions", "loaded moreApps",
                     "failed moreApps no fill"}));
    Wrapper::reset();
}

// A store with fixed answers: one product for sale, and exchanges of up to 10 whatever their id or
// currency. Purchases of both kinds are kept as text, so one list shows their order.
class Store : public KZS::IZORBInAppDelegate {
public:
    std::string getSceneName() override { return "kitchen"; }
    int getCurrencyBalance(const std::string&) override { return 10; }
    bool isReadyForSale(const std::string& productId) override { return productId == "coinspack1"; }
    bool isReadyForSale(const std::string&, int amount, const std::string&) override { return amount <= 10; }
    std::string getPriceString(const std::string&) override { return "2USD"; }
    void purchase(const std::string& productId) override { bought.push_back(productId); }
    void purchase(const std::string& exchangeId, int amount, const std::string& currency) override {
        bought.push_back(exchangeId + " " + std::to_string(amount) + " " + currency);
    }

    Names bought;
};

// Nests a second store in an inner scope, as a newer scene would be, to check both which store is
// chosen and what it agrees to sell.
TEST(StoreCampaigns, ACampaignBuysOnlyWhatTheNewestStoreHasForSale) {
    EXPECT_EQ(KZS::ZORBInAppWrapper::newest(), nullptr);
    // Declared before the wrappers that point to them, so they are destroyed after them.
    Store older, store;
    KZS::ZORBInAppWrapper first;
    first.setDelegate(&older);
    {
        KZS::ZORBInAppWrapper second;
        second.setDelegate(&store);
        // Made last but holding no delegate, so newest() passes over it and gives second.
        KZS::ZORBInAppWrapper withoutDelegate;
        ASSERT_EQ(KZS::ZORBInAppWrapper::newest(), &second);
        EXPECT_TRUE(second.runCampaign("coinspack1"));
        EXPECT_FALSE(second.runCampaign("gemspack1"));
        EXPECT_TRUE(second.runCampaign("GemsToCoins1", 10, "Gems"));
        // 30 is above the store's limit of 10, so the campaign stops before purchase and nothing
        // is added to bought.
        EXPECT_FALSE(second.runCampaign("GemsToCoins1", 30, "Gems"));
        EXPECT_FALSE(withoutDelegate.runCampaign("coinspack1"));
    }
    EXPECT_EQ(store.bought, (Names{"coinspack1", "GemsToCoins1 10 Gems"}));
    EXPECT_EQ(KZS::ZORBInAppWrapper::newest(), &first) << "the newer store is gone";
}

// Reports two failures and then a success, so that the effect of an open leaderboard can be told
// from that of the failure itself.
TEST(GameServiceEvents, TheSignInEndsConnectedOrClosesTheScreenWithTheServicesErrorCode) {
    NotificationRecorder recorder{"SocialGameServiceConnected", "SocialGameServiceFailedToConnect",
                                  "LeaderboardDidClose"};
    KZS::GameCenter::showLeaderboard("Level", 0);
    KZS::GameCenter::reportConnection(false, "7");
    // The first failure already closed the leaderboard, so this one posts only the failure, with
    // no second LeaderboardDidClose.
    KZS::GameCenter::reportConnection(false, "");
    EXPECT_FALSE(KZS::GameCenter::isUserAuthenticated());
    KZS::GameCenter::reportConnection(true, "");
    EXPECT_TRUE(KZS::GameCenter::isUserAuthenticated());
    ASSERT_EQ(recorder.names(), (Names{"LeaderboardDidClose", "SocialGameServiceFailedToConnect",
                                       "SocialGameServiceFailedToConnect", "SocialGameServiceConnected"}))
        << "the screen asked for closes when the sign-in fails";
    EXPECT_EQ(recorder.posts()[1].value("errorCode"), "7");
    // Post 0 is the leaderboard's close, so posts 1 and 2 are the two failures. The key is looked
    // up directly to tell an absent code from an empty one.
    EXPECT_EQ(recorder.posts()[2].dictionary->objectForKey("errorCode"), nullptr) << "none given, none sent";
    KZS::GameCenter::reset();
}

// The same two calls are tried before a page opens, while it is shown and after it closes; only
// those made while it is shown may post.
TEST(WebViewEvents, OnlyAPageOnScreenReportsItsLinksAndItsClose) {
    qxServices::CWebViewService& webView = *qxServices::CWebViewService::instance();
    webView.clear();
    NotificationRecorder recorder{"WebViewURLClicked", "WebViewClosed"};
    EXPECT_FALSE(webView.tapLink("rate"));
    EXPECT_FALSE(webView.closePage());
    webView.openWebViewWithLocalFile("info/game_info.html", {});
    EXPECT_TRUE(webView.tapLink("restore"));
    // Succeeds after a link was tapped, so tapping a link leaves the page on screen.
    EXPECT_TRUE(webView.closePage());
    EXPECT_FALSE(webView.isPageShown());
    EXPECT_FALSE(webView.tapLink("rate")) << "the page is gone";
    ASSERT_EQ(recorder.names(), (Names{"WebViewURLClicked", "WebViewClosed"}));
    EXPECT_EQ(recorder.posts()[0].value("scheme"), "restore");
    // The dictionary holds general objects; the cast gives null for an absent entry or another
    // type, which the assertion catches before the value is read.
    auto* flags = dynamic_cast<engine::Integer*>(recorder.posts()[1].dictionary->objectForKey("flags"));
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->getValue(), qxServices::CWebViewService::kClosedByPlayer);
    webView.clear();
}

}  // namespace
