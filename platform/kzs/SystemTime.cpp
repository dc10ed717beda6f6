/*
 * Serves the current time from one static value: while that is not-a-date-time the device clock is
 * read, otherwise the fixed value is given until it is set, advanced or released. Local time and
 * epoch seconds are derived from universal time, so they follow a fixed clock too.
 */
#include "kzs/SystemTime.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <climits>
#include <string>

#include "kzs/diagnostics/Log.h"

namespace KZS {

namespace {
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

ptime& fixedTime() {
    static ptime time;  // not-a-date-time: follow the real clock
    return time;
}

std::string shown(const ptime& time) { return boost::posix_time::to_simple_string(time); }

ptime heldAt(const ptime& end, const std::string& reason) {
    qxLog(kLogError, "KZS", "The clock %s, outside the dates the game keeps; held at %s", reason.c_str(),
          shown(end).c_str());
    return end;
}

// The clock moved past an end: said when it gets there, not on every frame it stays.
ptime holdAt(const ptime& end, const time_duration& span) {
    if (fixedTime() == end) return end;
    return heldAt(end, "was moved by " + boost::posix_time::to_simple_string(span));
}

ptime heldWithin(const ptime& time, const char* what) {
    if (SystemTime::isUsable(time)) return time;
    // Negative infinity and dates before 1970 go to the earliest end; other unusable times,
    // positive infinity included, go to the latest.
    const bool early = time.is_neg_infinity() || (!time.is_special() && time < SystemTime::earliest());
    return heldAt(early ? SystemTime::earliest() : SystemTime::latest(), what + (" " + shown(time)));
}
}  // namespace

ptime SystemTime::universalTime() {
    if (isSet()) return fixedTime();
    const ptime real = boost::posix_time::second_clock::universal_time();
    if (isUsable(real)) return real;
    static bool told = false;  // a device clock that far off would be told every frame
    // Picks the same end as heldWithin() but without its log line; the flag is not cleared again,
    // so the process reports a far-off device clock once.
    if (told) return real < earliest() ? earliest() : latest();
    told = true;
    return heldWithin(real, "reads");
}

ptime SystemTime::localTime() {
    return boost::date_time::c_local_adjustor<ptime>::utc_to_local(universalTime());
}

std::time_t SystemTime::secondsSinceEpoch() {
    // The earliest time is the start of 1970, so this difference is the epoch count and cannot be
    // negative.
    return static_cast<std::time_t>((universalTime() - earliest()).total_seconds());
}

void SystemTime::set(const ptime& universal) {
    // Not-a-date-time is stored as it is, which puts the clock back on real time just as
    // useRealTime() does.
    fixedTime() = universal.is_not_a_date_time() ? universal : heldWithin(universal, "was set to");
}

void SystemTime::advance(const time_duration& span) {
    // While the real clock is followed there is no fixed time to move, so the call does nothing.
    if (!isSet() || span.is_not_a_date_time()) return;
    // A reference, so the assignments below move the shared clock itself. With the clock at 31
    // December 8999 and a span of two days, only one day is left before the latest time, so it
    // lands on 1 January 9000 instead of adding.
    ptime& now = fixedTime();
    // Compared before added, so that no sum leaves what the date library holds.
    if (span.is_pos_infinity() || (!span.is_special() && span > latest() - now))
        now = holdAt(latest(), span);
    else if (span.is_neg_infinity() || (!span.is_special() && span < earliest() - now))
        now = holdAt(earliest(), span);
    else
        now += span;
}

void SystemTime::useRealTime() { fixedTime() = ptime(); }

bool SystemTime::isSet() { return !fixedTime().is_not_a_date_time(); }

ptime SystemTime::earliest() {
    static const ptime epoch(boost::gregorian::date(1970, 1, 1));
    return epoch;
}

ptime SystemTime::latest() {
    static const ptime end(boost::gregorian::date(9000, 1, 1));
    return end;
}

bool SystemTime::isUsable(const ptime& time) {
    // Both ends count as usable, so a time held at an end passes this test again.
    return !time.is_special() && time >= earliest() && time <= latest();
}

int SystemTime::seconds(const time_duration& span) {
    if (span.is_not_a_date_time()) return 0;
    if (span.is_special()) return span.is_negative() ? INT_MIN : INT_MAX;
    const long long whole = span.total_seconds();
    // Compared as a long long before the cast: 3,000,000,000 seconds gives INT_MAX instead of
    // wrapping.
    return whole > INT_MAX ? INT_MAX : whole < INT_MIN ? INT_MIN : static_cast<int>(whole);
}

}  // namespace KZS
