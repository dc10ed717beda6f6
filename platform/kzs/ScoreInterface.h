#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

namespace KZS {

// One named persistent integer counter with bounds and the time of its last change.
class ScoreInterface {
public:
    virtual ~ScoreInterface() {}
    virtual std::string getID() const = 0;
    virtual void setValue(int value) = 0;
    virtual void increaseValue(int amount) = 0;  // a negative amount lowers the value
    virtual int getValue() const = 0;
    virtual int getInitialValue() const = 0;
    // Writes the time of the last change and answers true; false while there is none.
    virtual bool getSaveTime(boost::posix_time::ptime& time) const = 0;
    virtual float getPercentValue() const = 0;
    virtual void reset() = 0;
    virtual int getMaxValue() const = 0;
    virtual void setMaxValue(int value) = 0;
    virtual int getMinValue() const = 0;
    virtual void setMinValue(int value) = 0;
};

}  // namespace KZS
