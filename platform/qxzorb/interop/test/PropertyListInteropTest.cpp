// Documents our writer makes must read in the standard readers (Python's plistlib and
// libplist) as the same values of the same kinds, and what they write must read in ours.
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "qxzorb/PropertyListReader.h"
#include "qxzorb/PropertyListWriter.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"

using namespace qxzorb;
using Json = nlohmann::json;

namespace {

// A character's position here is its six-bit value; encode indexes the table and decode searches
// it.
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four characters of six bits. A last group of n
// bytes fills n + 1 characters and is padded with "=": the single byte 4D becomes 4D0000, whose
// first two sixes are 19 and 16, giving "TQ==".
std::string encode(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned value = 0;
        for (std::size_t j = 0; j < 3; ++j)
            value = value << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j) out += j <= n ? kBase64[(value >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

// Gathers six bits per character and emits a byte once eight are waiting; `bits` counts those not
// yet used. "SG" is 18 and 6, together 1158 in 12 bits; shifting away 4 leaves 72, "H".
std::string decode(const std::string& text) {
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        const char* found = std::strchr(kBase64, c);
        // strchr also finds the string's terminator, so without the second test a NUL would count
        // as the value 64.
        if (!found || !c) continue;  // white space and padding
        value = (value << 6) | static_cast<unsigned>(found - kBase64);
        if ((bits += 6) >= 8) bytes += static_cast<char>((value >> (bits -= 8)) & 0xFF);
    }
    return bytes;
}

// Kinds and values, in the form the Python side prints.
Json picture(const QXObject* value) {
    // Each value becomes a pair of kind and content, so that equal text of different kinds
    // compares unequal. A null object fails every cast and gives a null Json, which is how a
    // failed read shows up.
    if (auto* dictionary = dynamic_cast<const QXDictionary*>(value)) {
        // An array of pairs, because a Json object would sort its keys and hide a change of order.
        // Made an array at once so that an empty dictionary does not stay null.
        Json entries = Json::array();
        for (const std::string& key : dictionary->keys())
            entries.push_back({key, picture(dictionary->objectForKey(key))});
        return {"dict", entries};
    }
    if (auto* array = dynamic_cast<const QXArray*>(value)) {
        Json items = Json::array();
        for (std::size_t i = 0; i < array->count(); ++i) items.push_back(picture(array->objectAtIndex(i)));
        return {"array", items};
    }
    auto* scalar = dynamic_cast<const QXString*>(value);
    if (!scalar) return nullptr;
    const std::string& text = scalar->getString();
    switch (scalar->kind()) {
        case QXString::Kind::String:
            return {"string", text};
        case QXString::Kind::Integer:
            // Parsed and printed again so that only the number counts, not its spelling: "007" and
            // "7" give the same picture. Text without a number, or beyond 64 bits, makes stoll
            // throw.
            return {"integer", std::to_string(std::stoll(text))};
        case QXString::Kind::Real:
            // Compared as a number, since one writer may put "12" where another puts "12.0".
            return {"real", std::strtod(text.c_str(), nullptr)};
        case QXString::Kind::Boolean:
            return {"bool", text == "true"};
        case QXString::Kind::Date:
            return {"date", text};
        case QXString::Kind::Data:
            // Decoded and encoded again, so that line breaks and indentation inside the element
            // make no difference.
            return {"data", encode(decode(text))};
    }
    return nullptr;
}

// Gives libplist's tree the same form as the pictures of our own values, so that the two can be
// compared directly. Strings and data fetched from a node are copies that must be freed here,
// while child nodes still belong to the tree and must not be.
Json picture(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: {
            Json entries = Json::array();
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, it, &key, &item);
                // A null key marks the end of the dictionary; an empty key is a real entry and
                // does not stop the loop.
                if (!key) break;
                entries.push_back({key, picture(item)});
                std::free(key);
            }
            std::free(it);
            return {"dict", entries};
        }
        case PLIST_ARRAY: {
            Json items = Json::array();
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
                items.push_back(picture(plist_array_get_item(node, i)));
            return {"array", items};
        }
        case PLIST_STRING: {
            char* text = nullptr;
            plist_get_string_val(node, &text);
            Json result = {"string", std::string(text)};
            std::free(text);
            return result;
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // libplist keeps negative integers as their 64-bit pattern.
            return {"integer", std::to_string(static_cast<int64_t>(value))};
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return {"real", value};
        }
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return {"bool", value != 0};
        }
        case PLIST_DATE: {
            int32_t seconds = 0, microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            // The test's date is 404728200 seconds after the start of 2001; the sum, 1383035400,
            // formats as 2013-10-29T08:30:00Z. gmtime_r keeps the result independent of the
            // machine's time zone.
            const std::time_t since1970 = static_cast<std::time_t>(seconds) + 978307200;  // from 2001
            std::tm utc{};
            gmtime_r(&since1970, &utc);
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
            return {"date", text};
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            // Built with the length, because the bytes may contain NUL.
            Json result = {"data", encode(std::string(bytes, length))};
            std::free(bytes);
            return result;
        }
        default:
            // Other node types have no counterpart among our kinds; null makes the comparison with
            // a real value fail.
            return nullptr;
    }
}

