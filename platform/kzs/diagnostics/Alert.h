#pragma once

#include <string>

namespace KZS {

// The user alert: on the device a dialog; here a logged, recorded line. Never blocks.
void qx_alert_user(const std::string& title, const std::string& text);

// A failed framework assertion: logged and recorded, never aborts; the caller goes on.
void qx_assert(const char* file, int line, const char* expression);

}  // namespace KZS

// Raises KZS::qx_assert with this file, line and expression text when the condition is false.
#define QX_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : KZS::qx_assert(__FILE__, __LINE__, #condition))
