#include "kzs/SystemTime.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace KZS {

namespace {
using boost::posix_time::ptime;

ptime& fixedTime() {
    static ptime time;  // not-a-date-time: follow the real clock
    return time;
}
}  // namespace

ptime SystemTime::universalTime() {
    return isSet() ? fixedTime() : boost::posix_time::second_clock::universal_time();
}

ptime SystemTime::localTime() {
    return boost::date_time::c_local_adjustor<ptime>::utc_to_local(universalTime());
}

std::time_t SystemTime::secondsSinceEpoch() {
    static const ptime epoch(boost::gregorian::date(1970, 1, 1));
    return static_cast<std::time_t>((universalTime() - epoch).total_seconds());
}

void SystemTime::set(const ptime& universal) { fixedTime() = universal; }

void SystemTime::advance(const boost::posix_time::time_duration& span) {
    if (isSet()) fixedTime() += span;
}

void SystemTime::useRealTime() { fixedTime() = ptime(); }

bool SystemTime::isSet() { return !fixedTime().is_not_a_date_time(); }

}  // namespace KZS
