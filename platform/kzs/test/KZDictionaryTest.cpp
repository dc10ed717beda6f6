/*
 * Reads small property lists through KZDictionary and checks its typed getters, its answer to
 * unusable input and its shared ownership. A value of the wrong kind gives the caller's default, a
 * null array or an empty dictionary, and a failed read gives an empty dictionary, so callers need
 * no error path of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "kzs/KZDictionary.h"
#include "kzs/test/TempDocumentsTest.h"

namespace {

class KZDictionaryTest : public TempDocumentsTest {
protected:
    // The argument is only the inside of the root dictionary; the wrapper is added here.
    KZDictionary read(const std::string& root) {
        writeFile(documentsPath("d.plist"),
                  R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + root +
                      "</dict></plist>");
        return KZDictionary::createWithContentsOfFile(documentsPath("d.plist"));
    }
};

TEST_F(KZDictionaryTest, TypedGettersReadScalarsAndAnswerTheDefaultForAnythingElse) {
    // One key for each kind of value, so every getter can be tried on a fitting and on an
    // unfitting one.
    const KZDictionary d = read(R"(<key>i</key><integer>7</integer><key>r</key><real>2.5</real>
        <key>t</key><true/><key>f</key><false/><key>s</key><string>hi</string>
        <key>a</key><array><string>x</string></array><key>d</key><dict><key>k</key><integer>1</integer></dict>)");
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(7, d.getInt("i", -1));
    // Numbers convert between kinds: 2.5 read as an integer loses its fraction and gives 2.
    EXPECT_EQ(2, d.getInt("r", -1));
    EXPECT_EQ(2.5f, d.getFloat("r", -1));
    EXPECT_EQ(7.0f, d.getFloat("i", -1));
    EXPECT_TRUE(d.getBool("t", false));
    EXPECT_FALSE(d.getBool("f", true));
    EXPECT_EQ("hi", d.getString("s", "none"));
    EXPECT_EQ("7", d.getString("i"));
    // Absent keys and values of another kind take the default.
    EXPECT_EQ(-1, d.getInt("missing", -1));
    EXPECT_EQ(-9999, d.getInt("d", -9999));
    EXPECT_EQ("none", d.getString("a", "none"));
    EXPECT_TRUE(d.getBool("a", true));
    EXPECT_EQ(nullptr, d.getArray("s"));
    ASSERT_NE(nullptr, d.getArray("a"));
    EXPECT_EQ(1u, d.getArray("a")->count());
    // Unlike getArray, a mismatch here gives an empty dictionary and not null, so calls can be
    // chained as in the next line.
    EXPECT_TRUE(d.getDictionary("a").isEmpty());
    EXPECT_EQ(1, d.getDictionary("d").getInt("k"));
    EXPECT_EQ(1u, d.count("a"));
    EXPECT_EQ(0u, d.count("missing"));
}

TEST_F(KZDictionaryTest, AnUnreadableFileOrANonDictionaryIsEmpty) {
    EXPECT_TRUE(KZDictionary::createWithContentsOfFile("").isEmpty());
    EXPECT_TRUE(KZDictionary::createWithContentsOfFile(documentsPath("none.plist")).isEmpty());
    // Breaks off after a key, with neither value nor closing tags.
    writeFile(documentsPath("bad.plist"), "<plist><dict><key>a</key>");
    EXPECT_TRUE(KZDictionary::createWithContentsOfFile(documentsPath("bad.plist")).isEmpty());
    // An engine object of another type is treated like a missing one.
    EXPECT_TRUE(KZDictionary::createWithDictionary(engine::String::create("x")).isEmpty());
    EXPECT_TRUE(KZDictionary::createWithDictionary(nullptr).isEmpty());
    const KZDictionary empty;
    EXPECT_EQ(3, empty.getInt("a", 3));
    EXPECT_EQ(0u, empty.count("a"));
}

// Copies share the dictionary and keep it alive past the pool that made it.
TEST_F(KZDictionaryTest, ACopyOutlivesTheOriginalAndThePool) {
    KZDictionary kept;
    {
        const KZDictionary original = read("<key>n</key><integer>4</integer>");
        kept = original;
    }
    // The original has left its scope and the pool lets go of its objects here, so only the hold
    // that `kept` has on the dictionary keeps the 4 readable.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(4, kept.getInt("n"));
}

}  // namespace
