/*
 * Formats whole numbers for display, and splits, joins and edits short texts. Both number
 * functions share one path, where a stream with its own comma locale does the grouping, so the
 * program's global locale neither affects the result nor changes. The list functions overwrite
 * their output and undo each other for a non-empty list whose items lack the separator.
 */
#include "nodes/HelperUtils.h"

#include <locale>
#include <sstream>

namespace HelperUtils {

namespace {

// Groups of three digits separated by ','; everything else as the classic locale has it.
class comma_numpunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // The byte 3 is a group size, not the digit '3', and the last size repeats: 1234567 becomes
    // "1,234,567".
    std::string do_grouping() const override { return "\03"; }
};

}  // namespace

std::string intToStr(int value, std::string defaultText) {
    if (value == 0) return defaultText;
    std::ostringstream text;
    // The locale owns the facet and deletes it, so nothing is freed here.
    text.imbue(std::locale(std::locale::classic(), new comma_numpunct));
    text << value;
    return text.str();
}

std::string floatToStr(int value, std::string defaultText) { return intToStr(value, std::move(defaultText)); }

void convertStringToList(std::string text, std::vector<std::string>& out, char separator) {
    out.clear();
    std::string::size_type start = 0;
    for (auto found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    out.push_back(text.substr(start));
}

void convertListToString(std::vector<std::string> items, std::string& out, char separator) {
    out.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
}

bool str_replace(std::string& text, std::string from, std::string to) {
    // An empty from is found at 0, so to is inserted at the front and the answer is true.
    auto found = text.find(from);
    if (found == std::string::npos) return false;
    text.replace(found, from.size(), to);
    return true;
}

}  // namespace HelperUtils
