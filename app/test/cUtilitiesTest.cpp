/*
 * Pins down the text, number, range and time helpers of cUtilities, largely through tables of
 * input and expected output. Several lists already hold a value before the call, which shows
 * whether a function appends or replaces. The range tests send the same text through the list, set
 * and membership functions, because their answers must agree. Tests on left-out ranges clear the
 * shared DiagnosticsRecord before reading it, and the time tests set both the clock and the local
 * zone.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/utils/cUtilities.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/LocalTimeZone.h"

using KZS::testing::LocalTimeZone;
using qxUtils::cUtilities;
using Texts = std::vector<std::string>;
using Ints = std::vector<int>;

namespace {

TEST(cUtilities, SplitsDelimitedTextAsALineReaderDoes) {
    // A trailing delimiter ends the last item and does not open an empty one: "a,b," gives two
    // items and "," gives one empty item.
    const std::pair<const char*, Texts> cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {"", {}}, {",", {""}}, {"one", {"one"}},
    };
    for (const auto& c : cases) {
        // The item already present must survive, since results are appended.
        Texts items{"kept"};
        cUtilities::splitCommaDelimitedText(c.first, items);
        Texts expected{"kept"};
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        EXPECT_EQ(items, expected) << '"' << c.first << '"';
    }
    Texts items;
    cUtilities::splitDelimitedText("x|y", items, '|');
    EXPECT_EQ(items, (Texts{"x", "y"}));
}

TEST(cUtilities, ReadsIntegersTheCWay) {
    // Leading blanks are skipped, reading stops at the first character that is no digit, text
    // without a number gives 0, and a value above the int range is held at its maximum.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {" -7", -7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"99999999999", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(qxUtils::stoi(c.first), c.second) << '"' << c.first << '"';

    Ints values{9};
    // Empty text adds nothing, whereas an item that is not a number, such as x below, still counts
    // as 0.
    cUtilities::splitCommaDelimitedIntegers("", values);
    EXPECT_EQ(values, Ints{9});
    cUtilities::splitCommaDelimitedIntegers("3,x,-2", values);
    EXPECT_EQ(values, (Ints{3, 0, -2}));
}

TEST(cUtilities, FormatsByteValuesWithThousandsSeparators) {
    struct Case {
        double value;
        bool inKilobytes;
        int precision;
        const char* text;
    };
    // Kilobytes come from dividing by 1024, so 1048576 gives "1,024". Separators go into the whole
    // part alone, and the decimals follow the precision: 1000 with two gives "1,000.00".
    const Case cases[] = {
        {123456, false, 0, "123,456"},
        {2048, true, 1, "2.0"},
        {12345, false, 0, "12,345"},
        {1234.5, false, 1, "1,234.5"},
        {999, false, 0, "999"},
        {1000, false, 2, "1,000.00"},
        {0, false, 0, "0"},
        {-1234567, false, 0, "-1,234,567"},
        {1048576, true, 0, "1,024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cUtilities::formatByteValue(c.value, c.inKilobytes, c.precision), c.text) << c.value;
}

TEST(cUtilities, ExpandsRangeTexts) {
    // An empty piece ends the reading, so "1,,3" gives just 1, and a range running backwards gives
    // nothing. A lone negative number counts up to 0. The range ending at 2147483647 would
    // overflow an int counter that steps past its last value.
    const std::pair<const char*, Ints> cases[] = {
        {"1,3-5,8", {1, 3, 4, 5, 8}},
        {"5-3", {}},
        {"1,,3", {1}},
        {"", {}},
        {"2,2", {2, 2}},
        {"x", {0}},
        {"1,3,", {1, 3}},
        {"-5", {-5, -4, -3, -2, -1, 0}},
        {"-2-1", {-2, -1, 0, 1}},
        {"-3--2", {-3, -2}},
        {"2147483646-2147483647", {2147483646, 2147483647}},
        {"4294967301", {0}},
        {"99999999999", {0}},
        {"1-4294967297", {}},
        {"4294967297-3", {0}},
    };
    for (const auto& c : cases) {
        Ints list{100};
        // Passing true empties the list first, so the 100 disappears; the call with false further
        // down keeps its 7.
        cUtilities::getVectorFromRange(c.first, list, true);
        EXPECT_EQ(list, c.second) << '"' << c.first << '"';

        std::set<int> set;
        Ints collected;
        cUtilities::getIntsFromRange(c.first, set, collected);
        EXPECT_EQ(collected, c.second) << '"' << c.first << '"';
        EXPECT_EQ(set, std::set<int>(c.second.begin(), c.second.end())) << '"' << c.first << '"';
        // Some probes are what oversized numbers leave when cut to 32 bits: 4294967301 leaves 5
        // and 99999999999 leaves 1215752191. Neither may count as listed for those texts.
        for (int probe : {-5, 0, 1, 5, 1215752191, 2147483647}) {
            const bool listed = set.count(probe) != 0;
            EXPECT_EQ(cUtilities::isInRange(c.first, probe), listed) << '"' << c.first << "\" " << probe;
        }
    }
    Ints kept{7};
    cUtilities::getVectorFromRange("1-2", kept, false);
    EXPECT_EQ(kept, (Ints{7, 1, 2}));
    EXPECT_TRUE(cUtilities::isInRange("1,3-5,8", 4));
    EXPECT_FALSE(cUtilities::isInRange("1,3-5,8", 6));
}

TEST(cUtilities, LeavesOutOnlyTheSpansThatWouldTakeTheListPastItsLimit) {
    auto& record = KZS::DiagnosticsRecord::instance();
    record.clear();
    Ints list;
    // The middle span alone would pass the limit and is dropped whole, while the smaller pieces on
    // both sides of it are kept.
    cUtilities::getVectorFromRange("1,1-100000000,3-4", list, true);
    EXPECT_EQ(list, (Ints{1, 3, 4}));
    EXPECT_TRUE(record.hasLogContaining("lists at most 100000 values; left out: \"1-100000000\""));
    EXPECT_FALSE(cUtilities::isInRange("1,1-100000000,3-4", 99999999)) << "the question agrees with the list";
    EXPECT_TRUE(cUtilities::isInRange("1,1-100000000,3-4", 4));
    // A dropped span uses up none of the limit, so the single number after it is still listed.
    EXPECT_TRUE(cUtilities::isInRange("1-100000000,200000000", 200000000));

    Texts texts;
    std::set<std::string> set;
    // The spans hold 40000 and 60000 values, exactly the limit together, so the final 7 no longer
    // fits. The list keeps duplicates, which is why a 7 already present makes no difference.
    cUtilities::getIntsFromRange("60000-99999,0-59999,7", set, texts);
    EXPECT_EQ(texts.size(), 100000u) << "up to the limit is listed";

    std::set<int> ints;
    Ints collected;
    // This span holds 100001 values, one too many, and is left out entirely.
    cUtilities::addToRangeList("0-100000", ints, collected);
    EXPECT_TRUE(collected.empty());
}

// However long the text and however often it is read, one short line says what was left out.
TEST(cUtilities, ARangeTextLeftOutInPartIsLoggedOnceInShort) {
    // The first span fills the limit by itself, so all 100000 single numbers after it are left
    // out: three are named in the log and 99997 are counted.
    std::string text = "0-99999";
    for (int piece = 0; piece < 100000; ++piece) text += "," + std::to_string(piece);
    auto& record = KZS::DiagnosticsRecord::instance();
    record.clear();
    Ints list;
    cUtilities::getVectorFromRange(text, list, true);
    // Reads the same text a second time, which must not add another log line.
    EXPECT_FALSE(cUtilities::isInRange(text, -1));
    ASSERT_EQ(record.logs().size(), 1u) << "once for the text";
    const std::string& line = record.logs().front().text;
    EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
    EXPECT_NE(line.find(std::to_string(text.size()) + " characters"), std::string::npos) << line;
    EXPECT_NE(line.find("left out: \"0\", \"1\", \"2\" and 99997 more"), std::string::npos) << line;
    EXPECT_EQ(list.size(), 100000u);
}

TEST(cUtilities, ExpandsRangeTextsIntoTexts) {
    Texts list;
    // A piece that is no range is taken over as written, so 4294967296 keeps its digits here
    // although a list of ints gets 0 for it. The -1 still expands to -1 and 0.
    cUtilities::getVectorFromRange("Milk,3-4,-1,4294967296", list, true);
    EXPECT_EQ(list, (Texts{"Milk", "3", "4", "-1", "0", "4294967296"}));
    std::set<std::string> set;
    Texts collected;
    // Duplicates stay in the list but collapse in the set.
    cUtilities::getIntsFromRange("a,a", set, collected);
    EXPECT_EQ(collected, (Texts{"a", "a"}));
    EXPECT_EQ(set.size(), 1u);

    std::vector<float> floats{9.0f};
    // The floats are appended, x counts as 0, and the empty piece ends the reading before the 4.
    cUtilities::getFloatsFromRange("1.5,x,-2,,4", floats);
    EXPECT_EQ(floats, (std::vector<float>{9.0f, 1.5f, 0.0f, -2.0f}));
}

TEST(cUtilities, GivesTheNextRangePiece) {
    std::string piece;
    // The result is the position just behind the comma, ready to be passed to the next call; 0
    // says that the piece was the last.
    EXPECT_EQ(cUtilities::getNextRange("1,3-5", 0, piece), 2u);
    EXPECT_EQ(piece, "1");
    EXPECT_EQ(cUtilities::getNextRange("1,3-5", 2, piece), 0u);
    EXPECT_EQ(piece, "3-5");
}

TEST(cUtilities, ReplacesEveryOccurrenceWithoutOverlap) {
    struct Case {
        const char *text, *search, *replacement, *result;
    };
    // The search goes on behind the inserted text, so replacing x by xx in "xx" ends with "xxxx"
    // instead of matching its own output. An empty search text changes nothing.
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"Hi #babyName!", "#babyName", "Ondi", "Hi Ondi!"},
        {"a.b.c", ".", "::", "a::b::c"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"abc", "x", "y", "abc"},
        {"abab", "ab", "ab", "abab"},
        {"xx", "x", "xx", "xxxx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cUtilities::findReplace(c.text, c.search, c.replacement), c.result)
            << c.text << "/" << c.search;
}

TEST(cUtilities, SizesUtf8Sequences) {
    // The samples sit at both ends of each lead-byte range. Continuation bytes and values from
    // 0xF8 up count as 1, so a walk through malformed text still advances.
    const std::pair<unsigned char, int> cases[] = {
        {0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 2}, {0xDF, 2},
        {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 1}, {0xFF, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(cUtilities::getUtf8CharByteSize(c.first), c.second) << int(c.first);
    EXPECT_FALSE(cUtilities::isDebugMode());
}

class LocalTimeTest : public ::testing::Test {
protected:
    // The clock is static state and would otherwise stay set for later tests.
    void TearDown() override { KZS::SystemTime::useRealTime(); }

    static long secondsOf(const char* universal) {
        const boost::posix_time::ptime epoch(boost::gregorian::date(1970, 1, 1));
        return static_cast<long>((boost::posix_time::time_from_string(universal) - epoch).total_seconds());
    }
    static void setNow(const char* universal) {
        KZS::SystemTime::set(boost::posix_time::time_from_string(universal));
    }
};

TEST_F(LocalTimeTest, ShiftsUniversalSecondsByTheLocalOffsetDaylightSavingIncluded) {
    // In this notation the sign is reversed, so CET-1 lies one hour east of universal time. Summer
    // time runs from the last Sunday of March to the last Sunday of October.
    LocalTimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* universal;
        long offset;
    };
    const Case cases[] = {
        {"2024-01-15 23:30:00", 3600},  // winter: the local day has already turned
        {"2024-07-01 12:00:00", 7200},  // summer
        {"2040-07-01 12:00:00", 7200},  // after 2038
    };
    for (const Case& c : cases) {
        setNow(c.universal);
        EXPECT_EQ(cUtilities::getLocalTime(), secondsOf(c.universal) + c.offset) << c.universal;
    }
    setNow("2024-01-15 23:30:00");
    // Dividing by 86400 gives the day number: 23:30 plus one hour is already 00:30 on the 16th.
    EXPECT_EQ(cUtilities::getLocalTime() / 86400, secondsOf("2024-01-16 00:00:00") / 86400);
}

TEST_F(LocalTimeTest, WritesLocalTimeTexts) {
    // Five hours behind universal time in winter and four in summer. Summer time starts on the
    // second Sunday of March, the 10th in 2024, so 5 March still has the winter offset.
    LocalTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    setNow("2024-03-05 14:07:09");
    EXPECT_EQ(cUtilities::getTimeAsString(), "05-03-2024 09:07:09");
    EXPECT_EQ(cUtilities::getTimeAsStringFileFormat(), "05-03-2024_09-07-09");
    setNow("2024-07-04 03:00:00");
    // Four hours back from 03:00 crosses midnight, so the date must change as well.
    EXPECT_EQ(cUtilities::getTimeAsString(), "03-07-2024 23:00:00");
    EXPECT_EQ(cUtilities::getLocalTime(), secondsOf("2024-07-04 03:00:00") - 4 * 3600);
}

}  // namespace
