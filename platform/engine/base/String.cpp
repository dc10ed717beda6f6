/*
 * Boxes text in a Ref object and reads it back as text, a number or a flag.
 */
#include "engine/base/String.h"

#include <cstdlib>

namespace engine {

String* String::create(const std::string& text) { return createAutoreleased<String>(text); }

String::String(std::string text) : m_text(std::move(text)) {}

const char* String::getCString() const { return m_text.c_str(); }

const std::string& String::getString() const { return m_text; }

int String::intValue() const { return std::atoi(m_text.c_str()); }

float String::floatValue() const { return std::strtof(m_text.c_str(), nullptr); }

// Matches whole text exactly: empty, "0" and "false" give false, while "False" and "0.0" give
// true.
bool String::boolValue() const { return !(m_text.empty() || m_text == "0" || m_text == "false"); }

}  // namespace engine
