/*
 * Builds the signature and header chunk of a PNG as raw bytes, without a checksum.
 */
#include "kzs/testing/PngHeader.h"

namespace KZS {
namespace testing {

std::string pngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Big-endian, as PNG requires: 300 becomes 00 00 01 2c.
    for (int value : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xff);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

}  // namespace testing
}  // namespace KZS
