#pragma once

#include <functional>
#include <string>

#include "kzs/ScoreInterface.h"

namespace KZS {

class Clock;
class GameDataPersistencyInterface;

// A score kept in a persistency: its value lives in memory and is written through on every
// change, together with the clock's local time as the save time. The save time is always
// read back from the persistency, never kept here.
class Score : public ScoreInterface {
public:
    struct Definition {
        int initialValue = 0;
        int maxValue = 0;
        int minValue = 0;
        bool keepOnReset = false;  // resetting all scores passes over this one
    };
    using ChangeListener = std::function<void(const Score&)>;

    Score(std::string id, const Definition& definition, GameDataPersistencyInterface& persistency,
          const Clock& clock, ChangeListener onChange);

    // Takes the stored value, or starts at the initial value and stores it when there is none.
    void load();
    void redefine(const Definition& definition);
    bool keepsOnReset() const;

    std::string getID() const override;
    void setValue(int value) override;
    void increaseValue(int amount) override;
    int getValue() const override;
    int getInitialValue() const override;
    bool getSaveTime(boost::posix_time::ptime& time) const override;
    // Where the value lies between the minimum (0) and the maximum (100); 0 when they meet.
    float getPercentValue() const override;
    void reset() override;
    int getMaxValue() const override;
    // Changing a bound moves the value inside it in memory only; nothing is stored.
    void setMaxValue(int value) override;
    int getMinValue() const override;
    void setMinValue(int value) override;

private:
    // With crossed bounds the minimum wins.
    int clamped(long long value) const;
    void store(int value);

    std::string m_id;
    Definition m_definition;
    GameDataPersistencyInterface& m_persistency;
    const Clock& m_clock;
    ChangeListener m_onChange;
    int m_value;
};

}  // namespace KZS
