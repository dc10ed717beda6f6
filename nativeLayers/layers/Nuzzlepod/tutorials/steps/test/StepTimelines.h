#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace ondisteptest {

// The timelines the tutorial was asked to run, read from its trace ("ANIMATION name"), so a
// step is seen through the tutorial it works for. Records from construction, or clear().
class StepTimelines {
public:
    StepTimelines() {
        clear();
        record().setLogRecording(true);
    }
    ~StepTimelines() { record().setLogRecording(false); }
    StepTimelines(const StepTimelines&) = delete;
    StepTimelines& operator=(const StepTimelines&) = delete;

    void clear() { m_seen = record().logs().size(); }

    std::vector<std::string> names() const {
        static const std::string prefix = "ANIMATION ";
        std::vector<std::string> result;
        const auto& logs = record().logs();
        for (std::size_t index = m_seen; index < logs.size(); ++index) {
            const std::string& text = logs[index].text;
            if (text.compare(0, prefix.size(), prefix) != 0) continue;
            const std::size_t end = text.find_first_of(" \n", prefix.size());
            result.push_back(
                text.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size()));
        }
        return result;
    }

    int count(const std::string& name) const {
        int result = 0;
        for (const std::string& ran : names()) result += ran == name;
        return result;
    }

private:
    static KZS::DiagnosticsRecord& record() { return KZS::DiagnosticsRecord::instance(); }

    std::size_t m_seen = 0;
};

}  // namespace ondisteptest
