#include "app/utils/cUtilities.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Log.h"

namespace qxUtils {

// Clamped to int: a number beyond it would otherwise wrap into a different value.
int stoi(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

namespace {

// A piece with a '-' anywhere is a span: "-5" reads as "%d-%d" does, the span -5 to 0.
bool isSpan(const std::string& piece) { return piece.find('-') != std::string::npos; }

struct Span {
    int first = 0;
    int last = 0;
};

// One number as "%d" reads it, moving `at` past it; a number outside int is unreadable
// rather than wrapped, and leaves value and `at` as they were.
bool readInt(const char*& at, int& value) {
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(at, &end, 10);
    if (end == at || errno == ERANGE || read < INT_MIN || read > INT_MAX) return false;
    value = static_cast<int>(read);
    at = end;
    return true;
}

Span readSpan(const std::string& piece) {
    Span span;
    const char* at = piece.c_str();
    if (!readInt(at, span.first) || *at != '-') return span;
    ++at;
    readInt(at, span.last);
    return span;
}

int readNumber(const std::string& piece) {
    int value = 0;
    const char* at = piece.c_str();
    readInt(at, value);
    return value;
}

// Range texts come from game data; a piece that would take a list past this many values is
// left out.
constexpr long kMaxRangeValues = 100000;

long valueCount(const std::string& piece) {
    if (!isSpan(piece)) return 1;
    const Span span = readSpan(piece);
    return span.last < span.first ? 0 : static_cast<long>(span.last) - span.first + 1;
}

// A log line names this many of the pieces left out, each cut to this many characters.
constexpr std::size_t kNamedPieces = 3;
constexpr std::size_t kNamedPieceLength = 40;

// Once per text, however often it is read: its length and the first pieces left out, so the
// line stays short whatever the text.
void logLeftOut(const std::string& text, const std::vector<std::string>& firstLeftOut, std::size_t leftOut) {
    static std::unordered_set<std::size_t> logged;
    if (!logged.insert(std::hash<std::string>{}(text)).second) return;
    std::string named;
    for (const std::string& piece : firstLeftOut)
        named += (named.empty() ? "\"" : ", \"") + piece.substr(0, kNamedPieceLength) + '"';
    if (leftOut > firstLeftOut.size())
        named += " and " + std::to_string(leftOut - firstLeftOut.size()) + " more";
    qxLog(kLogError, "QX", "Range text of %zu characters lists at most %ld values; left out: %s", text.size(),
          kMaxRangeValues, named.c_str());
}

bool fitsAlone(const std::string& piece) {
    if (valueCount(piece) <= kMaxRangeValues) return true;
    logLeftOut(piece, {piece}, 1);
    return false;
}

// Calls `use` with every piece of a range text that is listed, up to an empty piece; the
// pieces that would take the list past the limit are left out, and named in the log.
template <typename Use>
void forEachListedPiece(const std::string& text, Use use) {
    std::string piece;
    std::vector<std::string> firstLeftOut;
    std::size_t leftOut = 0;
    std::size_t next = 0;
    long listed = 0;
    do {
        next = cUtilities::getNextRange(text, next, piece);
        if (piece.empty()) break;
        const long values = valueCount(piece);
        if (listed + values > kMaxRangeValues) {
            if (++leftOut <= kNamedPieces) firstLeftOut.push_back(piece);
            continue;
        }
        listed += values;
        use(piece);
    } while (next != 0);
    if (leftOut > 0) logLeftOut(text, firstLeftOut, leftOut);
}

template <typename Value>
void add(Value value, std::set<Value>& set, std::vector<Value>& list) {
    list.push_back(value);
    set.insert(value);
}

std::string localTimeText(const char* format) {
    const boost::posix_time::ptime now = KZS::SystemTime::localTime();
    const auto date = now.date();
    const auto time = now.time_of_day();
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<int>(date.day()), static_cast<int>(date.month()),
                  static_cast<int>(date.year()), static_cast<int>(time.hours()),
                  static_cast<int>(time.minutes()), static_cast<int>(time.seconds()));
    return text;
}

void insertThousandsSeparators(std::string& number) {
    const std::size_t digitsStart = (!number.empty() && number[0] == '-') ? 1 : 0;
    std::size_t end = number.find('.');
    if (end == std::string::npos) end = number.size();
    for (std::size_t at = end; at > digitsStart + 3; at -= 3) number.insert(at - 3, 1, ',');
}

}  // namespace

void cUtilities::splitDelimitedText(const std::string& text, std::vector<std::string>& items,
                                    char delimiter) {
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);) items.push_back(piece);
}

void cUtilities::splitCommaDelimitedText(const std::string& text, std::vector<std::string>& items) {
    splitDelimitedText(text, items, ',');
}

