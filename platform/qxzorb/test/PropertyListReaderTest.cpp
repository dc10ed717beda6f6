/*
 * Checks that property list text becomes the right tree of values, and that text the reader
 * refuses gives null, a logged error and nothing left in the autorelease pool. The tests wrap
 * small bodies with plist(), read them through readDictionary() or PropertyListReader::readText(),
 * then compare the dumped tree or search the diagnostics record. That record is one shared
 * instance that keeps its entries until it is cleared, so the loops that expect an error clear it
 * on each round. The pool manager is shared too: the fixture pushes a pool before a test and pops
 * it afterwards, which ends the life of results that nobody retained.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/PropertyListReader.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"
#include "qxzorb/test/ValueDump.h"

using namespace qxzorb;
using qxzorb::testing::dump;

namespace {

// Has to stay the first thing in a document, because XML allows a declaration only at the very
// start.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Both identifiers inside one pair of quotes, as the model fixtures write it.
const std::string kRunTogetherDoctype =
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// The line breaks around the body sit directly inside the plist element, so a reader that took
// white space there for stray text would fail on these documents. With an empty body the element
// holds nothing but line breaks.
std::string plist(const std::string& body) {
    return kDeclaration + kRunTogetherDoctype + "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Level and tag must both match, so an entry of another level or from another part of the program
// does not count as a refusal by the reader.
bool loggedError() {
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        if (line.level == 6 && line.tag == "QX") return true;
    return false;
}

// Passes the length explicitly, so text with a NUL inside, such as the binary case, reaches the
// reader whole. The result belongs to the current pool: retain it to keep it past the next pop.
QXDictionary* readDictionary(const std::string& text) {
    return QXDictionary::createWithContentsOfFile(text.data(), text.size());
}

// Every test drains what it read.
class PropertyListReaderTest : public ::testing::Test {
protected:
    // Gives each test a pool of its own, so whatever the test autoreleases is gone before the next
    // one starts.
    void SetUp() override { pools->push(); }
    void TearDown() override { pools->pop(); }

    // Set when the fixture is constructed, which gtest does before it calls SetUp(), so the
    // pointer is ready for the first push.
    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
};

// Compares whole trees through dump(), which prints keys bare and scalars in quotes whatever
// element they came from: an integer 1500 and a string 1500 look alike here. The kind a value was
// read as therefore needs a check of its own, as the writer's tests do on the written text.
TEST_F(PropertyListReaderTest, ReadsDocumentsBackExactly) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // In the entities case &#233; becomes the two bytes C3 A9, &#x41; becomes A, and
    // &#0000000000066; becomes B, since leading zeros do not change the number. The expected
    // literal is split after \xA9 because the A and B that follow are hex digits and would
    // otherwise be taken into the escape. In the repeated key case a is set to 1 and later to 2,
    // and the result lists a first with 2.
    const Case cases[] = {
        {"every value kind",
         plist("<dict><key>s</key><string>text</string><key>i</key><integer>1500</integer>"
               "<key>r</key><real>1.1</real><key>t</key><true/><key>f</key><false/>"
               "<key>d</key><date>2013-10-29T00:00:00Z</date><key>b</key><data>SGVsbG8=</data></dict>"),
         R"({s:"text",i:"1500",r:"1.1",t:"true",f:"false",d:"2013-10-29T00:00:00Z",b:"SGVsbG8="})"},
        {"nested containers keep document order",
         plist("<dict><key>zeta</key><array><string>a</string><dict><key>y</key><integer>2</integer>"
               "<key>x</key><integer>1</integer></dict><array><true/></array></array>"
               "<key>alpha</key><dict><key>inner</key><array/></dict><key>empty</key><dict></dict></dict>"),
         R"({zeta:["a",{y:"2",x:"1"},["true"]],alpha:{inner:[]},empty:{}})"},
        {"tabs and line breaks between elements",
         plist("<dict>\n\t<key>a</key>\n\t\t<array>\n\t\t\t<string>x</string>\n\t\t</array>\r\n"
               "\t<key>b</key>  <dict>\n\t</dict>\n</dict>"),
         R"({a:["x"],b:{}})"},
        {"numbers are trimmed, strings are not",
         plist("<dict><key>i</key><integer>\n\t42 </integer><key>r</key><real> 1.5\n</real>"
               "<key>s</key><string> padded </string><key>w</key><string> </string>"
               "<key>e</key><string></string><key>n</key><string/></dict>"),
         R"({i:"42",r:"1.5",s:" padded ",w:" ",e:"",n:""})"},
        {"entities and character data decoded",
         plist(
             "<dict><key>k&amp;y</key><string>&lt;&amp;&gt;&quot;&apos;&#233;&#x41;&#0000000000066;</string>"
             "<key>c</key><string>a<![CDATA[<b>&amp;]]>c</string><key>u</key><string>h\xC3\xA9</string></"
             "dict>"),
         "{k&y:\"<&>\"'\xC3\xA9"
         "AB\",c:\"a<b>&amp;c\",u:\"h\xC3\xA9\"}"},
        {"line breaks inside a string are normalised",
         plist("<dict><key>s</key><string>a\r\nb\rc</string></dict>"), "{s:\"a\nb\nc\"}"},
        {"a repeated key keeps its place and takes the last value",
         plist("<dict><key>a</key><string>1</string><key>b</key><string>x</string>"
               "<key>a</key><string>2</string></dict>"),
         R"({a:"2",b:"x"})"},
        {"white space beside character data and comments is kept",
         plist(
             "<dict><key>a</key><string> <![CDATA[x]]> </string><key>b</key><string>1 <!-- c --> 2</string>"
             "<key>c</key><string><![CDATA[]]></string><key>d</key><string>\n<![CDATA[y]]></string></dict>"),
         "{a:\" x \",b:\"1  2\",c:\"\",d:\"\ny\"}"},
        {"comments are ignored",
         plist("<!-- head --><dict><!-- a --><key>a</key><!-- b --><string>1<!-- c --></string></dict>"),
         R"({a:"1"})"},
        {"standard document type",
         kDeclaration +
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict/></plist>",
         "{}"},
        {"document type with an internal subset",
         "<!DOCTYPE plist SYSTEM \"plist.dtd\" [ <!ELEMENT plist ANY> ]><plist><dict/></plist>", "{}"},
        {"no declaration and no document type", "<plist><dict><key>a</key><true/></dict></plist>",
         R"({a:"true"})"},
        {"an array at the root", plist("<array><integer>1</integer><string>2</string></array>"),
         R"(["1","2"])"},
    };
    for (const Case& c : cases) {
        // Sampled afresh for each case, because earlier roots stay in the fixture's pool until
        // TearDown().
        const std::size_t pending = pools->pendingCount();
        EXPECT_EQ(dump(PropertyListReader::readText(c.text.data(), c.text.size())), c.expected) << c.name;
        // Containers must hold the sole reference to their children. A child that was autoreleased
        // as well would raise the count by more than one.
        EXPECT_EQ(pools->pendingCount(), pending + 1) << c.name << ": only the root is autoreleased";
        EXPECT_FALSE(loggedError()) << c.name;
    }
}

// Shows that scalars of different elements all arrive as QXString and convert on request, so a
// caller may ask a real written as 11 for an int.
TEST_F(PropertyListReaderTest, ScalarsConvertFromTheirText) {
    QXDictionary* dict = readDictionary(
        plist("<dict><key>realEleven</key><real>11</real><key>count</key><integer>1500</integer>"
              "<key>ratio</key><real>1.1</real><key>yes</key><true/><key>no</key><false/></dict>"));
    ASSERT_TRUE(dict);
    // Gives null both for a missing key and for a value that is not a string, so the assertion
    // below covers the two before anything is dereferenced.
    auto scalar = [dict](const char* key) { return dynamic_cast<QXString*>(dict->objectForKey(key)); };
    ASSERT_TRUE(scalar("realEleven") && scalar("count") && scalar("ratio") && scalar("yes") && scalar("no"));
    EXPECT_EQ(scalar("realEleven")->intValue(), 11);
    EXPECT_EQ(scalar("count")->intValue(), 1500);
    // Exact comparison is intended: the conversion has to give the same float that the compiler
    // gives for 1.1f.
    EXPECT_EQ(scalar("ratio")->floatValue(), 1.1f);
    EXPECT_TRUE(scalar("yes")->boolValue());
    EXPECT_FALSE(scalar("no")->boolValue());
}

// A refusal has three parts, checked for each case: a null result, a logged error, and a pool
// count equal to the one before the call. The last matters for faults found late, when part of the
// tree has already been built.
TEST_F(PropertyListReaderTest, RefusesBadInputWithALoggedReason) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Puts the text inside an otherwise valid string element, so that the text alone can be the
    // cause of the refusal.
    auto inString = [](const std::string& text) {
        return plist("<dict><key>a</key><string>" + text + "</string></dict>");
    };
    // The binary case gives its length, 8 letters and digits plus 3 bytes, because the NUL would
    // otherwise end the string early. The reference 4294967362 is 4294967296 + 66, so a 32-bit sum
    // that wraps would yield 66, the letter B, and accept it; the range has to be checked while
    // the digits are being added up.
    const Case cases[] = {
        {"empty", ""},
        {"only white space", " \n\t"},
        {"garbage", "this is not XML at all"},
        {"binary", std::string("bplist00\0\x01\x02", 11)},
        {"unclosed string", plist("<dict><key>a</key><string>x</dict>")},
        {"unclosed dict", kDeclaration + "<plist><dict><key>a</key><string>x</string></plist>"},
        {"mismatched end tag", plist("<dict><key>a</key><string>x</strong></dict>")},
        {"not a property list", kDeclaration + "<html><body/></html>"},
        {"dict without plist", "<dict><key>a</key><string>x</string></dict>"},
        {"second root element", plist("<dict/>") + "<plist><dict/></plist>"},
        {"empty plist", plist("")},
        {"two values in plist", plist("<dict/><dict/>")},
        {"key without a value", plist("<dict><key>a</key></dict>")},
        {"value without a key", plist("<dict><string>x</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><float>1</float></dict>")},
        {"element inside a string", plist("<dict><key>a</key><string>x<b/></string></dict>")},
        {"element inside a key", plist("<dict><key>a<b/></key><string>x</string></dict>")},
        {"text inside a dict", plist("<dict>stray<key>a</key><string>x</string></dict>")},
        {"text inside an array", plist("<array><string>x</string>stray</array>")},
        {"text beside the root value", plist("<dict/>stray")},
        {"a fault deep inside tables and lists",
         plist("<dict><key>a</key><string>1</string><key>l</key><array><string>x</string>"
               "<dict><key>b</key><string>2</string><key>c</key></dict></array></dict>")},
        {"unknown reference", plist("<dict><key>a</key><string>&nbsp;</string></dict>")},
        {"reference to NUL", inString("&#0;")},
        {"reference to a surrogate", inString("&#xD800;")},
        {"reference past the last character", inString("&#x110000;")},
        {"reference that wraps 32 bits round to 'B'", inString("&#4294967362;")},
        {"reference without digits", inString("&#x;")},
        {"reference with a stray letter", inString("&#12a;")},
        {"reference with an upper-case X", inString("&#X41;")},
        {"reference without its semicolon", inString("&amp")},
        {"unclosed character data", inString("<![CDATA[x")},
        {"unclosed attribute value", plist("<dict a=\"1><key>a</key><string>x</string></dict>")},
        {"unclosed comment", plist("<dict><!-- <key>a</key><string>x</string></dict>")},
    };
    for (const Case& c : cases) {
        // Without this, the error logged by one case would satisfy the check of the next.
        KZS::DiagnosticsRecord::instance().clear();
        const std::size_t pending = pools->pendingCount();
        EXPECT_EQ(readDictionary(c.text), nullptr) << c.name;
        EXPECT_TRUE(loggedError()) << c.name;
        EXPECT_EQ(pools->pendingCount(), pending) << c.name << ": nothing half-built is left behind";
    }
}

// Both roots are well formed property lists, and readText() accepts an array at the root. The
// refusal comes from the dictionary creator, hence the check for its own message instead of any
// error.
TEST_F(PropertyListReaderTest, DictionaryCreatorsRefuseAnotherRoot) {
    for (const char* root : {"<array><string>x</string></array>", "<string>x</string>"}) {
        KZS::DiagnosticsRecord::instance().clear();
        EXPECT_EQ(readDictionary(plist(root)), nullptr) << root;
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("no dictionary at its root")) << root;
    }
}

// Each shorter prefix must be refused, including the empty one and those that end inside a tag, a
// reference or the white space between elements. No prefix may come back as a smaller but valid
// dictionary.
TEST_F(PropertyListReaderTest, RefusesTheDocumentCutAtAnyPoint) {
    const std::string whole = plist(
        "<dict>\n\t<key>name</key>\n\t<string>Hand &amp; glove</string>\n\t<key>list</key>\n"
        "\t<array>\n\t\t<integer>1</integer>\n\t\t<true/>\n\t</array>\n</dict>");
    // Proves the full text readable first, so the refusals below can only come from the cut.
    ASSERT_TRUE(readDictionary(whole));
    // Points just past the closing plist tag. The line break after it is not needed, so a cut at
    // this length would still be a complete document; the loop stops one short, where the final >
    // is missing.
    const std::size_t end = whole.rfind("</plist>") + std::string("</plist>").size();
    for (std::size_t length = 0; length < end; ++length) {
        KZS::DiagnosticsRecord::instance().clear();
        EXPECT_EQ(QXDictionary::createWithContentsOfFile(whole.data(), length), nullptr)
            << "cut at " << length;
        EXPECT_TRUE(loggedError()) << "cut at " << length;
    }
}

// The depth is far beyond any real document. A reader that called itself once per level without a
// limit could exhaust the stack here, so the refusal must come while reading down, before the
// nesting is followed to its end.
TEST_F(PropertyListReaderTest, RefusesValuesNestedTooDeeply) {
    const int depth = 100000;
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<array>";
    for (int i = 0; i < depth; ++i) body += "</array>";
    const std::string text = plist("<dict><key>deep</key>" + body + "</dict>");
    EXPECT_EQ(readDictionary(text), nullptr);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("nested deeper"));
}

TEST_F(PropertyListReaderTest, ReadsAFileAndReportsAMissingOne) {
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ondi-plist-" + std::to_string(::getpid()) + ".plist");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path) << plist("<dict><key>a</key><integer>7</integer></dict>");
    EXPECT_EQ(dump(QXDictionary::createWithContentsOfFile(path.c_str())), R"({a:"7"})");
    EXPECT_FALSE(loggedError());

    std::filesystem::remove(path);
    EXPECT_EQ(QXDictionary::createWithContentsOfFile(path.c_str()), nullptr);
    // The message has to name the path, so that a log shows which file was missing.
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(path.string()));

    // Removes the error about the missing file, so the last check sees only what the null path
    // logs.
    KZS::DiagnosticsRecord::instance().clear();
    EXPECT_EQ(QXDictionary::createWithContentsOfFile(nullptr), nullptr);
    EXPECT_TRUE(loggedError());
}

// Fixes who owns what after a read: the pool holds the one reference to the root, and the root
// holds the one reference to its list. Popping the pool therefore frees the tree, and dict must
// not be used after that.
TEST_F(PropertyListReaderTest, ResultIsAutoreleasedAndOwnsItsChildren) {
    const std::size_t before = pools->pendingCount();
    pools->push();
    QXDictionary* dict =
        readDictionary(plist("<dict><key>list</key><array><string>x</string></array></dict>"));
    ASSERT_TRUE(dict);
    EXPECT_EQ(pools->pendingCount(), before + 1);
    EXPECT_EQ(dict->retainCount(), 1u);
    EXPECT_EQ(dict->objectForKey("list")->retainCount(), 1u);
    pools->pop();
    EXPECT_EQ(pools->pendingCount(), before);
}

// Values share their memory with the rest of their document: one kept, from either end of a
// large document and on another thread, must outlive the document and the next one read.
TEST_F(PropertyListReaderTest, AValueKeptOutlivesItsDocument) {
    std::string items;
    // Each text carries its index, so a string whose memory was reused by a later document would
    // show up as the wrong text.
    for (int i = 0; i < 5000; ++i) items += "<string>item " + std::to_string(i) + " of a long list</string>";
    pools->push();
    QXDictionary* dict = readDictionary(plist("<dict><key>list</key><array>" + items + "</array></dict>"));
    ASSERT_TRUE(dict);
    auto* list = dynamic_cast<QXArray*>(dict->objectForKey("list"));
    ASSERT_TRUE(list && list->count() == 5000);
    QXObject* first = list->objectAtIndex(0);
    QXObject* last = list->objectAtIndex(4999);
    // Only these two are retained. After the pop below, dict and list may no longer be touched.
    first->retain();
    last->retain();
    pools->pop();
    std::thread([] {
        // Pools belong to a thread, so this one pushes and pops its own around the read.
        QXPoolManager::sharedPoolManager()->push();
        readDictionary(plist("<dict><key>other</key><string>another document</string></dict>"));
        QXPoolManager::sharedPoolManager()->pop();
    }).join();
    EXPECT_EQ(dynamic_cast<QXString*>(first)->getString(), "item 0 of a long list");
    EXPECT_EQ(dynamic_cast<QXString*>(last)->getString(), "item 4999 of a long list");
    // The last reference to one value is given up on a thread that did not create it, the other
    // here. Joining first makes the two releases run one after the other.
    std::thread([first] { first->release(); }).join();
    last->release();
}

}  // namespace
