/*
 * Declares a persistence object that can be handed to code which requires one, when the test has
 * no interest in what is saved. Unlike GameDataPersistencyMock it needs no gMock, sets no
 * expectations and prints no warnings about unexpected calls. It has no data members, so a single
 * instance can serve several objects without one affecting another.
 */
#pragma once

#include <string>

#include "kzs/GameDataPersistencyInterface.h"

namespace KZS {

// Persistence that keeps nothing: saves are dropped, loads find nothing.
class GameDataPersistencyStub : public GameDataPersistencyInterface {
public:
    using ptime = boost::posix_time::ptime;

    void saveScore(const std::string& key, int value) override;
    // The bool result is the signal to check: false means value was not filled in. The score save
    // time and restock time loads follow the same rule.
    bool loadScore(const std::string& key, int& value) override;
    void resetScore(const std::string& key) override;
    void saveScoreSaveTime(const std::string& key, const ptime& time) override;
    bool loadScoreSaveTime(const std::string& key, ptime& time) override;
    std::string getScorePersistentKey(const std::string& key) override;
    std::string getMilestonePersistentKey(const std::string& key) override;
    void saveRestockTime(const std::string& key, const ptime& time) override;
    bool loadRestockTime(const std::string& key, ptime& time) override;
    void deleteRestockTime(const std::string& key) override;
    void saveMilestoneCompletion(const std::string& key) override;
    void saveMilestoneRewarded(const std::string& key) override;
    void saveMilestoneProgress(const std::string& key, float progress) override;
    void saveMilestoneActivationTime(const std::string& key, const ptime& time) override;
    void loadMilestoneCompletion(const std::string& key, bool& completed) override;
    void loadMilestoneRewardStatus(const std::string& key, bool& rewarded) override;
    void loadMilestoneActivationTime(const std::string& key, ptime& time) override;
    void resetMilestone(const std::string& key) override;
};

}  // namespace KZS
