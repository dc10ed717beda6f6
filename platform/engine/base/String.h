#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

// Boxed text for engine containers and notification payloads.
class String : public Ref {
public:
    static String* create(const std::string& text);
    explicit String(std::string text);

    const char* getCString() const;
    const std::string& getString() const;
    int intValue() const;
    float floatValue() const;
    bool boolValue() const;

private:
    std::string m_text;
};

}  // namespace engine
