/*
 * Checks the text made from a tree of values, both literally and by reading it back with
 * PropertyListReader and comparing dumps. What the format cannot carry must not spoil the rest:
 * such a value is replaced, rewritten as a string or left out with a warning, while a tree nested
 * too deeply gives an empty text. Objects from create() are left to the pool that the fixture
 * pushes, whereas those made with new are released by hand once a dictionary has taken them. The
 * diagnostics record is shared and keeps its entries, so tests that look for a warning in a loop
 * clear it on each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/PropertyListParser.h"
#include "qxzorb/PropertyListReader.h"
#include "qxzorb/PropertyListWriter.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"
#include "qxzorb/test/ValueDump.h"

using namespace qxzorb;
using qxzorb::testing::dump;

namespace {

class PropertyListWriterTest : public ::testing::Test {
protected:
    void SetUp() override { pools->push(); }
    void TearDown() override { pools->pop(); }

    // Gives null when the reader refuses the text, so a successful read also shows that the writer
    // produced a well formed document. The result lives until the fixture's pool is popped.
    static QXObject* readBack(const std::string& text) {
        return PropertyListReader::readText(text.data(), text.size());
    }

    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
};

// Pins the output byte for byte. The root stays at the left margin and each container below it
// adds one tab; an empty dictionary becomes a single self-closed tag, and the ampersand is
// escaped.
TEST_F(PropertyListWriterTest, WritesTheStandardDocument) {
    QXDictionary* dict = QXDictionary::create();
    dict->setObject(QXString::create("a&b"), "name");
    QXArray* list = QXArray::create();
    list->addObject(QXString::create("1"));
    list->addObject(QXDictionary::create());
    dict->setObject(list, "list");
    EXPECT_EQ(PropertyListWriter::toText(*dict),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>name</key>\n"
              "\t<string>a&amp;b</string>\n"
              "\t<key>list</key>\n"
              "\t<array>\n"
              "\t\t<string>1</string>\n"
              "\t\t<dict/>\n"
              "\t</array>\n"
              "</dict>\n"
              "</plist>\n");
}

// Compares the tree before and after a round trip, so it holds whatever way of escaping the writer
// chooses.
TEST_F(PropertyListWriterTest, ReadsBackIntoAnEqualTree) {
    // The reader turns a raw carriage return into a line feed, so the text with \r\n and \r
    // survives only if the writer does not put those bytes out as they are. The blank and empty
    // texts check that white space is not trimmed and that an empty value stays present.
    const char* awkward[] = {
        "<tag> & \"quoted\" 'single'", "]]>", "&amp; stays text", "a\r\nb\rc\n", " padded ", " ", "", "\t",
        "h\xC3\xA9 \xE2\x82\xAC"};
    QXDictionary* root = QXDictionary::create();
    QXArray* values = QXArray::create();
    for (const char* text : awkward) {
        // Each text is used as an array item, as a dictionary value and as part of a key, since
        // all three have to be escaped.
        values->addObject(QXString::create(text));
        root->setObject(QXString::create(text), std::string("key ") + text);
    }
    QXDictionary* inner = QXDictionary::create();
    inner->setObject(values, "values");
    inner->setObject(QXArray::create(), "empty");
    root->setObject(inner, "zeta");
    root->setObject(QXString::create("last"), "alpha");

    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*root))), dump(root));
    // Writes the array once more as the root, where the dictionary code is not involved.
    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*values))), dump(values));
}

TEST_F(PropertyListWriterTest, LeavesOutAValueOfNoPropertyListKind) {
    QXDictionary* dict = QXDictionary::create();
    auto* bare = new QXObject();
    dict->setObject(bare, "bare");
    // Gives up the reference from new, which leaves the dictionary as the sole owner.
    bare->release();
    dict->setObject(QXString::create("kept"), "text");
    // The key has to go together with its value: the reader refuses a key that has no value, and
    // with it the whole document.
    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*dict))), R"({text:"kept"})");
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("skipped"));
}

// n replacement characters: each byte of a sequence that is no character is replaced on its own.
std::string replacements(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xEF\xBF\xBD";
    return text;
}

// What XML cannot carry is written as U+FFFD in a value, with a warning naming the key; a key
// holding it is left out with its value. The rest of the document is untouched, so the store
// it belongs to still reads.
TEST_F(PropertyListWriterTest, WritesWhatXmlCannotCarryAsAReplacementCharacter) {
    struct Case {
        const char* name;
        std::string value;
        std::string written;
    };
    // Malformed bytes are replaced one by one: the cut sequence E2 82 gives two marks and the six
    // bytes of the surrogate pair give six. U+FFFE and U+FFFF are well formed sequences of three
    // bytes each, so they give one mark per character, two in all. The NUL case passes its length
    // because the literal would otherwise end after the a.
    const Case cases[] = {
        {"NUL", std::string("a\0b", 3), "a" + replacements(1) + "b"},
        {"control characters", "\x01\x08\x0B\x0C\x0E\x1F", replacements(6)},
        {"a lone continuation byte", "a\x80", "a" + replacements(1)},
        {"a cut sequence", "\xE2\x82", replacements(2)},
        {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", replacements(2)},
        {"Java's NUL", "\xC0\x80", replacements(2)},
        {"Java's surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", replacements(6)},
        {"kept: tab, line feed, U+FFFD, U+10FFFF", "\t\n\xEF\xBF\xBD\xF4\x8F\xBF\xBF",
         "\t\n\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        KZS::DiagnosticsRecord::instance().clear();
        QXDictionary* dict = QXDictionary::create();
        dict->setObject(QXString::create("before"), "a");
        dict->setObject(QXString::create(c.value), "bad");
        // The same bytes serve as a key too, to show that keys are treated differently from
        // values.
        dict->setObject(QXString::create(c.value), c.value);
        dict->setObject(QXString::create("after"), "z");
        auto* back = dynamic_cast<QXDictionary*>(readBack(PropertyListWriter::toText(*dict)));
        ASSERT_TRUE(back) << c.name;
        const std::string& expected = c.written;
        EXPECT_EQ(dynamic_cast<QXString*>(back->objectForKey("bad"))->getString(), expected) << c.name;
        // False for the last case alone, whose text is legal throughout. There the fourth key must
        // survive and neither warning may appear.
        const bool changed = expected != c.value;
        const std::vector<std::string> keys = changed ? std::vector<std::string>{"a", "bad", "z"}
                                                      : std::vector<std::string>{"a", "bad", c.value, "z"};
        EXPECT_EQ(back->keys(), keys) << c.name;
        EXPECT_EQ(dump(back->objectForKey("a")) + dump(back->objectForKey("z")), "\"before\"\"after\"")
            << c.name;
        EXPECT_EQ(KZS::DiagnosticsRecord::instance().hasLogContaining("\"bad\" holds characters"), changed)
            << c.name;
        EXPECT_EQ(KZS::DiagnosticsRecord::instance().hasLogContaining("a key XML cannot carry"), changed)
            << c.name;
    }
}

// Two keys that differ only in what XML cannot carry never become one on the way back: each
// is left out by name, and a plain key beside them keeps its value.
TEST_F(PropertyListWriterTest, KeysThatXmlCannotCarryNeverCollapse) {
    KZS::DiagnosticsRecord::instance().clear();
    QXDictionary* dict = QXDictionary::create();
    dict->setObject(QXString::create("one"), "a\x01");
    dict->setObject(QXString::create("two"), "a\x02");
    dict->setObject(QXString::create("kept"), "a\xEF\xBF\xBD");
    dict->setObject(QXString::create("plain"), "a");
    // Replacing the bytes 01 and 02 in the keys would turn both into a followed by U+FFFD, which
    // is also the third key. Three entries would then share one key, and the reader would keep
    // only the last value.
    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*dict))), "{a\xEF\xBF\xBD:\"kept\",a:\"plain\"}");
    std::vector<std::string> dropped;
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        if (line.level == 6 && line.text.find("dropped") != std::string::npos) dropped.push_back(line.text);
    ASSERT_EQ(dropped.size(), 2u);
    // The key is quoted in the message with its control byte shown as a question mark, so the log
    // line itself stays printable.
    EXPECT_NE(dropped[0].find("\"a?\""), std::string::npos) << dropped[0];
}

TEST_F(PropertyListWriterTest, ValuesAreWrittenAsTheKindTheyWereReadAs) {
    // Holds one value of each kind in the writer's own layout. The spelling must survive as well:
    // 1.5e3 may not come back as 1500.
    const std::string body =
        "<dict>\n"
        "\t<key>i</key>\n\t<integer>-1500</integer>\n"
        "\t<key>r</key>\n\t<real>1.5e3</real>\n"
        "\t<key>t</key>\n\t<true/>\n"
        "\t<key>f</key>\n\t<false/>\n"
        "\t<key>d</key>\n\t<date>2013-10-29T08:30:00Z</date>\n"
        "\t<key>b</key>\n\t<data>SGVsbG8=</data>\n"
        "\t<key>s</key>\n\t<string>12</string>\n"
        "</dict>\n";
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "</plist>\n";
    auto* read = dynamic_cast<QXDictionary*>(readBack(text));
    ASSERT_TRUE(read);
    const std::string written = PropertyListWriter::toText(*read);
    // Searches for the body instead of comparing the whole text, because the input has no document
    // type while the writer adds one.
    EXPECT_NE(written.find(body), std::string::npos) << written;

    // Values put as text are strings, whatever they look like.
    QXDictionary* put = QXDictionary::create();
    put->setObject(QXString::create("12"), "n");
    put->setObject(QXString::create("true"), "b");
    EXPECT_NE(
        PropertyListWriter::toText(*put).find("<string>12</string>\n\t<key>b</key>\n\t<string>true</string>"),
        std::string::npos);
}

// The text wins over the kind: it is kept unchanged in a string element, and a warning names the
// key.
TEST_F(PropertyListWriterTest, AValueItsKindCannotCarryIsWrittenAsAString) {
    // The integer of twenty nines is beyond 64 bits, February has no 30th, SGVsbG8 has 7
    // characters where base64 needs a multiple of four, and SG=sbG8= has padding in the middle.
    const std::pair<QXString::Kind, const char*> cases[] = {
        {QXString::Kind::Integer, "12abc"},  {QXString::Kind::Integer, "99999999999999999999"},
        {QXString::Kind::Integer, ""},       {QXString::Kind::Real, "1.2.3"},
        {QXString::Kind::Real, "."},         {QXString::Kind::Real, "1e"},
        {QXString::Kind::Boolean, "yes"},    {QXString::Kind::Date, "2013-02-30T00:00:00Z"},
        {QXString::Kind::Date, "yesterday"}, {QXString::Kind::Data, "SGVsbG8"},
        {QXString::Kind::Data, "SG=sbG8="},
    };
    for (const auto& [kind, text] : cases) {
        KZS::DiagnosticsRecord::instance().clear();
        QXDictionary* dict = QXDictionary::create();
        auto* value = new QXString(text, kind);
        dict->setObject(value, "odd");
        value->release();
        const std::string written = PropertyListWriter::toText(*dict);
        // For the empty integer this looks for an opening tag followed directly by its closing
        // tag, so an empty string may not be written self-closed.
        EXPECT_NE(written.find("<string>" + std::string(text) + "</string>"), std::string::npos) << text;
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("\"odd\" does not fit its kind"))
            << text;
    }
}

// Deeper than the reader reads is refused whole, rather than written as a file that never reads.
TEST_F(PropertyListWriterTest, RefusesValuesNestedDeeperThanTheReaderReads) {
    // Tries both sides of the limit, taken from the parser's constant so that reader and writer
    // are held to the same depth.
    for (int levels : {PropertyListParser::kMaxDepth, PropertyListParser::kMaxDepth + 1}) {
        KZS::DiagnosticsRecord::instance().clear();
        QXArray* root = QXArray::create();
        QXArray* inner = root;
        // The root counts as level one, so the loop adds levels - 1 arrays; for three levels it
        // would add two.
        for (int level = 1; level < levels; ++level) {
            QXArray* next = QXArray::create();
            inner->addObject(next);
            inner = next;
        }
        const std::string text = PropertyListWriter::toText(*root);
        if (levels == PropertyListParser::kMaxDepth) {
            EXPECT_TRUE(readBack(text)) << levels;
        } else {
            EXPECT_EQ(text, "") << levels;
            // The message spells the limit out as a number, while the loop takes it from the
            // constant, so the two have to be kept in step.
            EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("nests deeper than 512 levels"))
                << levels;
        }
    }
}

}  // namespace
