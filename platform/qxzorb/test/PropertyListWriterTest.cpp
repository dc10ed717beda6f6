#include <gtest/gtest.h>

#include <string>

#include "kzs/diagnostics/DiagnosticsRecord.h"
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

    static QXObject* readBack(const std::string& text) { return PropertyListReader::readText(text.data(), text.size()); }

    QXPoolManager* pools = QXPoolManager::sharedPoolManager();
};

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

TEST_F(PropertyListWriterTest, ReadsBackIntoAnEqualTree) {
    const char* awkward[] = {"<tag> & \"quoted\" 'single'", "]]>", "&amp; stays text", "a\r\nb\rc\n",
                             " padded ", " ", "", "\t", "h\xC3\xA9 \xE2\x82\xAC"};
    QXDictionary* root = QXDictionary::create();
    QXArray* values = QXArray::create();
    for (const char* text : awkward) {
        values->addObject(QXString::create(text));
        root->setObject(QXString::create(text), std::string("key ") + text);
    }
    QXDictionary* inner = QXDictionary::create();
    inner->setObject(values, "values");
    inner->setObject(QXArray::create(), "empty");
    root->setObject(inner, "zeta");
    root->setObject(QXString::create("last"), "alpha");

    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*root))), dump(root));
    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*values))), dump(values));
}

TEST_F(PropertyListWriterTest, LeavesOutAValueOfNoPropertyListKind) {
    QXDictionary* dict = QXDictionary::create();
    auto* bare = new QXObject();
    dict->setObject(bare, "bare");
    bare->release();
    dict->setObject(QXString::create("kept"), "text");
    EXPECT_EQ(dump(readBack(PropertyListWriter::toText(*dict))), R"({text:"kept"})");
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("skipped"));
}

}  // namespace