// The standard writers turn line ends of every kind into line feeds.
Json withLineFeeds(Json picture) {
    if (picture[0] == "string") {
        std::string text = picture[1];
        // Pairs go first: turning each "\r" into "\n" at once would make two line feeds of "\r\n".
        // Here "a\r\nb\rc\n" ends as "a\nb\nc\n".
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
        for (char& c : text) c = c == '\r' ? '\n' : c;
        picture[1] = text;
    } else if (picture[0] == "dict") {
        // Only values are converted; keys stay as they are, and none in this test holds a line
        // end.
        for (Json& entry : picture[1]) entry[1] = withLineFeeds(entry[1]);
    } else if (picture[0] == "array") {
        for (Json& item : picture[1]) item = withLineFeeds(item);
    }
    return picture;
}

// The pool owns the result, so a test need not release it, and a container that takes it adds its
// own reference. autorelease returns the base type, hence the cast.
QXString* scalar(const std::string& text, QXString::Kind kind = QXString::Kind::String) {
    return static_cast<QXString*>((new QXString(text, kind))->autorelease());
}

// One of every kind, awkward text, text XML cannot carry, and containers inside containers.
QXDictionary* everyKind() {
    using Kind = QXString::Kind;
    QXDictionary* root = QXDictionary::create();
    // Where text contains a NUL, its length is given explicitly, since a plain literal would end
    // there.
    const std::pair<const char*, QXString*> values[] = {
        {"plain", scalar("hello")},
        {"markup", scalar("<tag> & \"quoted\" 'single' ]]>")},
        {"line ends", scalar("a\r\nb\rc\n")},
        {"padded", scalar("  padded\t")},
        {"empty", scalar("")},
        {"unicode", scalar("h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")},
        {"looks like a number", scalar("42")},
        {"NUL", scalar(std::string("a\0b", 3))},
        {"control", scalar("\x01\x08\x0B\x0C\x0E\x1F")},
        {"broken UTF-8", scalar("\xC3(\x80")},
        {"non-characters", scalar("\xEF\xBF\xBE\xEF\xBF\xBF")},
        {"Java's form", scalar("\xC0\x80\xED\xA0\xBD\xED\xB8\x80")},
        {"integer", scalar("-1500", Kind::Integer)},
        {"zero", scalar("0", Kind::Integer)},
        {"largest", scalar("9223372036854775807", Kind::Integer)},
        {"real", scalar("1.5", Kind::Real)},
        {"small real", scalar("-0.0625", Kind::Real)},
        {"whole real", scalar("12", Kind::Real)},
        {"true", scalar("true", Kind::Boolean)},
        {"false", scalar("false", Kind::Boolean)},
        {"date", scalar("2013-10-29T08:30:00Z", Kind::Date)},
        {"data", scalar("SGVsbG8sIHdvcmxkIQ==", Kind::Data)},
        {"empty data", scalar("", Kind::Data)},
        {"key & <key>", scalar("value")},
        {"", scalar("the empty key")},
    };
    // Set in the listed order, which the dictionary keeps and the pictures compare.
    for (const auto& [key, value] : values) root->setObject(value, key);
    QXArray* list = QXArray::create();
    // The empty containers stand between other items, so a reader that dropped one would shift the
    // rest and be noticed.
    list->addObject(scalar("7", Kind::Integer));
    list->addObject(QXDictionary::create());
    list->addObject(QXArray::create());
    QXDictionary* inner = QXDictionary::create();
    inner->setObject(scalar("deep"), "level");
    QXArray* innerList = QXArray::create();
    innerList->addObject(scalar("false", Kind::Boolean));
    inner->setObject(innerList, "flags");
    list->addObject(inner);
    root->setObject(list, "list");
    return root;
}

