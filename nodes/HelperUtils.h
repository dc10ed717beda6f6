#pragma once

#include <string>
#include <vector>

// Number and list texts shown to the player or kept in user data.
namespace HelperUtils {

// The value in decimal with ',' between groups of three digits; defaultText for 0.
std::string intToStr(int value, std::string defaultText);
// The same as intToStr: the value shown is a whole number.
std::string floatToStr(int value, std::string defaultText);

// out becomes the pieces of text between separators; the piece after the last separator
// always counts, so "" gives one empty item and "a,b," ends with an empty item.
void convertStringToList(std::string text, std::vector<std::string>& out, char separator);
// out becomes the items joined by separator.
void convertListToString(std::vector<std::string> items, std::string& out, char separator);

// Replaces the first occurrence of from in text by to; false, text unchanged, when there is none.
bool str_replace(std::string& text, std::string from, std::string to);

}  // namespace HelperUtils
