#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Node;
class Ref;
}  // namespace engine

class KZCCBAnimationManager;
class KZLayer;
class KZSubLayer;

// How feature helpers, layout nodes, tools and tutorials call back the screen that owns
// them without knowing its class. Every screen answers it (it is the second base of
// NuzzlepodBaseViewController); the bodies here are the neutral answers of a screen that is
// not a pet scene: nothing done, false, zero, null or empty. Two questions answer true, so
// that no screen but a pet scene ever shows a baby-wants bubble.
//
// Operations whose neutral body belongs to NuzzlepodBaseViewController are pure here.
// Nothing is ever deleted through this interface.
class NuzzlepodViewControllerInterface {
public:
    using PlotNodes = std::map<std::string, engine::Node*>;
    using ToolCounts = std::map<std::string, int>;

    virtual bool isDialogLoaded(const std::string&) { return false; }
    virtual KZLayer* loadDialogLayer(const std::string& file, const std::string& name) = 0;
    virtual void setClosingDialog(KZSubLayer* dialog) = 0;
    virtual void increaseCurrency(int amount, const std::string& currency) = 0;
    virtual void goToPlayGround() = 0;
    virtual void plimboGiftGivenBySpecialOffer(std::string boxId, int count) = 0;
    virtual int getScoreValue(const std::string& name) = 0;
    virtual void setScoreValue(const std::string& name, int value) = 0;
    virtual void activateTouchBlocker() = 0;
    virtual void deactivateTouchBlocker() = 0;
    virtual KZLayer* getView() = 0;
    virtual void onRewardedAdTouchBlocker() {}
    virtual void moreAppsLoaded() {}
    virtual void onNewDailyMissions() {}
    virtual KZCCBAnimationManager* getAnimationManagerFromKey(const std::string& key) = 0;
    virtual std::vector<std::string> getAnimationManagerKeys() = 0;
    virtual bool isLevelUpDialogPostponed() { return false; }
    virtual void postNotification(const std::string& name, engine::Dictionary* dictionary) = 0;
    virtual float getIdleTime() = 0;
    virtual bool isCurrencyAvailable() = 0;
    virtual void updateCurrency(const std::string& currency) = 0;
    virtual std::string getCurrentLocation() = 0;
    virtual void runAnimation(const std::string& name, engine::Node* node, bool tween) = 0;
    virtual void pauseAllViewVisualEffects() = 0;
    virtual void pauseAllVisualEffectsIncludingChildren(engine::Node* node) = 0;
    virtual void resumeAllViewVisualEffects() = 0;
    virtual void resumeAllVisualEffectsIncludingChildren(engine::Node* node) = 0;
    virtual engine::Node* getLayerForAnimation(const std::string& name) = 0;
    virtual void stopRunningAnimation(std::string name) = 0;
    virtual bool isAnimationRunning(std::string name) = 0;
    virtual void pauseCocos() = 0;
    virtual void resumeCocos() = 0;
    virtual void updateRewardedAdsLabel() = 0;
    virtual void updateRewardedAdsButton(bool show) = 0;
    virtual void showBabyWants(const std::string& need, bool show) = 0;
    virtual std::string selectNeedForWants() { return {}; }
    virtual bool shouldPreventBabyWants(bool) { return true; }
    virtual float getBabyWantsPeriod(const std::string& state) = 0;
    virtual bool shouldCloseBabyWants() { return true; }
    virtual bool getBabyWantsAnimationDisabled() { return false; }
    virtual void takePhoto() = 0;
    virtual void takePhotoDidFinish() = 0;
    virtual void launchLevelUpDialog(engine::Array* rewards) = 0;
    virtual void onToolRVResult(bool) {}
    virtual void onMissionRVResult(bool) {}
    virtual void onPlayOnResult(bool) {}
    virtual void grantRVPrize(int, bool, bool) {}
    virtual void showMarketingPopup(int, int) {}
    virtual PlotNodes loadPlots() { return {}; }
    virtual void setAnimatedPlotState(engine::Ref*, const std::string&, const std::string&, bool) {}
    virtual void autoAnimatePlot(const std::string&) {}
    virtual bool isPlotDraggable(engine::Ref*) { return false; }
    virtual bool isDecayDraggable(engine::Ref*) { return false; }
    virtual engine::Node* getToolsById(const std::string&) { return nullptr; }
    virtual void setBoostDialog(engine::Ref*) {}
    virtual void setBoostProgressBar(float, bool) {}
    virtual bool checkIfBoostDialog() { return false; }
    virtual void createGiftCoins(int) {}
    virtual void createTools(ToolCounts) {}
    virtual bool isRewardedAdReady() { return false; }
    virtual void runGardenTutorialAnimation(const std::string&) {}
    virtual bool isGardenTooltipState() { return false; }
    virtual void launchInAppDialog(engine::Node*, const std::string&) {}
    virtual void onCloseInAppDialog(engine::Node*) {}
    virtual void gotoToLocation(const std::string&) {}
    virtual void playMissionRewardedAd() {}
    virtual void grantGift(engine::Node*) {}
    virtual void animateMissions(const std::string&) {}
    virtual engine::Node* getMissionNodeByProperty(const std::string&) { return nullptr; }
    virtual std::vector<engine::Node*> getItemNodesById(const std::string& id, std::string prefix) = 0;
    virtual engine::Node* getItemNodeById(const std::string&, std::string) { return nullptr; }
    virtual bool isInDebugMode() = 0;
    virtual void logBonusCollectedAnalytics(int, const std::string&, bool, bool, const std::string&) {}
    virtual void scheduleSpecialOfferTick() {}
    virtual void unscheduleSpecialOfferTick() {}
    virtual void onSpecialOfferPurchased(const std::string& offer) = 0;
    // Whether onSpecialOfferPurchased grants the offer's bundle; a screen that does not
    // leaves a sold offer waiting for one that does.
    virtual bool canGrantSpecialOffers() { return false; }
    virtual std::string getPurchasedSpecialOffer(const std::string& trigger) = 0;

protected:
    ~NuzzlepodViewControllerInterface() = default;
};
