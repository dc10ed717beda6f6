/*
 * Each public call is turned into one Record, traced to the log and appended to a process-wide
 * list. The variants differ only in how they fill keys, values and JSON before they meet in
 * keep(). Timed events are not paired or measured here: a start and its end are two separate
 * records. The list has no lock.
 */
#include "kzs/services/QxAnalytics.h"

#include "kzs/diagnostics/Log.h"

namespace KZS {
namespace qxAnalytics {

namespace {
std::vector<QxAnalytics::Record>& kept() {
    static std::vector<QxAnalytics::Record> records;
    return records;
}

// The SDK traces each event it sends: "QxAnalytics Name: key=value, key=value" or its JSON.
void trace(const std::string& name, const std::vector<std::string>& keys,
           const std::vector<std::string>& values, const std::string& json) {
    std::string parameters = json;
    // Stops at the shorter list, so three keys with two values trace two pairs, though the record
    // still holds all three keys. Keys "level" and "score" with values "3" and "50" give "level=3,
    // score=50".
    for (std::size_t index = 0; index < keys.size() && index < values.size(); ++index)
        parameters += (index ? ", " : "") + keys[index] + "=" + values[index];
    qxLog(kLogTrace, "KZS", "QxAnalytics %s: %s", name.c_str(), parameters.c_str());
}

void keep(QxAnalytics::Call call, bool timed, const std::string& name, std::vector<std::string> keys,
          std::vector<std::string> values, const std::string& json = std::string()) {
    // Must come before the record is built, because the next line moves keys and values away.
    trace(name, keys, values, json);
    kept().push_back(QxAnalytics::Record{call, timed, name, std::move(keys), std::move(values), json});
}
}  // namespace

void QxAnalytics::logEventWithParams(bool timed, const std::string& name,
                                     const std::vector<std::string>& keys,
                                     const std::vector<std::string>& values) {
    keep(Call::EventWithParams, timed, name, keys, values);
}

void QxAnalytics::endTimedEventWithParams(const std::string& name, const std::vector<std::string>& keys,
                                          const std::vector<std::string>& values) {
    keep(Call::EndTimedEventWithParams, false, name, keys, values);
}

void QxAnalytics::logEventWithJsonParams(const std::string& name, const std::string& json) {
    // With no keys the trace loop doesn't run, and the JSON text stands alone after the name.
    keep(Call::EventWithJsonParams, false, name, {}, {}, json);
}

void QxAnalytics::logEventWithParam(bool timed, const std::string& name, const std::string& key,
                                    const std::string& value) {
    keep(Call::EventWithParam, timed, name, {key}, {value});
}

void QxAnalytics::logEventWith2Params(bool timed, const std::string& name, const std::string& key1,
                                      const std::string& value1, const std::string& key2,
                                      const std::string& value2) {
    keep(Call::EventWith2Params, timed, name, {key1, key2}, {value1, value2});
}

// The reference is to the live list: later calls add to it, and clearRecords() empties it for
// whoever holds it.
const std::vector<QxAnalytics::Record>& QxAnalytics::records() { return kept(); }
void QxAnalytics::clearRecords() { kept().clear(); }

}  // namespace qxAnalytics
}  // namespace KZS
