/*
 * Stands in for the game character in tests of the classes that take GameCharacterCallbacks. A
 * test builds the mock, passes it to the object under test and scripts answers with EXPECT_CALL
 * before the code that triggers them runs. A call with no expectation on its method gets gMock's
 * default answer, which is zero, false or an empty string, along with a warning. Counts are
 * checked when the mock is destroyed, so it must outlive the object that calls it.
 */
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>
#include <utility>

#include "code/pebblimoor/GameCharacterCallbacks.h"

// The character as the managers see it, answering as the test sets.
class GameCharacterMock : public GameCharacterCallbacks {
public:
    using Influencees = std::list<std::pair<std::string, int>>;

    GameCharacterMock();
    ~GameCharacterMock();

    MOCK_METHOD(int, getNeedValueInPercents, (const std::string& needId), (const, override));
    MOCK_METHOD(int, getNeedCapacity, (const std::string& needId), (const, override));
    MOCK_METHOD(int, getToolInfluenceOnNeed,
                (const std::string& toolId, const std::string& needId, int multiplier), (const, override));
    MOCK_METHOD(int, getToyInfluenceOnNeed,
                (const std::string& toyId, const std::string& needId, const std::string& interaction,
                 int count),
                (const, override));
    MOCK_METHOD(bool, applyInfluence, (const std::string& influenceeId, int value), (override));
    // The Influencees alias is needed here: the bare comma in std::pair<std::string, int> would
    // split the macro's parameter list and fail to compile.
    MOCK_METHOD(void, createInfluence, (const Influencees& influencees), (override));
    MOCK_METHOD(float, getInfluenceReductionRate, (int repeats), (const, override));
    MOCK_METHOD(int, getCurrentLevel, (), (const, override));
    MOCK_METHOD(void, onLevelCompletion, (), (override));
    MOCK_METHOD(bool, isInSleepingMode, (), (const, override));
    MOCK_METHOD(int, getGiftMinPrize, (), (const, override));
    MOCK_METHOD(int, getGiftMaxPrize, (), (const, override));
    MOCK_METHOD(int, getGiftPeriod, (), (const, override));
    // Both strings are taken by value, and the mock has to repeat that exactly or override fails
    // to compile.
    MOCK_METHOD(int, getNumberOfToolsForPurchase, (std::string category, std::string location),
                (const, override));
    // A plain pointer given as the expected payload is compared by address, so two dictionaries
    // with equal content don't match.
    MOCK_METHOD(void, postNotification, (const std::string& name, engine::Dictionary* payload),
                (const, override));
    MOCK_METHOD(bool, scheduleNotification, (const std::string& id, int seconds), (const, override));
    MOCK_METHOD(void, unscheduleNotification, (const std::string& id), (const, override));
    MOCK_METHOD(std::string, getData, (const std::string& key), (const, override));
    // Answers false until told otherwise, so a test that needs a successful save must add
    // Return(true).
    MOCK_METHOD(bool, saveData, (const std::string& key, const std::string& value, bool flag),
                (const, override));
    MOCK_METHOD(void, removeData, (const std::string& key, bool flag), (const, override));
    MOCK_METHOD(int, getToolPlotTime, (const std::string& toolId), (const, override));
    MOCK_METHOD(int, getToolPlotDecayTime, (const std::string& toolId), (const, override));
    MOCK_METHOD(int, getToolPlotStagesNumber, (const std::string& toolId), (const, override));
    MOCK_METHOD(void, setSchedulersPlotTimes, (), (const, override));
    MOCK_METHOD(int, getNeedValue, (const std::string& needId), (const, override));
    MOCK_METHOD(bool, refillNeed, (const std::string& needId, ConsumeMode mode, bool noExperience),
                (override));
};
