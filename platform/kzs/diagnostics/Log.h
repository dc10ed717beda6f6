#pragma once

// The levels the game logs at; the numbers are what the log lines and records carry.
enum QXLogLevel : int { kLogTrace = 3, kLogWarning = 5, kLogError = 6 };

// Framework trace log: one line to standard error, "[level] tag: text". While log recording
// is on (in tests), lines are also kept in KZS::DiagnosticsRecord so tests can read them.
void qxLog(int level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The "logEnable" switch; when off nothing is written to standard error (lines are still recorded).
void qxLogSetEnabled(bool enabled);
bool qxLogIsEnabled();
