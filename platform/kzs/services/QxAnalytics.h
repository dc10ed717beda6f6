#pragma once

#include <string>
#include <vector>

namespace KZS {
namespace qxAnalytics {

// The in-house analytics sink. Nothing leaves the process here: every call is kept, in
// order, so tests and the host can read what the game reported.
class QxAnalytics {
public:
    enum class Call {
        EventWithParams,
        EndTimedEventWithParams,
        EventWithJsonParams,
        EventWithParam,
        EventWith2Params
    };

    struct Record {
        Call call;
        bool timed;
        std::string name;
        std::vector<std::string> keys;
        std::vector<std::string> values;
        std::string json;  // EventWithJsonParams only
    };

    static void logEventWithParams(bool timed, const std::string& name, const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values);
    static void endTimedEventWithParams(const std::string& name, const std::vector<std::string>& keys,
                                        const std::vector<std::string>& values);
    static void logEventWithJsonParams(const std::string& name, const std::string& json);
    static void logEventWithParam(bool timed, const std::string& name, const std::string& key,
                                  const std::string& value);
    static void logEventWith2Params(bool timed, const std::string& name, const std::string& key1,
                                    const std::string& value1, const std::string& key2,
                                    const std::string& value2);

    static const std::vector<Record>& records();
    static void clearRecords();
};

}  // namespace qxAnalytics
}  // namespace KZS
