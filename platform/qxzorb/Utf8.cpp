/*
 * Converts between UTF-8 and UTF-16 one code point at a time: toUtf16 reads through decode, and
 * fromUtf16 joins surrogate pairs and writes through append. Decoding is strict and reports a bad
 * sequence as length 0, while append puts U+FFFD for what it may not encode, so decode accepts
 * whatever append writes.
 */
#include "qxzorb/Utf8.h"

namespace qxzorb {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

}  // namespace

// `at` must lie inside the text. On failure codePoint is left untouched, which toUtf16 relies on.
// For E2 82 AC the lead gives 2, the next byte makes it 0x82 and the last 0x20AC, the euro sign.
std::size_t Utf8::decode(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The lowest code point that needs this many bytes.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte or F8 and above cannot begin a sequence.
        return 0;
    }
    // Rejects a sequence cut short by the end of the text before the loop could read past it.
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return 0;
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms (C0 80 for NUL), surrogates (two 3-byte halves) and values past the range.
    if (value < smallest || isSurrogate(value) || value > 0x10FFFF) return 0;
    codePoint = value;
    return length;
}

void Utf8::append(std::string& out, char32_t codePoint) {
    if (isSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf8::fromUtf16(const char16_t* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // increment skips the low half.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        append(out, unit);  // a surrogate left unpaired is replaced there
    }
    return out;
}

std::u16string Utf8::toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = kReplacement;
        const std::size_t length = decode(text, at, codePoint);
        // A bad byte is passed over alone, so that good text right after it survives: C3 28
        // becomes U+FFFD and then "(".
        at += length ? length : 1;
        if (codePoint < 0x10000) {
            out += static_cast<char16_t>(codePoint);
        } else {
            codePoint -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return out;
}

}  // namespace qxzorb
