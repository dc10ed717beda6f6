/*
 * Stores a value as text and converts it anew on each request, using the C library's strto
 * functions for numbers. The kind is carried along but affects no conversion.
 */
#include "qxzorb/QXString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace qxzorb {

QXString* QXString::create(const std::string& text) {
    auto* string = new QXString(text);
    string->autorelease();
    return string;
}

QXString::QXString(std::string text, Kind kind) : m_kind(kind), m_text(std::move(text)) {}

QXString::Kind QXString::kind() const { return m_kind; }

const char* QXString::getCString() const { return m_text.c_str(); }

const std::string& QXString::getString() const { return m_text; }

std::size_t QXString::length() const { return m_text.size(); }

// strtol itself saturates at long's ends.
int QXString::intValue() const {
    const long value = std::strtol(m_text.c_str(), nullptr, 10);
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::optional<int> QXString::checkedIntValue() const {
    // strtol leaves errno alone on success, so an old ERANGE would reject a good number. The
    // comparison with int's ends is still needed: 3000000000 fits a 64-bit long without an error.
    errno = 0;
    const long value = std::strtol(m_text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

float QXString::floatValue() const { return std::strtof(m_text.c_str(), nullptr); }

double QXString::doubleValue() const { return std::strtod(m_text.c_str(), nullptr); }

bool QXString::boolValue() const {
    // Any other text counts as true, even "False" or "0.0", because the comparison is exact.
    return !(m_text.empty() || m_text == "0" || m_text == "false" || m_text == "NO" || m_text == "no");
}

}  // namespace qxzorb
