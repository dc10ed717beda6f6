/*
 * Gathers the CPU time per iteration of each repetition while the console output goes on as usual,
 * then judges the medians against fixed limits. ReportRuns fills a map keyed by benchmark function
 * name, and printTargets reads it, so printTargets belongs after the benchmarks have run.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps the CPU time per iteration of every run, to state the median of each benchmark's
// repetitions against its target.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    struct Target {
        const char* benchmark;
        const char* what;
        double limitSeconds;
    };

    template <std::size_t count>
    explicit TargetReporter(const Target (&targets)[count])
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
          m_targets(targets, targets + count) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median, deviation) would otherwise enter the samples as if
            // they were repetitions.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The time is in the run's own unit, so the multiplier, units per second, turns it
            // into seconds: 2.5 ms / 1000 = 0.0025.
            m_seconds[run.run_name.function_name].push_back(run.GetAdjustedCPUTime() /
                                                            benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // False when a measured target is missed.
    bool printTargets() const {
        bool allMet = true;
        for (const Target& target : m_targets) {
            auto found = m_seconds.find(target.benchmark);
            // A benchmark that did not run has no samples and counts neither as met nor as missed.
            if (found == m_seconds.end()) continue;
            const double measured = median(found->second);
            const bool met = measured < target.limitSeconds;
            allMet = allMet && met;
            std::printf("%s: %s, target under %s: %s\n", target.what, shown(measured).c_str(),
                        shown(target.limitSeconds).c_str(), met ? "met" : "MISSED");
        }
        return allMet;
    }

private:
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        // An even count takes the upper middle value: of 4 samples, index 2, the third smallest.
        return values[values.size() / 2];
    }

    static std::string shown(double seconds) {
        char text[32];
        if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        else
            std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
        return text;
    }

    std::vector<Target> m_targets;
    std::map<std::string, std::vector<double>> m_seconds;
};
