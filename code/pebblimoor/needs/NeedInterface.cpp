/*
 * Turns a need's value and rate into percentages and into seconds until a level is reached, using
 * only the virtual getters, so plain and compound needs share the same arithmetic.
 */
#include "code/pebblimoor/needs/NeedInterface.h"

#include <climits>

const int NeedInterface::kNever = INT_MAX;

namespace {

// A span an int cannot hold (a configured rate near zero) is as good as never.
int wholeSeconds(float seconds) {
    // As a float, INT_MAX rounds up to 2147483648, so the strict comparison admits only values the
    // cast can hold.
    return seconds < static_cast<float>(NeedInterface::kNever) ? static_cast<int>(seconds)
                                                               : NeedInterface::kNever;
}

}  // namespace

int NeedInterface::getValueInPercents() const {
    int capacity = getCapacity();
    return capacity > 0 ? getValue() * 100 / capacity : 0;
}

float NeedInterface::levelAt(int ratio) const { return ratio / 100.0f * getCapacity(); }

int NeedInterface::calculateOffGameTimeToCriticalValue(float factor) const {
    float rate = getOffGameValueChangePerSec(factor);
    if (rate >= 0.0f) return kNever;
    float critical = levelAt(getCriticalRatio());
    float value = getFloatValue();
    if (value <= critical) return 0;
    // Both operands are negative here: from 80 to 30 at -0.5 per second is -50 / -0.5 = 100
    // seconds.
    return wholeSeconds((critical - value) / rate);
}

int NeedInterface::secondsToMaxValue(float ratePerSecond) const {
    if (ratePerSecond <= 0.0f) return kNever;
    float max = levelAt(getMaxRatio());
    float value = getFloatValue();
    if (value >= max) return 0;
    return wholeSeconds((max - value) / ratePerSecond);
}

// A need already full is due no reminder while away.
int NeedInterface::calculateOffGameTimeToMaxValue() const {
    // Without this check secondsToMaxValue would answer 0, and NeedManager would pick the full
    // need as the earliest.
    if (getFloatValue() >= levelAt(getMaxRatio())) return kNever;
    return secondsToMaxValue(getOffGameValueChangePerSec(1.0f));
}

int NeedInterface::calculateOnGameTimeToMaxValue() const {
    return secondsToMaxValue(getOnGameValueChangePerSec());
}
