/*
 * Gives the state machine tests an ordered text log for mocked controllers, with preset answers to
 * their questions, and a helper that drains the alerts of the shared diagnostics record.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace machinetest {

// What a mocked controller was told, in order ("state 1", "enteringTarget"...), and the
// answers its questions give.
struct MachineLog {
    std::vector<std::string> entries;
    std::map<std::string, bool> answers;
    std::map<std::string, int> counts;

    void add(const std::string& entry) { entries.push_back(entry); }
    void state(int number) { add("state " + std::to_string(number)); }
    bool ask(const std::string& question) {
        add(question);
        // A question without a preset answer gets false, because operator[] inserts a default
        // value; count() yields 0 the same way.
        return answers[question];
    }
    int count(const std::string& question) {
        add(question);
        return counts[question];
    }
    std::vector<std::string> take() {
        std::vector<std::string> result;
        // The swap leaves entries empty, so the next take() returns only what came later.
        result.swap(entries);
        return result;
    }
};

inline std::vector<KZS::DiagnosticsRecord::Alert> takeAlerts() {
    // The alerts are copied before clear() empties the record.
    auto alerts = KZS::DiagnosticsRecord::instance().alerts();
    KZS::DiagnosticsRecord::instance().clear();
    return alerts;
}

}  // namespace machinetest
