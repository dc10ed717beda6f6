/*
 * Lets a test script and count the calls that read and write scores, restock times and milestones.
 * Nothing is stored: a value passed to a save method does not come back from the matching load
 * unless the test scripts it. Loads hand their result back through a reference parameter, so an
 * answer usually needs SetArgReferee<1>, joined by DoAll with Return(true) where the method also
 * returns bool.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "kzs/GameDataPersistencyInterface.h"

namespace KZS {

// Score and milestone persistence whose calls the test counts and answers.
class GameDataPersistencyMock : public GameDataPersistencyInterface {
public:
    using ptime = boost::posix_time::ptime;

    GameDataPersistencyMock();
    ~GameDataPersistencyMock() override;

    MOCK_METHOD(void, saveScore, (const std::string& key, int value), (override));
    // With no action set, this returns false and leaves value as the caller had it.
    MOCK_METHOD(bool, loadScore, (const std::string& key, int& value), (override));
    MOCK_METHOD(void, resetScore, (const std::string& key), (override));
    MOCK_METHOD(void, saveScoreSaveTime, (const std::string& key, const ptime& time), (override));
    MOCK_METHOD(bool, loadScoreSaveTime, (const std::string& key, ptime& time), (override));
    MOCK_METHOD(std::string, getScorePersistentKey, (const std::string& key), (override));
    MOCK_METHOD(std::string, getMilestonePersistentKey, (const std::string& key), (override));
    MOCK_METHOD(void, saveRestockTime, (const std::string& key, const ptime& time), (override));
    MOCK_METHOD(bool, loadRestockTime, (const std::string& key, ptime& time), (override));
    MOCK_METHOD(void, deleteRestockTime, (const std::string& key), (override));
    MOCK_METHOD(void, saveMilestoneCompletion, (const std::string& key), (override));
    MOCK_METHOD(void, saveMilestoneRewarded, (const std::string& key), (override));
    MOCK_METHOD(void, saveMilestoneProgress, (const std::string& key, float progress), (override));
    MOCK_METHOD(void, saveMilestoneActivationTime, (const std::string& key, const ptime& time), (override));
    // There is no return value to signal a missing entry, so without a scripted action the caller
    // keeps whatever completed held before the call.
    MOCK_METHOD(void, loadMilestoneCompletion, (const std::string& key, bool& completed), (override));
    MOCK_METHOD(void, loadMilestoneRewardStatus, (const std::string& key, bool& rewarded), (override));
    MOCK_METHOD(void, loadMilestoneActivationTime, (const std::string& key, ptime& time), (override));
    MOCK_METHOD(void, resetMilestone, (const std::string& key), (override));
};

}  // namespace KZS
