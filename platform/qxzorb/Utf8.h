#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qxzorb {

// Standard UTF-8: shortest forms only, no surrogate code points, nothing past U+10FFFF.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The length of the well-formed sequence that starts at text[at], its code point in
    // `codePoint`; 0 when none starts there.
    static std::size_t decode(std::string_view text, std::size_t at, char32_t& codePoint);
    static void append(std::string& out, char32_t codePoint);

    // Unpaired surrogates become U+FFFD.
    static std::string fromUtf16(const char16_t* units, std::size_t count);
    // Each byte that starts no well-formed sequence becomes U+FFFD.
    static std::u16string toUtf16(std::string_view text);
};

}  // namespace qxzorb
