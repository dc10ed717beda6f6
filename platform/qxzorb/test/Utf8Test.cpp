/*
 * Checks conversion between UTF-16 and UTF-8 in both directions, with malformed input expected to
 * become U+FFFD rather than vanish.
 */
#include <gtest/gtest.h>

#include <string>

#include "qxzorb/Utf8.h"

using qxzorb::Utf8;

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, Utf16BecomesStandardUtf8) {
    const struct {
        const char* name;
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {"NUL is one byte, not C0 80", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"a pair is one four-byte character", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"two- and three-byte characters", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {"a lone high half", std::u16string(1, u'\xD83D') + u"x", kReplacement + "x"},
        {"a lone low half", std::u16string(1, u'\xDE00'), kReplacement},
        {"a high half at the end", u"x" + std::u16string(1, u'\xD83D'), "x" + kReplacement},
    };
    // Passing the size lets the NUL case cover all three units instead of ending at the zero.
    for (const auto& c : cases) EXPECT_EQ(Utf8::fromUtf16(c.units.data(), c.units.size()), c.utf8) << c.name;
}

TEST(Utf8, Utf8BecomesUtf16WithBrokenBytesReplaced) {
    EXPECT_EQ(Utf8::toUtf16("h\xC3\xA9\xF0\x9F\x98\x80"), u"h\u00E9\U0001F600");
    EXPECT_EQ(Utf8::toUtf16("\xC0\x80"), u"\uFFFD\uFFFD") << "an overlong NUL";
    // ED may only be followed by 80 to 9F, so A0 breaks the sequence and each byte is replaced
    // separately.
    EXPECT_EQ(Utf8::toUtf16("\xED\xA0\xBD"), u"\uFFFD\uFFFD\uFFFD") << "a surrogate half";
    EXPECT_EQ(Utf8::toUtf16("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD") << "past U+10FFFF";
    // E2 82 begins a valid three-byte character, yet still gives one U+FFFD per byte, not one for
    // the whole fragment.
    EXPECT_EQ(Utf8::toUtf16("a\xE2\x82"), u"a\uFFFD\uFFFD") << "cut short";
}

}  // namespace
