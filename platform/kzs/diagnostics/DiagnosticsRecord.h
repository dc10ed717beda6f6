#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace KZS {

// What the framework's log, user alert and assertion were asked to report, kept in order
// so tests can read it. Nothing here ever blocks or aborts. Adding is safe from any thread
// (Java callbacks trace on their own threads); reading is for a test once the threads are done.
class DiagnosticsRecord {
public:
    struct LogLine {
        int level;
        std::string tag;
        std::string text;
    };
    struct Alert {
        std::string title;
        std::string text;
    };
    struct Assertion {
        std::string file;
        int line;
        std::string expression;
    };
    using AssertionHook = std::function<void(const Assertion&)>;

    static DiagnosticsRecord& instance();

    // Log lines are kept only while recording is on (tests turn it on); alerts and
    // assertions are always kept.
    void setLogRecording(bool recording);
    bool isRecordingLogs() const;

    void addLog(int level, const std::string& tag, const std::string& text);
    void addAlert(const std::string& title, const std::string& text);
    void addAssertion(const std::string& file, int line, const std::string& expression);

    const std::vector<LogLine>& logs() const;
    const std::vector<Alert>& alerts() const;
    const std::vector<Assertion>& assertions() const;
    bool hasLogContaining(const std::string& fragment) const;
    void clear();

    // Called on every assertion, e.g. by a test fixture that fails unexpected ones.
    void setAssertionHook(AssertionHook hook);

private:
    DiagnosticsRecord() = default;

    std::vector<LogLine> m_logs;
    std::vector<Alert> m_alerts;
    std::vector<Assertion> m_assertions;
    AssertionHook m_assertionHook;
    std::atomic<bool> m_recordingLogs{false};
    mutable std::mutex m_mutex;
};

}  // namespace KZS