// Gives each test its own pool, temporary directory and freshly written document. The expected
// picture comes from reading that document with our reader, not from the original values, because
// the writer replaces text that XML cannot carry and the other readers can only see the
// replacement.
class PropertyListInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pushed before any value is made, so that TearDown's pop releases them all. GoogleTest
        // calls TearDown even when an assertion in SetUp fails, so the two stay paired.
        pools->push();
        std::string pattern = (std::filesystem::temp_directory_path() / "plist-interop-XXXXXX").string();
        // mkdtemp replaces the six X's in place, which is why it gets a modifiable buffer and the
        // path is taken afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_written = PropertyListWriter::toText(*everyKind());
        ASSERT_FALSE(m_written.empty());
        // Json copies the text, so the picture does not depend on the values in the pool.
        m_expected = picture(PropertyListReader::readText(m_written.data(), m_written.size()));
        ASSERT_FALSE(m_expected.is_null());
    }
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        pools->pop();
    }

    static Json ours(const std::string& text) {
        return picture(PropertyListReader::readText(text.data(), text.size()));
    }

    static std::string readFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
    std::string m_dir;
    std::string m_written;
    Json m_expected;
};

// What the standard readers are held to: every value as it was put, of the kind it was put
// as, but for text XML cannot carry (its own tests show what that becomes).
TEST_F(PropertyListInteropTest, OurDocumentHoldsEveryValueAsItWasPut) {
    // Pictured straight from memory, without passing through the writer or reader.
    const Json put = picture(everyKind());
    // Entries are matched by position, so the counts must agree first; indexing past the end of
    // m_expected would quietly add null elements to it.
    ASSERT_EQ(put[1].size(), m_expected[1].size());
    for (std::size_t i = 0; i < put[1].size(); ++i) {
        const std::string key = put[1][i][0];
        // The writer puts U+FFFD into these, so they rightly differ from what was put: "a", NUL,
        // "b" comes back with U+FFFD in the middle.
        if (key == "NUL" || key == "control" || key == "broken UTF-8" || key == "non-characters" ||
            key == "Java's form")
            continue;
        EXPECT_EQ(m_expected[1][i], put[1][i]) << key;
    }
}

TEST_F(PropertyListInteropTest, PythonsPlistlibReadsWhatWeWriteAndWeReadWhatItWrites) {
    const std::string in = m_dir + "/ours.plist", out = m_dir + "/python.plist";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // python3 opens it.
    std::ofstream(in, std::ios::binary) << m_written;
    // The macro has to be a string literal, as it is joined to its neighbours at compile time.
    const std::string command = "python3 " ONDI_PLIST_ROUND_TRIP_SCRIPT " " + in + " " + out;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        printed.append(buffer, read);
    // pclose waits for the script and reports its exit status, so its output file is complete when
    // read below. The pipe is read to its end first; closing it early could stop the script in the
    // middle of printing.
    ASSERT_EQ(::pclose(pipe), 0) << "python3 could not read our document:\n" << m_written;

    // Exact, carriage returns included, since this is what plistlib read from our text. Only the
    // way back, through its own writer, needs withLineFeeds.
    EXPECT_EQ(Json::parse(printed), m_expected);
    EXPECT_EQ(ours(readFile(out)), withLineFeeds(m_expected));
}

TEST_F(PropertyListInteropTest, LibplistReadsWhatWeWriteAndWeReadWhatItWrites) {
    plist_t root = nullptr;
    plist_from_xml(m_written.data(), static_cast<uint32_t>(m_written.size()), &root);
    // The root starts as null and stays so when parsing fails, so this check does not depend on a
    // return code.
    ASSERT_NE(root, nullptr) << "libplist could not read our document:\n" << m_written;
    EXPECT_EQ(picture(root), m_expected);

    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // The XML is a separate buffer, so the tree can go before the text is used.
    plist_free(root);
    ASSERT_NE(xml, nullptr);
    const std::string text(xml, length);
    std::free(xml);
    EXPECT_EQ(ours(text), withLineFeeds(m_expected)) << text;
}

}  // namespace
