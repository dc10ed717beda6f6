#pragma once

#include <string>

namespace KZS {
namespace testing {

// The bytes of a PNG file that holds only its signature and header chunk: all the engine
// reads of an image is its size, so tests write these in place of real images.
std::string pngHeader(int width, int height);

}  // namespace testing
}  // namespace KZS
