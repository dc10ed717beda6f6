#pragma once

#include <string>
#include <vector>

// Text helpers of the screens: award descriptions, file and timeline names.
namespace HelperUtils {

// The text in lines of at most width characters (a word longer than that keeps a line of its
// own), joined by "\n", each wrapped line indented by four fifths of its free width; a text
// with '|' breaks there instead, without indent. A text that fits one line comes back as it is.
std::string wordWrap(const std::string& text, int width);
// The pieces between delimiters, read line by line: two adjacent delimiters give an empty
// piece, a delimiter at the very end none.
std::vector<std::string> split(const std::string& text, char delimiter);
// Whether text ends with suffix (an empty suffix always).
bool endsWith(const std::string& text, const std::string& suffix);

}  // namespace HelperUtils
