/*
 * Collects log lines, alerts and assertions in three lists of one process-wide object, with each
 * append made under a shared mutex. The recording flag is an atomic outside that mutex and is not
 * tested when a line is added, so the caller has to consult it first. Assertions are also passed
 * to an optional hook.
 */
#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace KZS {

DiagnosticsRecord& DiagnosticsRecord::instance() {
    // Created on first use and never deleted, so code that runs during shutdown can still report.
    static DiagnosticsRecord* record = new DiagnosticsRecord();
    return *record;
}

void DiagnosticsRecord::setLogRecording(bool recording) { m_recordingLogs = recording; }

bool DiagnosticsRecord::isRecordingLogs() const { return m_recordingLogs; }

void DiagnosticsRecord::addLog(int level, const std::string& tag, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs.push_back({level, tag, text});
}

void DiagnosticsRecord::addAlert(const std::string& title, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alerts.push_back({title, text});
}

void DiagnosticsRecord::addAssertion(const std::string& file, int line, const std::string& expression) {
    Assertion assertion{file, line, expression};
    AssertionHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_assertions.push_back(assertion);
        hook = m_assertionHook;
    }
    // Called on a copy after the lock is released: the mutex is not recursive, so a hook that
    // calls clear() or hasLogContaining() would otherwise block on it.
    if (hook) hook(assertion);
}

// Hands out the live list without locking, so a later add or clear() changes what the reference
// shows.
const std::vector<DiagnosticsRecord::LogLine>& DiagnosticsRecord::logs() const { return m_logs; }

const std::vector<DiagnosticsRecord::Alert>& DiagnosticsRecord::alerts() const { return m_alerts; }

const std::vector<DiagnosticsRecord::Assertion>& DiagnosticsRecord::assertions() const {
    return m_assertions;
}

bool DiagnosticsRecord::hasLogContaining(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const LogLine& line : m_logs)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Empties the lists only; the hook and the recording flag stay as they were set.
void DiagnosticsRecord::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs.clear();
    m_alerts.clear();
    m_assertions.clear();
}

void DiagnosticsRecord::setAssertionHook(AssertionHook hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertionHook = std::move(hook);
}

}  // namespace KZS
