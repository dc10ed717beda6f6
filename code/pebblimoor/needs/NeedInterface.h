#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// One of the pet's needs: a value between 0 and a capacity that drifts with time and takes
// influences. Values are never cached: every read recomputes the drift from the clock.
class NeedInterface {
public:
    // What the time computations answer for a level a need never reaches.
    static const int kNever;

    virtual ~NeedInterface() = default;

    virtual void init() = 0;
    virtual bool build(qxzorb::QXDictionary* needDict) = 0;
    virtual std::string getId() const = 0;
    virtual int getValue() const = 0;
    virtual float getFloatValue() const = 0;
    // value x 100 / capacity in integer division; 0 for a need without capacity.
    virtual int getValueInPercents() const;
    virtual bool getSavedTime(boost::posix_time::ptime& time) const = 0;
    virtual void updateCapacity(int level) = 0;
    virtual int getCapacity() const = 0;
    virtual bool refillNeed() = 0;
    // Each answers the part of the influence that was applied.
    virtual int applyInfluence(int value) = 0;
    virtual int applyInfluence(const std::string& needId, int value) = 0;
    virtual int createToolInfluence(const std::string& toolId, int multiplier) = 0;
    virtual int applyToolInfluence(const std::string& toolId, int multiplier) = 0;
    virtual int applyToyInfluence(const std::string& toyId, const std::string& kind, int count) = 0;
    // Applies the drop of the time away since `from`, at the off-game rate times the factor.
    virtual void setDroppedValue(const boost::posix_time::ptime& from, float factor) = 0;
    virtual float getOnGameValueChangePerSec() const = 0;
    virtual float getOffGameValueChangePerSec(float factor) const = 0;
    virtual int getCriticalRatio() const = 0;
    virtual int getMaxRatio() const = 0;
    virtual int getRequiredLevel() const = 0;
    virtual bool isExcludedFromRefuseToPlay() const = 0;

    // Whole seconds away until the need falls to its critical ratio.
    int calculateOffGameTimeToCriticalValue(float factor) const;
    // Whole seconds away, or in game, until the need rises to its max ratio.
    int calculateOffGameTimeToMaxValue() const;
    int calculateOnGameTimeToMaxValue() const;

private:
    float levelAt(int ratio) const;
    int secondsToMaxValue(float ratePerSecond) const;
};
