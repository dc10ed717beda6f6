/*
 * Writes a dictionary or array as property-list XML that PropertyListParser can read back.
 * document() puts the header and footer around the output of a Writer, which walks the values
 * depth first and appends to one string. Scalars are checked against their kind, and one that does
 * not fit is written as a string with a warning. Values and keys that XML cannot express are left
 * out and logged, while nesting beyond the parser's limit gives up the whole document.
 */
#include "qxzorb/PropertyListWriter.h"

#include <cctype>
#include <utility>
#include <vector>

#include "kzs/diagnostics/Log.h"
#include "qxzorb/PropertyListParser.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"
#include "qxzorb/Utf8.h"

namespace qxzorb {

namespace {

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr const char* kFooter = "</plist>\n";

// XML 1.0 carries tab, line feed, carriage return and the characters from U+0020 on, but
// for U+FFFE and U+FFFF (surrogates never decode).
bool carried(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// Strict where escaped() is lenient: one undecodable byte or unsupported character is enough for
// false. Used for keys, which must not be altered.
bool carriedWhole(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8::decode(text, at, codePoint);
        if (length == 0 || !carried(codePoint)) return false;
        at += length;
    }
    return true;
}

// Gives 0 when there is no digit at `at` or when `at` is the end of the text, so callers need no
// bounds check of their own.
std::size_t digitsFrom(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
}

std::size_t signLength(const std::string& text, std::size_t at = 0) {
    return at < text.size() && (text[at] == '-' || text[at] == '+') ? 1 : 0;
}

// Decimal, within 64 bits, as standard readers take it.
bool isInteger(const std::string& text) {
    const std::size_t sign = signLength(text);
    const std::size_t digits = text.size() - sign;
    if (digits == 0 || digitsFrom(text, sign) != digits) return false;
    // The negative side reaches one further. With 19 digits on both sides, comparing as text gives
    // the numeric order, so 9223372036854775808 passes only with a minus sign. Leading zeros count
    // as digits.
    const char* limit = text[0] == '-' ? "9223372036854775808" : "9223372036854775807";
    return digits < 19 || (digits == 19 && text.compare(sign, 19, limit) <= 0);
}

// [sign] digits [. digits] [e [sign] digits], with a digit on at least one side of the point.
bool isReal(const std::string& text) {
    // For "-.5e3" the sign takes 1 character, the point and fraction move `at` to 3, and the
    // exponent ends at 5, the text's length. "5." passes, while "." and "1e" do not.
    std::size_t at = signLength(text);
    std::size_t digits = digitsFrom(text, at);
    at += digits;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = digitsFrom(text, at + 1);
        at += 1 + fraction;
        digits += fraction;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        at += 1 + signLength(text, at + 1);
        const std::size_t power = digitsFrom(text, at);
        if (power == 0) return false;
        at += power;
    }
    return at == text.size();
}

// yyyy-mm-ddThh:mm:ssZ, a day that exists.
bool isDate(const std::string& text) {
    static const char kShape[] = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != sizeof kShape - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // A 'd' in the shape stands for a digit and any other character for itself.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    // std::stoi cannot fail here, because the loop has made sure that these places hold digits.
    auto number = [&text](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // The month must be tested before it is used as an index into kDays.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days in 2024 and 2000 but 28 in 2023 and 1900, so 2023-02-29 is refused.
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    return number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
}

// Base64 with white space between the characters and '=' only as padding at the end.
bool isData(const std::string& text) {
    std::size_t characters = 0, padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
        if (c == '=') {
            ++padding;
        } else if (!letter || padding > 0) {
            // A character after the first '=' is refused, so padding can stand only at the end.
            return false;
        }
        ++characters;
    }
    // "ab==" counts 4 characters with 2 of padding and passes; "====" has too much padding. Empty
    // text passes as empty data.
    return characters % 4 == 0 && padding <= 2;
}

// One document being written: the text so far, the keys on the way to the value being
// written (for warnings), and whether it may still be finished.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}

    // False means that the document must be abandoned. A value of an unsupported type returns true
    // but writes nothing, and dictionary() notices that by the unchanged length.
    bool value(const QXObject& value, int depth) {
        // The limit is the parser's own, so nothing is written that it would refuse as too deep.
        // It also stops the walk through a container that holds itself.
        if (depth > PropertyListParser::kMaxDepth) {
            qxLog(kLogError, "QX", "Property list writer: %s nests deeper than %d levels; nothing written",
                  where().c_str(), PropertyListParser::kMaxDepth);
            return false;
        }
        if (auto* text = dynamic_cast<const QXString*>(&value)) {
            scalar(*text, depth);
        } else if (auto* dictionary = dynamic_cast<const QXDictionary*>(&value)) {
            return this->dictionary(*dictionary, depth);
        } else if (auto* array = dynamic_cast<const QXArray*>(&value)) {
            return this->array(*array, depth);
        } else {
            qxLog(kLogError, "QX",
                  "Property list writer: skipped %s, a value that is no string, array or dictionary",
                  where().c_str());
        }
        return true;
    }

private:
    bool dictionary(const QXDictionary& dictionary, int depth) {
        if (dictionary.count() == 0) return line(depth, "<dict/>"), true;
        line(depth, "<dict>");
        for (const std::string& key : dictionary.keys()) {
            // The path holds pointers, not copies, so each part must be popped before its string
            // goes out of scope.
            m_path.push_back({&key, false});
            if (!carriedWhole(key)) {
                // Written with replacements it would read back as another key, or fall on one.
                qxLog(kLogError, "QX", "Property list writer: dropped %s, a key XML cannot carry",
                      where().c_str());
                m_path.pop_back();
                continue;
            }
            const std::size_t entryStart = m_out.size();
            element(depth + 1, "key", key);
            const std::size_t keyEnd = m_out.size();
            if (!value(*dictionary.objectForKey(key), depth + 1)) return false;
            // Compared with the length after the key, not before it. An empty dictionary still
            // writes its own line, so its key stays.
            if (m_out.size() == keyEnd) m_out.resize(entryStart);  // the value was skipped: so is its key
            m_path.pop_back();
        }
        return line(depth, "</dict>"), true;
    }

