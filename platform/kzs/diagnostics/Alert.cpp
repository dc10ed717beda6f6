/*
 * Reports user alerts and failed assertions both to the error log and to the diagnostics record,
 * then returns.
 */
#include "kzs/diagnostics/Alert.h"

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/diagnostics/Log.h"

namespace KZS {

void qx_alert_user(const std::string& title, const std::string& text) {
    DiagnosticsRecord::instance().addAlert(title, text);
    qxLog(kLogError, "QX", "ALERT %s: %s", title.c_str(), text.c_str());
}

void qx_assert(const char* file, int line, const char* expression) {
    // Logged first because recording also runs the assertion hook.
    qxLog(kLogError, "QX", "ASSERT %s:%d: %s", file, line, expression);
    DiagnosticsRecord::instance().addAssertion(file, line, expression);
}

}  // namespace KZS