void cUtilities::splitCommaDelimitedIntegers(const std::string& text, std::vector<int>& values) {
    std::vector<std::string> pieces;
    splitCommaDelimitedText(text, pieces);
    if (pieces.empty()) return;
    values.clear();
    for (const std::string& piece : pieces) values.push_back(qxUtils::stoi(piece));
}

std::string cUtilities::formatByteValue(double value, bool inKilobytes, int precision) {
    if (inKilobytes) value /= 1024;
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", precision < 0 ? 0 : precision, value);
    std::string number(text);
    insertThousandsSeparators(number);
    return number;
}

bool cUtilities::isDebugMode() { return false; }

std::string cUtilities::getTimeAsString() { return localTimeText("%02d-%02d-%04d %02d:%02d:%02d"); }

std::string cUtilities::getTimeAsStringFileFormat() { return localTimeText("%02d-%02d-%04d_%02d-%02d-%02d"); }

// The offset of local time from universal time, daylight saving included, as the C
// library's local-time rules give it.
long cUtilities::getLocalTime() {
    const std::time_t now = KZS::SystemTime::secondsSinceEpoch();
    std::tm universal{};
    gmtime_r(&now, &universal);
    long difference = static_cast<long>(std::mktime(&universal) - now);
    if (universal.tm_isdst > 0) difference -= 3600;
    return static_cast<long>(now) - difference;
}

std::size_t cUtilities::getNextRange(const std::string& text, std::size_t start, std::string& piece) {
    if (start >= text.size()) {
        piece.clear();
        return 0;
    }
    const std::size_t comma = text.find(',', start);
    piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    return comma == std::string::npos ? 0 : comma + 1;
}

void cUtilities::addToRangeList(const std::string& piece, std::set<int>& set, std::vector<int>& list) {
    if (!isSpan(piece)) return add(readNumber(piece), set, list);
    if (!fitsAlone(piece)) return;
    const Span span = readSpan(piece);
    for (long value = span.first; value <= span.last; ++value) add(static_cast<int>(value), set, list);
}

void cUtilities::addToRangeList(const std::string& piece, std::set<std::string>& set,
                                std::vector<std::string>& list) {
    if (!isSpan(piece)) return add(piece, set, list);
    if (!fitsAlone(piece)) return;
    const Span span = readSpan(piece);
    for (long value = span.first; value <= span.last; ++value) add(std::to_string(value), set, list);
}

template <typename Value>
void cUtilities::collectRange(const std::string& text, std::set<Value>& set, std::vector<Value>& list) {
    forEachListedPiece(text, [&set, &list](const std::string& piece) { addToRangeList(piece, set, list); });
}

void cUtilities::getIntsFromRange(const std::string& text, std::set<int>& set, std::vector<int>& list) {
    collectRange(text, set, list);
}

void cUtilities::getIntsFromRange(const std::string& text, std::set<std::string>& set,
                                  std::vector<std::string>& list) {
    collectRange(text, set, list);
}

// Asked piece by piece, so a wide span costs no more than a number; the pieces asked are
// those a list of the text holds.
bool cUtilities::isInRange(const std::string& text, int value) {
    bool found = false;
    forEachListedPiece(text, [&found, value](const std::string& piece) {
        if (!isSpan(piece)) {
            found = found || readNumber(piece) == value;
            return;
        }
        const Span span = readSpan(piece);
        found = found || (span.first <= value && value <= span.last);
    });
    return found;
}

void cUtilities::getVectorFromRange(const std::string& text, std::vector<int>& list, bool clear) {
    if (clear) list.clear();
    std::set<int> ignored;
    collectRange(text, ignored, list);
}

void cUtilities::getVectorFromRange(const std::string& text, std::vector<std::string>& list, bool clear) {
    if (clear) list.clear();
    std::set<std::string> ignored;
    collectRange(text, ignored, list);
}

void cUtilities::getFloatsFromRange(const std::string& text, std::vector<float>& list) {
    std::string piece;
    std::size_t next = 0;
    do {
        next = getNextRange(text, next, piece);
        if (piece.empty()) return;
        float value = 0.0f;
        std::sscanf(piece.c_str(), "%f", &value);
        list.push_back(value);
    } while (next != 0);
}

std::string cUtilities::findReplace(const std::string& text, const std::string& search,
                                    const std::string& replacement) {
    if (text.empty() || search.empty() || search == replacement) return text;
    std::string result;
    std::size_t from = 0;
    for (std::size_t found = text.find(search); found != std::string::npos; found = text.find(search, from)) {
        result.append(text, from, found - from).append(replacement);
        from = found + search.size();
    }
    return result.append(text, from, std::string::npos);
}

int cUtilities::getUtf8CharByteSize(unsigned char byte) {
    if (byte < 128) return 1;
    if (byte >= 192 && byte <= 223) return 2;
    if (byte >= 224 && byte <= 239) return 3;
    if (byte >= 240 && byte <= 247) return 4;
    return 1;
}

}  // namespace qxUtils
