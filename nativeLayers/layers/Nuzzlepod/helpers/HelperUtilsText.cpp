/*
 * Splits, wraps and compares plain strings without keeping any state. wordWrap uses split twice,
 * first for explicit '|' breaks and, when there are none, for the words that wrapWords packs
 * greedily into lines. Lengths are counted in bytes, so a multi-byte UTF-8 character takes more
 * than one place.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"

#include <sstream>

namespace HelperUtils {

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
    return pieces;
}

namespace {

std::vector<std::string> wrapWords(const std::vector<std::string>& words, std::size_t width) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& word : words) {
        // A word too long for any line starts one of its own rather than leaving one blank.
        if (!current.empty() && current.size() + 1 + word.size() > width) {
            lines.push_back(current);
            current.clear();
        }
        if (!current.empty()) current += ' ';
        current += word;
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

}  // namespace

std::string wordWrap(const std::string& text, int width) {
    std::vector<std::string> lines = split(text, '|');
    const bool wrapped = lines.size() <= 1;
    // A negative width becomes 0, since the cast to size_t would turn it into a huge limit. With 0
    // each word gets its own line.
    if (wrapped) lines = wrapWords(split(text, ' '), width < 0 ? 0 : static_cast<std::size_t>(width));
    if (lines.size() < 2) return text;
    std::string result;
    for (const std::string& line : lines) {
        if (!result.empty()) result += '\n';
        // The subtraction is done in int so that an overlong line gives a negative number. With
        // width 20 and a line of 10, free is 10 and the indent 8 spaces.
        const int free = width - static_cast<int>(line.size());
        // A line longer than the width gets no indent.
        if (wrapped && free > 0) result += std::string(static_cast<std::size_t>(free * 4 / 5), ' ');
        result += line;
    }
    return result;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace HelperUtils
