/*
 * Replaces a score in tests of code that reads or changes one. The methods share no state:
 * setValue and increaseValue don't affect what getValue returns, so a test must script the value
 * after a change itself.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "kzs/ScoreInterface.h"

// A score whose every answer the test sets.
class ScoreMock : public KZS::ScoreInterface {
public:
    ScoreMock();
    ~ScoreMock() override;

    MOCK_METHOD(std::string, getID, (), (const, override));
    MOCK_METHOD(void, setValue, (int value), (override));
    MOCK_METHOD(void, increaseValue, (int amount), (override));
    MOCK_METHOD(int, getValue, (), (const, override));
    MOCK_METHOD(int, getInitialValue, (), (const, override));
    // A full answer needs both parts, SetArgReferee<0> for the time and Return(true) for the
    // result.
    MOCK_METHOD(bool, getSaveTime, (boost::posix_time::ptime & time), (const, override));
    MOCK_METHOD(float, getPercentValue, (), (const, override));
    MOCK_METHOD(void, reset, (), (override));
    MOCK_METHOD(int, getMaxValue, (), (const, override));
    MOCK_METHOD(void, setMaxValue, (int value), (override));
    MOCK_METHOD(int, getMinValue, (), (const, override));
    MOCK_METHOD(void, setMinValue, (int value), (override));
};
