#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}
class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// Pays prizes the player can watch: gift and daily-bonus coins and gift-box rewards are cut
// into parts that the model turns into pending influences one after another, and the awards
// dialog is filled with the stars, rewards and descriptions of the awards. Engine thread only.
class PrizeHelper : public engine::Ref {
public:
    PrizeHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model);
    ~PrizeHelper() override;
    PrizeHelper(const PrizeHelper&) = delete;
    PrizeHelper& operator=(const PrizeHelper&) = delete;

    void createGiftCoins(int coins);
    void createDailyBonusGiftCoins();
    void createNextGiftCoin(float);
    void createPlimboGiftInfluence(const std::string& influencee, int amount);
    static void createNextPlimboGiftInfluence(GameCharacterInterface& model, const std::string& influencee,
                                              int amount);

    // {"name": award, "notifications": the layout's keys for its caption, stars and rewards}.
    engine::Dictionary* buildAwardItem(const std::string& award);
    void handleAwardItemPressed(const std::string& award);
    void handleClaimReward(const std::string& awardStar);

    int getPendingCoins() const { return m_coinsPending; }

private:
    struct AwardStatus {
        std::string name;
        std::string description;
        bool achieved = false;
        int current = 0;
        int target = 0;
        float fraction = 0;
        bool rewarded = false;
        int reward = 0;
    };
    AwardStatus status(const std::string& milestone);

    int m_coinChunk = 0;
    int m_coinsPending = 0;
    NuzzlepodViewControllerInterface& m_viewController;
    GameCharacterInterface& m_model;
};
