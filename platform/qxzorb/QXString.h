#pragma once

#include <string>

#include "qxzorb/QXObject.h"

namespace qxzorb {

// Text value. Property-list scalars of every kind (integer, real, Boolean) are kept as
// their text and converted on demand.
class QXString : public QXObject {
public:
    static QXString* create(const std::string& text);
    explicit QXString(std::string text);

    const char* getCString() const;
    const std::string& getString() const;
    std::size_t length() const;
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

private:
    std::string m_text;
};

}  // namespace qxzorb
