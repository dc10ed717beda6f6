#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace qxUtils {

// The C library's decimal reading: leading digits (after blanks and a sign), 0 when none.
int stoi(const std::string& text);

// Text, number-range and time helpers shared by the game and its services.
class cUtilities {
public:
    // Appends the pieces between delimiters as a line reader yields them: "a,,b" gives
    // "a", "" and "b"; a trailing delimiter adds nothing, nor does an empty text.
    static void splitDelimitedText(const std::string& text, std::vector<std::string>& items, char delimiter);
    static void splitCommaDelimitedText(const std::string& text, std::vector<std::string>& items);
    // values becomes the pieces read as integers; unchanged when the text has no piece.
    static void splitCommaDelimitedIntegers(const std::string& text, std::vector<int>& values);

    // Fixed-point text with ',' between thousands: 1234.5 with precision 1 gives "1,234.5".
    static std::string formatByteValue(double value, bool inKilobytes, int precision);

    static bool isDebugMode();
    // Local time as "dd-mm-yyyy hh:mm:ss" and as "dd-mm-yyyy_hh-mm-ss".
    static std::string getTimeAsString();
    static std::string getTimeAsStringFileFormat();
    // Seconds since the epoch shifted to local time, so value / 86400 counts local days.
    static long getLocalTime();

    // Range texts are ','-separated pieces, each a number or a span "first-last":
    // "1,3-5,8" holds 1, 3, 4, 5 and 8, and "-5" the span -5 to 0. A number that cannot be
    // read, one outside int included, is 0. Reading stops at an empty piece. A text is listed
    // up to 100,000 values: a piece that would go past that is left out, the pieces after it
    // still count, and the log gives the text's length and the first pieces left out, once per
    // text; isInRange answers as the list would.
    // piece = the text from start to the next ','; answers the position after that ',',
    // or 0 when there is none (piece is then the rest).
    static std::size_t getNextRange(const std::string& text, std::size_t start, std::string& piece);
    static void addToRangeList(const std::string& piece, std::set<int>& set, std::vector<int>& list);
    static void addToRangeList(const std::string& piece, std::set<std::string>& set,
                               std::vector<std::string>& list);
    static void getIntsFromRange(const std::string& text, std::set<int>& set, std::vector<int>& list);
    static void getIntsFromRange(const std::string& text, std::set<std::string>& set,
                                 std::vector<std::string>& list);
    static bool isInRange(const std::string& text, int value);
    static void getVectorFromRange(const std::string& text, std::vector<int>& list, bool clear);
    static void getVectorFromRange(const std::string& text, std::vector<std::string>& list, bool clear);
    // Appends every ',' piece read as a float (0 when unreadable).
    static void getFloatsFromRange(const std::string& text, std::vector<float>& list);

    // Every occurrence of search replaced, left to right without overlap.
    static std::string findReplace(const std::string& text, const std::string& search,
                                   const std::string& replacement);

    // The length of the UTF-8 sequence that starts with this byte; 1 for bytes that start none.
    static int getUtf8CharByteSize(unsigned char byte);

private:
    template <typename Value>
    static void collectRange(const std::string& text, std::set<Value>& set, std::vector<Value>& list);
};

}  // namespace qxUtils
