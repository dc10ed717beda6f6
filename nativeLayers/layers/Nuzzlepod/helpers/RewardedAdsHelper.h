#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/helpers/RVClientType.h"

namespace KZS {
struct NotificationData;
}
class GameCharacterInterface;
class IRVNodeClient;
class NuzzlepodViewControllerInterface;
class RVClient;

// Coordinates the pet scene's rewarded videos: whether one can be shown, showing it through
// the framework's service, and handing its outcome (and its close, in either order) to the
// one reward client made for it, or to the layout node that asked for it. In tester mode a
// dialog stands in for the video. Engine thread only.
class RewardedAdsHelper {
public:
    RewardedAdsHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model);
    ~RewardedAdsHelper();
    RewardedAdsHelper(const RewardedAdsHelper&) = delete;
    RewardedAdsHelper& operator=(const RewardedAdsHelper&) = delete;

    bool isRewardedAdsReady();
    bool isRVDebugMode();
    bool isRewardedAdsSeen();

    void showRewardedAd(int prize, RVClientType type);
    void showRewardedAd(IRVNodeClient* node);
    void createRVClient(RVClientType type, int prize);
    void closeRVClient();
    void registerRVNode(IRVNodeClient* node);
    void unregisterRVNode(IRVNodeClient* node);
    bool hasRVClient() const { return m_rvClient != nullptr; }

    void logRewardedAdsAppearedAnalytics(const std::string& location, const std::string& rvType);
    void logRewardedAdsClickedAnalytics(const std::string& location);
    void logRewardedAdsGrantedAnalytics(int amount, bool incentivized, const std::string& location,
                                        const std::string& missionName);

    // The framework's outcomes.
    void onRewardedAdIsReady();
    void onRewardedAdIsNotReady();
    void onRewardedAdWillShow();
    void onRewardedAdDidClose();
    void onRewardedAdShouldReward();
    void onRewardedAdShouldNotReward();
    void onDebugAdShouldReward();
    void onDebugAdShouldNotReward();
    void onShowRewardedAd(const KZS::NotificationData& data);
    void onRegisterRVNode(const KZS::NotificationData& data);
    void onUnregisterRVNode(const KZS::NotificationData& data);

private:
    void observe(const std::string& name, void (RewardedAdsHelper::*handler)());
    void observe(const std::string& name, void (RewardedAdsHelper::*handler)(const KZS::NotificationData&));
    IRVNodeClient* activeNodeClient() const;
    void rewardSteps();
    void noRewardSteps();
    void showTesterDialog();
    static void reportError(const char* message);
    static IRVNodeClient* nodeClientOf(const KZS::NotificationData& data);

    NuzzlepodViewControllerInterface& m_viewController;
    GameCharacterInterface& m_model;
    std::unique_ptr<RVClient> m_rvClient;
    bool m_rewardHandled = false;
    bool m_closeArrivedEarly = false;
    bool m_rewardedAdSeen = false;
    std::vector<IRVNodeClient*> m_rvNodeClients;
    IRVNodeClient* m_activeRVNodeClient = nullptr;
};
