/*
 * Checks number formatting and conversions between lists and text against fixed expected results,
 * including empty input and output variables that hold old content.
 */
#include <gtest/gtest.h>

#include <climits>

#include "nodes/HelperUtils.h"

using Items = std::vector<std::string>;

TEST(HelperUtils, WritesWholeNumbersWithThousandsSeparators) {
    // INT_MIN has no positive int counterpart, so a formatter that negates in int would fail on
    // it; the values here are also exact as floats.
    const std::pair<int, const char*> cases[] = {
        {1000, "1,000"},
        {999, "999"},
        {-5, "-5"},
        {-1500, "-1,500"},
        {1000000, "1,000,000"},
        {123456, "123,456"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelperUtils::intToStr(c.first, "0"), c.second);
        EXPECT_EQ(HelperUtils::floatToStr(c.first, "0"), c.second);
    }
    // Zero gives the second argument, even when that is empty.
    EXPECT_EQ(HelperUtils::intToStr(0, "None"), "None");
    EXPECT_EQ(HelperUtils::floatToStr(0, ""), "");
}

TEST(HelperUtils, SplitsTextIntoListKeepingEmptyPieces) {
    const std::pair<const char*, Items> cases[] = {
        {"a,b,", {"a", "b", ""}}, {"", {""}}, {"a,,b", {"a", "", "b"}}, {"one", {"one"}}, {",", {"", ""}},
    };
    for (const auto& c : cases) {
        // The old content shows whether the function replaces the list or appends to it.
        Items out{"stale"};
        HelperUtils::convertStringToList(c.first, out, ',');
        EXPECT_EQ(out, c.second) << '"' << c.first << '"';
    }
}

TEST(HelperUtils, JoinsListAndSplitsItBackWhenNoItemHoldsTheSeparator) {
    std::string out = "stale";
    HelperUtils::convertListToString({"a", "", "b"}, out, ',');
    EXPECT_EQ(out, "a,,b");
    // An empty list and a list of one empty item both give "", which splits back into one empty
    // item.
    HelperUtils::convertListToString({}, out, ',');
    EXPECT_EQ(out, "");
    HelperUtils::convertListToString({""}, out, ',');
    EXPECT_EQ(out, "");

    const Items tools{"BasicMeal", "Milk", "Soap"};
    HelperUtils::convertListToString(tools, out, ',');
    Items back;
    HelperUtils::convertStringToList(out, back, ',');
    EXPECT_EQ(back, tools);
}

TEST(HelperUtils, ReplacesOnlyTheFirstOccurrence) {
    std::string text = "x-y-x";
    EXPECT_TRUE(HelperUtils::str_replace(text, "x", "z"));
    EXPECT_EQ(text, "z-y-x");
    EXPECT_FALSE(HelperUtils::str_replace(text, "q", "z"));
    EXPECT_EQ(text, "z-y-x");
    // An empty search text is found at the start, so the replacement is inserted there.
    EXPECT_TRUE(HelperUtils::str_replace(text, "", ">"));
    EXPECT_EQ(text, ">z-y-x");
}
