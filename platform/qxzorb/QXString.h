#pragma once

#include <optional>
#include <string>

#include "qxzorb/QXObject.h"

namespace qxzorb {

// Text value. Property-list scalars of every kind (integer, real, Boolean, date, data) are
// kept as their text, converted on demand, and remember the element they were read from so
// that they are written back as that element.
class QXString : public QXObject {
public:
    enum class Kind : unsigned char { String, Integer, Real, Boolean, Date, Data };

    static QXString* create(const std::string& text);
    explicit QXString(std::string text, Kind kind = Kind::String);

    Kind kind() const;

    const char* getCString() const;
    const std::string& getString() const;
    std::size_t length() const;
    // The leading decimal integer under strtol's rules ("11.0" reads as 11, text without
    // digits as 0); beyond int's range, the nearest end of it.
    int intValue() const;
    // The same, or nothing when the number lies beyond int's range.
    std::optional<int> checkedIntValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

private:
    Kind m_kind;  // first, so that it fills the base's padding
    std::string m_text;
};

}  // namespace qxzorb