    bool array(const QXArray& array, int depth) {
        if (array.count() == 0) return line(depth, "<array/>"), true;
        line(depth, "<array>");
        for (std::size_t i = 0; i < array.count(); ++i) {
            const std::string index = "[" + std::to_string(i) + "]";
            m_path.push_back({&index, true});
            // A skipped item leaves no gap: the items after it move down by one when the text is
            // read back. On failure the path is left as it is, since the whole writer is given up.
            if (!value(*array.objectAtIndex(i), depth + 1)) return false;
            m_path.pop_back();
        }
        return line(depth, "</array>"), true;
    }

    void scalar(const QXString& text, int depth) {
        // A case returns when the text fits its kind; each break leads to the fallback below,
        // which keeps the text but loses the kind.
        const std::string& value = text.getString();
        switch (text.kind()) {
            case QXString::Kind::String:
                return element(depth, "string", value);
            case QXString::Kind::Integer:
                if (isInteger(value)) return element(depth, "integer", value);
                break;
            case QXString::Kind::Real:
                if (isReal(value)) return element(depth, "real", value);
                break;
            case QXString::Kind::Boolean:
                if (value == "true" || value == "false")
                    return line(depth, value == "true" ? "<true/>" : "<false/>");
                break;
            case QXString::Kind::Date:
                if (isDate(value)) return element(depth, "date", value);
                break;
            case QXString::Kind::Data:
                if (isData(value)) return element(depth, "data", value);
                break;
        }
        qxLog(kLogWarning, "QX", "Property list writer: %s does not fit its kind; written as a string",
              where().c_str());
        element(depth, "string", value);
    }

    void element(int depth, const char* tag, const std::string& text) {
        // Levels count from 1, so the root has no tab and its entries have one. A depth of 0 would
        // ask for a negative count.
        m_out.append(depth - 1, '\t').append("<").append(tag).append(">");
        escaped(text);
        m_out.append("</").append(tag).append(">\n");
    }

    void line(int depth, const char* text) { m_out.append(depth - 1, '\t').append(text).append("\n"); }

    // A carriage return is written as a reference: a parser would turn a raw one into a line feed.
    void escaped(const std::string& text) {
        bool replaced = false;
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            // With '>' escaped as well, the sequence "]]>" cannot appear in the text.
            if (c == '&' || c == '<' || c == '>' || c == '\r') {
                m_out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&#13;";
                ++at;
                continue;
            }
            char32_t codePoint = 0;
            const std::size_t length = Utf8::decode(text, at, codePoint);
            if (length == 0 || !carried(codePoint)) {
                Utf8::append(m_out, Utf8::kReplacement);
                replaced = true;
                // An undecodable byte is passed one at a time, so decoding can resume at the next;
                // a decoded but unsupported character is passed whole. Each gives one U+FFFD.
                at += length ? length : 1;
                continue;
            }
            // Valid characters are copied as their original bytes, not encoded anew.
            m_out.append(text, at, length);
            at += length;
        }
        if (replaced)
            qxLog(kLogWarning, "QX",
                  "Property list writer: %s holds characters XML cannot carry; written as U+FFFD",
                  where().c_str());
    }

    // The keys and indexes leading to the value being written, as "Values/name" or "list[2]".
    std::string where() const {
        if (m_path.empty()) return "the root value";
        std::string path;
        // A slash goes before a key but not before an index: "list", "[2]" and "name" give
        // "list[2]/name".
        for (const auto& [part, isIndex] : m_path)
            path += (path.empty() || isIndex ? "" : "/") + printable(*part);
        return "\"" + path + "\"";
    }

    // What a log line can show of a key: characters XML cannot carry as '?'.
    static std::string printable(const std::string& text) {
        std::string shown;
        for (std::size_t at = 0; at < text.size();) {
            char32_t codePoint = 0;
            const std::size_t length = Utf8::decode(text, at, codePoint);
            shown.append(length && carried(codePoint) ? text.substr(at, length) : "?");
            at += length ? length : 1;
        }
        return shown;
    }

    std::string& m_out;
    std::vector<std::pair<const std::string*, bool>> m_path;  // a key, or an index as "[n]"
};

}  // namespace

// Only containers are accepted as the root, so a document never consists of a lone scalar.
std::string PropertyListWriter::toText(const QXDictionary& dictionary) { return document(dictionary); }

std::string PropertyListWriter::toText(const QXArray& array) { return document(array); }

std::string PropertyListWriter::document(const QXObject& root) {
    std::string out = kHeader;
    // An empty string tells the caller of failure; a document that succeeds holds at least the
    // header and footer. The half-written text is dropped.
    if (!Writer(out).value(root, 1)) return std::string();
    out += kFooter;
    return out;
}

}  // namespace qxzorb
