/*
 * Draws nodes into small off-screen targets and compares the pixels read back with the expected
 * ones; other tests feed handmade PNG bytes to Image or count how often text is rasterized.
 * spriteOf makes a sprite from a painter function, and render draws a node alone and returns an
 * image that the caller has to release. Images count rows from the top, while node positions count
 * from the bottom, so the expected coordinates switch between the two. Memory use is tested in
 * child processes, so that the limit put on them does not reach the other tests.
 */
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "EngineTest.h"
#include "engine/base/BlendFunc.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/TextRasterizer.h"
#include "engine/textures/Texture2D.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/PixelFolders.h"
#include "kzs/testing/PngHeader.h"

using namespace engine;
using KZS::testing::PixelFolders;

namespace {

const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kClear{0, 0, 0, 0};

// Four quadrants: red top left, green top right, blue bottom left, half-transparent white bottom right.
Color4B quadrants(int x, int y, int width, int height) {
    // Integer halves, with y counted from the top: in a 4 x 2 image, columns 0 and 1 are left and
    // row 0 alone is top.
    bool left = x < width / 2, top = y < height / 2;
    if (top) return left ? kRed : kGreen;
    return left ? kBlue : Color4B{255, 255, 255, 128};
}

bool near(const Color4B& a, const Color4B& b) {
    // Blending and opacity round to whole channel values, so a difference of one step is accepted.
    auto close = [](int u, int v) { return std::abs(u - v) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// A chunk as a PNG file holds it: length, name, data and the CRC of name and data.
std::string pngChunk(const std::string& name, const std::string& data) {
    std::string chunk;
    // The length is that of the data alone, without name or CRC, and goes high byte first: 13
    // bytes give 0, 0, 0, 13.
    for (int shift : {24, 16, 8, 0}) chunk += static_cast<char>((data.size() >> shift) & 0xff);
    const std::string covered = name + data;
    std::uint32_t crc = 0xffffffff;
    // The bytes are taken as unsigned; a negative char would be sign-extended and disturb the
    // upper 24 bits of the CRC.
    for (unsigned char byte : covered) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    crc ^= 0xffffffff;
    chunk += covered;
    for (int shift : {24, 16, 8, 0}) chunk += static_cast<char>((crc >> shift) & 0xff);
    return chunk;
}

// A well-formed start of an RGBA PNG of that size, up to its (empty) image data.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string header;
    for (std::uint32_t value : {width, height})
        for (int shift : {24, 16, 8, 0}) header += static_cast<char>((value >> shift) & 0xff);
    // The length is given because the text holds zero bytes: read as a plain C string it would end
    // after two, leaving a header of 10 bytes instead of 13.
    header += std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", "");
}

// A 64 x 64 RGBA PNG of one colour whose compressed data goes on past its rows, first with data
// that inflates, then with data that does not.
std::string pngWithDataPastItsRows(const Color4B& colour) {
    std::string rows;
    for (int row = 0; row < 64; ++row) {
        // Each PNG row begins with a filter byte, here 0 for unfiltered, so a row takes 1 + 64 * 4
        // = 257 bytes and all of them 16448.
        rows += '\0';
        for (int x = 0; x < 64; ++x)
            rows += std::string{char(colour.r), char(colour.g), char(colour.b), char(colour.a)};
    }
    // Stored deflate blocks: a type byte, then the length and its complement, low byte first.
    auto stored = [](const std::string& data) {
        // The length has 16 bits, so a block holds at most 65535 bytes. The 16448 bytes of rows
        // are 0x4040, with the complement 0xbfbf. The leading zero also marks the block as not the
        // last, so an inflater would go on to the next one.
        const std::size_t n = data.size();
        return std::string{'\0', char(n & 0xff), char(n >> 8), char(~n & 0xff), char((~n >> 8) & 0xff)} +
               data;
    };
    // The rows are followed by a valid block of 4096 bytes and then by a byte whose low three bits
    // are all set, which announces a last block of the reserved type. An inflater that gets that
    // far reports an error.
    const std::string deflated =
        "\x78\x01" + stored(rows) + stored(std::string(4096, 'x')) + "\x07 not deflate";
    std::string header;
    for (std::uint32_t side : {64u, 64u})
        for (int shift : {24, 16, 8, 0}) header += static_cast<char>((side >> shift) & 0xff);
    header += std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", deflated) + pngChunk("IEND", "");
}

// For a child process: address space for what it holds now and `bytes` more.
void limitAddressSpace(std::size_t bytes) {
    // The first number in statm is the whole virtual size of the process in pages, which is what
    // RLIMIT_AS limits.
    std::size_t pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    // Exit code 3 differs from the 0 and 1 of the tests, so a limit that could not be set does not
    // pass for a result.
    if (!statm || std::fscanf(statm, "%zu", &pages) != 1) std::_Exit(3);
    std::fclose(statm);
    const rlimit limit{pages * 4096 + bytes, pages * 4096 + bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
}

std::string text(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class RenderTextureTest : public engine::testing::EngineTest {
protected:
    Sprite* spriteOf(int width, int height, const PixelFolders::Painter& paint) {
        Image* image = PixelFolders::newImage(width, height, paint);
        auto* texture = new Texture2D();
        // The texture is set up before the image is released, and the sprite is made before the
        // texture is released, so nothing is freed while still needed. The caller gets the sprite
        // without a reference to give back.
        texture->initWithImage(image);
        image->release();
        Sprite* sprite = Sprite::createWithTexture(texture);
        texture->release();
        return sprite;
    }

    // The pixels of the node drawn alone into a target of the given size, cleared to the colour.
    Image* render(Node* node, int width, int height, const Color4B& clear = kClear) {
        RenderTexture* target = RenderTexture::create(width, height);
        // Channels go from 0 to 255 in Color4B and from 0 to 1 here.
        target->beginWithClear(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
        node->visit();
        target->end();
        // Asks for the flipped copy, whose first row is the top one, as the painters and the
        // expected pixels count. The caller owns the image.
        return target->newImage(true);
    }

    PixelFolders folders;
};

// The pixels a label lights, counted in the left and right halves of a 100 x 40 target.
struct LitPixels {
    int left = 0;
    int right = 0;
    // Stays true when no pixel is lit at all, so it means something only together with a check
    // that some are.
    bool onlyInTheColour = true;
};

TEST_F(RenderTextureTest, ALabelDrawsItsGlyphsInItsColourPlacedByItsAlignment) {
    auto lit = [this](const std::string& string, TextHAlignment alignment) {
        Label* label =
            Label::createWithTTF(string, "Arial", 20, Size(100, 40), alignment, TextVAlignment::CENTER);
        // Puts the lower left corner of the label's 100 x 40 box at the origin, so the box fills
        // the target and the alignment alone decides which half is lit.
        label->setAnchorPoint(Vec2::ZERO);
        label->setColor(Color3B{255, 0, 0});
        Image* drawn = render(label, 100, 40);
        LitPixels pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Color4B pixel = drawn->getPixel(x, y);
                // Edge pixels with partial alpha count as lit; only fully transparent ones are
                // skipped.
                if (pixel.a == 0) continue;
                (x < 50 ? pixels.left : pixels.right) += 1;
                pixels.onlyInTheColour = pixels.onlyInTheColour && pixel.g == 0 && pixel.b == 0;
            }
        }
        drawn->release();
        return pixels;
    };
    const LitPixels right = lit("88", TextHAlignment::RIGHT);
    EXPECT_EQ(right.left, 0);
    EXPECT_GT(right.right, 50);
    EXPECT_TRUE(right.onlyInTheColour);
    const LitPixels left = lit("88", TextHAlignment::LEFT);
    EXPECT_EQ(left.right, 0);
    // Equal counts show that the alignment moves the glyphs without cutting any off or drawing
    // them differently.
    EXPECT_EQ(left.left, right.right) << "the same glyphs, moved";
    EXPECT_LT(lit("1", TextHAlignment::LEFT).left, left.left) << "each text its own glyphs";
    EXPECT_EQ(lit("", TextHAlignment::LEFT).left, 0);
}

// A label keeps its rasterized text from one drawing to the next, as a texture would be kept.
TEST_F(RenderTextureTest, ALabelRasterizesItsTextAgainOnlyWhenWhatItShowsChanges) {
    struct Case {
        const char* change;
        std::function<void(Label&)> apply;
        bool rasterizesAgain;
    };
    // What can be applied while drawing, such as colour, opacity, alignment and position, must
    // leave the count alone. What changes the shape of the glyphs, their line breaks or their
    // resolution must raise it by one.
    const Case cases[] = {
        {"nothing", [](Label&) {}, false},
        {"the same text", [](Label& l) { l.setString("Milk"); }, false},
        {"the colour",
         [](Label& l) {
             l.setColor(Color3B{0, 255, 0});
         },
         false},
        {"the opacity", [](Label& l) { l.setOpacity(128); }, false},
        {"the alignment", [](Label& l) { l.setHorizontalAlignment(TextHAlignment::RIGHT); }, false},
        {"the position", [](Label& l) { l.setPosition(10, 5); }, false},
        {"the text", [](Label& l) { l.setString("Water"); }, true},
        {"the font", [](Label& l) { l.setFontName("Verdana"); }, true},
        {"the size", [](Label& l) { l.setFontSize(21); }, true},
        {"the dimensions' width", [](Label& l) { l.setDimensions(Size(30, 40)); }, true},
        {"the wrap width", [](Label& l) { l.setWidth(30); }, true},
        {"the content scale", [this](Label&) { director()->setContentScaleFactor(2); }, true},
    };
    for (const Case& c : cases) {
        // The content scale belongs to the director and not to the label, so it is put back before
        // each label is made.
        director()->setContentScaleFactor(1);
        Label* label = Label::createWithTTF("Milk", "Arial", 20);
        label->setAnchorPoint(Vec2::ZERO);
        // The counter runs on over all labels, so only differences from this value mean anything.
        const std::size_t before = TextRasterizer::getImageCount();
        for (int drawing = 0; drawing < 2; ++drawing) render(label, 100, 40)->release();
        EXPECT_EQ(TextRasterizer::getImageCount(), before + 1) << "drawn twice, rasterized once";
        c.apply(*label);
        // The third drawing. The count is read after it, since a changed label need not rasterize
        // before it is drawn.
        Image* drawn = render(label, 100, 40);
        EXPECT_EQ(TextRasterizer::getImageCount(), before + (c.rasterizesAgain ? 2 : 1)) << c.change;
        // A label that had stopped drawing would also leave the count alone, so at least one lit
        // pixel is required.
        bool lit = false;
        for (int y = 0; y < 40 && !lit; ++y)
            for (int x = 0; x < 100 && !lit; ++x) lit = drawn->getPixel(x, y).a != 0;
        EXPECT_TRUE(lit) << c.change << ": still drawn";
        drawn->release();
    }
}

// Glyphs are kept per size: a text made of glyphs seen before at that size renders none.
TEST_F(RenderTextureTest, TheFontRendersEachGlyphOncePerSize) {
    auto rendered = [](const std::string& text, float size) {
        // The glyph count runs on as well, so the difference taken here is what this one text
        // added.
        const std::size_t before = TextRasterizer::getGlyphRenderCount();
        TextRasterizer::newImage(text, size)->release();
        return TextRasterizer::getGlyphRenderCount() - before;
    };
    // The order of these checks matters, since they share the kept glyphs: the first renders q and
    // z, the second finds both and needs no glyph for the line break, and the third adds the space
    // alone.
    EXPECT_EQ(rendered("qzqz", 97), 2u);
    EXPECT_EQ(rendered("zq\nqz", 97), 0u);
    EXPECT_EQ(rendered("q z", 97), 1u) << "the space";
    EXPECT_EQ(rendered("qz", 98), 2u) << "another size";
}

TEST_F(RenderTextureTest, PngFilesOfTheAssetFolderReadAsRgbaRowsFromTheTop) {
    folders.writeAsset("quad.png", 4, 2, [](int x, int y) { return quadrants(x, y, 4, 2); });
    Image image;
    ASSERT_TRUE(image.initWithImageFile("quad.png"));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getPixel(0, 0), kRed);
    EXPECT_EQ(image.getPixel(3, 0), kGreen);
    EXPECT_EQ(image.getPixel(0, 1), kBlue);
    // The colour comes back as it was written; channels multiplied by alpha would read 128 here.
    EXPECT_EQ(image.getPixel(3, 1), (Color4B{255, 255, 255, 128}));

    Image missing, headerOnly;
    EXPECT_FALSE(missing.initWithImageFile("none.png"));
    // A header without any rows has a valid size but no pixels, so reading it must fail.
    std::string header = KZS::testing::pngHeader(4, 4);
    EXPECT_FALSE(
        headerOnly.initWithImageData(reinterpret_cast<const unsigned char*>(header.data()), header.size()));
}

TEST_F(RenderTextureTest, AnImageNoTextureCouldHoldIsRefusedBeforeItsPixelsAreMade) {
    struct Case {
        std::uint32_t width, height;
    };
    // The first size needs 65535 * 16384 * 4 bytes, just under 4 GiB, and the second needs far
    // more than 32 bits can count. The last two need about 32 KB each, so they are refused for the
    // length of a side and not for their memory.
    const Case cases[] = {{65535, 16384}, {100000, 100000}, {8193, 1}, {1, 8193}};
    for (const Case& c : cases) {
        // Emptied for each case, so that a message from an earlier one cannot satisfy the check.
        KZS::DiagnosticsRecord::instance().clear();
        const std::string bytes = pngClaiming(c.width, c.height);
        Image image;
        EXPECT_FALSE(
            image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("PNG image of " + size + " refused"))
            << size;
    }
}

TEST_F(RenderTextureTest, AnImageIsReadNoFurtherThanItsLastRow) {
    // Success depends on stopping after row 64: the data goes on with a block that inflates and
    // then with bytes that do not.
    const std::string bytes = pngWithDataPastItsRows(kGreen);
    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        << "what follows the rows is never inflated";
    EXPECT_EQ(image.getWidth(), 64);
    EXPECT_EQ(image.getPixel(0, 0), kGreen);
    EXPECT_EQ(image.getPixel(63, 63), kGreen);
}

// Memory is measured in a child process under an address-space limit.
TEST_F(RenderTextureTest, AnImageCostsItsOwnSizeOnceAndAClaimedSizeNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    // 8192 * 8192 * 4 bytes are 256 MB, four times what the child may add. The child exits with 0
    // only if reading fails and no lack of memory was logged, so the pixels must not even have
    // been asked for.
    const std::string claim = pngClaiming(8192, 8192);
    EXPECT_EXIT(
        {
            limitAddressSpace(64 << 20);
            Image image;
            const bool read =
                image.initWithImageData(reinterpret_cast<const unsigned char*>(claim.data()), claim.size());
            std::_Exit(read || KZS::DiagnosticsRecord::instance().hasLogContaining("no memory") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "68 bytes claiming 256 MB of pixels, with none of them";
    // Written by the parent process, before the limit exists. The 4096 * 4096 * 4 bytes are 64 MB,
    // and the child may add 88 MB: one copy and some working space fit, a second copy does not.
    folders.writeAsset("large.png", 4096, 4096, [](int, int) { return kBlue; });
    EXPECT_EXIT(
        {
            limitAddressSpace((64 + 24) << 20);
            Image image;
            std::_Exit(image.initWithImageFile("large.png") && image.getPixel(4095, 4095) == kBlue ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "64 MB of pixels held once, not twice";
}

TEST_F(RenderTextureTest, ASpriteOfAFileDrawsItsPixelsAndAHeaderOnlyFileDrawsNothing) {
    folders.writeAsset("quad.png", 4, 4, [](int x, int y) { return quadrants(x, y, 4, 4); });
    Sprite* sprite = Sprite::create("quad.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite is placed by its centre, so at (2, 2) its 4 x 4 pixels cover the target exactly.
    sprite->setPosition(2, 2);
    Image* drawn = render(sprite, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(near(drawn->getPixel(x, y), quadrants(x, y, 4, 4)))
                << x << "," << y << " " << text(drawn->getPixel(x, y));
    drawn->release();

    std::string header = KZS::testing::pngHeader(4, 4);
    // Written byte by byte, as writeAsset paints whole images and could not leave the rows out.
    std::FILE* file = std::fopen(folders.documentsPath("../assets/header.png").c_str(), "wb");
    std::fwrite(header.data(), 1, header.size(), file);
    std::fclose(file);
    Sprite* empty = Sprite::create("header.png");
    ASSERT_NE(empty, nullptr);
    // The size is known from the header alone, even though there are no pixels to draw.
    EXPECT_EQ(empty->getContentSize(), Size(4, 4));
    empty->setPosition(2, 2);
    // On a blue ground a texel drawn over pixel (1, 1) would show, whereas an untouched target
    // stays blue.
    Image* nothing = render(empty, 4, 4, kBlue);
    EXPECT_EQ(nothing->getPixel(1, 1), kBlue);
    nothing->release();
}

TEST_F(RenderTextureTest, PositionAnchorScaleRotationOpacityAndFlipsPlaceTheTexels) {
    // A 2 x 2 sprite: red top left, green top right, blue bottom left, white bottom right.
    auto paint = [](int x, int y) {
        return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : Color4B{});
    };
    struct Case {
        const char* what;
        std::function<void(Sprite&)> set;
        // With a height of 6, a pixel whose lower edge is at height h from the bottom is in row 5
        // - h.
        int x, y;  // target pixel, from the top left of a 6 x 6 target
        Color4B expected;
        Color4B background = kClear;
    };
    const Color4B grey{128, 128, 128, 255};
    const Case cases[] = {
        {"anchor at the lower left, placed at (1,1)",
         [](Sprite& s) {
             // The sprite covers heights 1 to 3, so its top row starts at height 2 and is row 5 -
             // 2 = 3 of the target; red is at its left end, in column 1.
             s.setAnchorPoint(Vec2(0, 0));
             s.setPosition(1, 1);
         },
         1, 3, kRed},
        {"same, bottom right texel",
         [](Sprite& s) {
             s.setAnchorPoint(Vec2(0, 0));
             s.setPosition(1, 1);
         },
         2, 4, Color4B{}},
        {"outside the sprite stays clear",
         [](Sprite& s) {
             // The sprite takes up columns 1 and 2, so column 3 is the first one beside it.
             s.setAnchorPoint(Vec2(0, 0));
             s.setPosition(1, 1);
         },
         3, 4, kClear},
        {"centred at (3,3)", [](Sprite& s) { s.setPosition(3, 3); }, 2, 2, kRed},
        {"scale 2 doubles each texel",
         [](Sprite& s) {
             // The sprite now covers columns 0 to 3 and rows 2 to 5, with each texel 2 x 2 pixels:
             // green has columns 2 and 3 of rows 2 and 3.
             s.setAnchorPoint(Vec2(0, 0));
             s.setScale(2);
         },
         3, 2, kGreen},
        {"scale 2, lower left texel",
         [](Sprite& s) {
             s.setAnchorPoint(Vec2(0, 0));
             s.setScale(2);
         },
         1, 5, kBlue},
        {"rotation 90 turns clockwise: top left goes top right",
         [](Sprite& s) {
             // Centred at (3, 3), the sprite covers columns and rows 2 and 3 whichever way it is
             // turned, so a quarter turn only moves the texels round among those four pixels.
             s.setPosition(3, 3);
             s.setRotation(90);
         },
         3, 2, kRed},
        {"rotation 90: bottom left goes top left",
         [](Sprite& s) {
             s.setPosition(3, 3);
             s.setRotation(90);
         },
         2, 2, kBlue},
        {"flipped x swaps the columns",
         [](Sprite& s) {
             s.setPosition(3, 3);
             s.setFlippedX(true);
         },
         2, 2, kGreen},
        {"flipped y swaps the rows",
         [](Sprite& s) {
             s.setPosition(3, 3);
             s.setFlippedY(true);
         },
         2, 2, kBlue},
        {"half opacity over black",
         [](Sprite& s) {
             // Pixel (3, 3) is the white texel: at an opacity of 128 over black it gives 128 in
             // each colour, while the opaque ground keeps the alpha at 255.
             s.setPosition(3, 3);
             s.setOpacity(128);
         },
         3,
         3,
         grey,
         {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = spriteOf(2, 2, paint);
        c.set(*sprite);
        Image* drawn = render(sprite, 6, 6, c.background);
        EXPECT_TRUE(near(drawn->getPixel(c.x, c.y), c.expected))
            << c.what << ": " << text(drawn->getPixel(c.x, c.y));
        drawn->release();
    }
}

// Scale animations pass through zero; a sprite flattened to nothing covers no pixel, and a
// vast one covers the target without its corners overflowing the pixel numbers.
TEST_F(RenderTextureTest, AFlattenedSpriteDrawsNothingAndAVastOneFillsTheTarget) {
    const struct {
        const char* what;
        float scaleX, scaleY;
        Color4B expected;
    } cases[] = {
        {"scale 0", 0, 0, kClear},
        {"scale 0 across", 0, 1, kClear},
        {"scale 0 down", 1, 0, kClear},
        {"scale 1e12", 1e12f, 1e12f, kRed},
    };
    for (const auto& c : cases) {
        Sprite* sprite = spriteOf(2, 2, [](int, int) { return kRed; });
        // (1.5, 1.5) is the centre of a pixel. A sprite shrunk to that point would light the pixel
        // if its edges counted as covered, so the place is the hardest one for scale 0.
        sprite->setPosition(1.5f, 1.5f);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        Image* drawn = render(sprite, 6, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_TRUE(near(drawn->getPixel(x, y), c.expected))
                    << c.what << " at " << x << "," << y << ": " << text(drawn->getPixel(x, y));
        drawn->release();
    }
}

TEST_F(RenderTextureTest, BlendFactorsDecideWhatStaysOfTheTarget) {
    // Opaque left column, transparent right column.
    auto paint = [](int x, int) { return x == 0 ? kGreen : kClear; };
    // The target starts out red. The default lets the transparent column leave it red, GL_ZERO
    // with GL_ONE_MINUS_SRC_ALPHA erases it under opaque texels and keeps it elsewhere, and GL_ONE
    // with GL_ZERO replaces it even with transparent texels.
    const struct {
        BlendFunc blend;
        Color4B left, right;
    } cases[] = {
        {BlendFunc(), kGreen, kRed},
        {BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, kClear, kRed},
        {BlendFunc{GL_ONE, GL_ZERO}, kGreen, kClear},
    };
    for (const auto& c : cases) {
        Sprite* sprite = spriteOf(2, 1, paint);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setBlendFunc(c.blend);
        Image* drawn = render(sprite, 2, 1, kRed);
        EXPECT_EQ(drawn->getPixel(0, 0), c.left) << c.blend.src << "/" << c.blend.dst;
        EXPECT_EQ(drawn->getPixel(1, 0), c.right) << c.blend.src << "/" << c.blend.dst;
        drawn->release();
    }
}

TEST_F(RenderTextureTest, ABarDrawsTheShownShareOfItsSpriteFromTheMidpoint) {
    struct Case {
        float midpointX, percentage;
        int firstShown, lastShown;  // columns of the 8 that show red
    };
    // The bar grows away from its midpoint: 50% from the left end shows columns 0 to 3, and 25%
    // from the right end shows 6 and 7. For 0% the range 8 to -1 contains no column.
    for (const Case& c : {Case{0, 50, 0, 3}, Case{1, 25, 6, 7}, Case{0, 100, 0, 7}, Case{0, 0, 8, -1}}) {
        Sprite* sprite = spriteOf(8, 2, [](int, int) { return kRed; });
        ProgressTimer* bar = ProgressTimer::create(sprite);
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(Vec2(c.midpointX, 0.5f));
        // Only the width follows the percentage; the height stays whole, which is why both rows
        // are checked.
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(c.percentage);
        bar->setPosition(4, 1);
        Image* drawn = render(bar, 8, 2);
        for (int x = 0; x < 8; ++x) {
            const bool shown = x >= c.firstShown && x <= c.lastShown;
            for (int y = 0; y < 2; ++y) {
                EXPECT_EQ(drawn->getPixel(x, y), shown ? kRed : kClear)
                    << c.percentage << "% at " << x << "," << y;
            }
        }
        drawn->release();
    }
}

TEST_F(RenderTextureTest, ASceneTreeDrawsParentsUnderTheirChildrenAndNegativeZOrdersUnderTheirParent) {
    Scene* scene = Scene::create();
    scene->setContentSize(Size(8, 8));
    scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}, 8, 8));
    Sprite* parent = spriteOf(4, 4, [](int, int) { return kRed; });
    // The 4 x 4 parent covers columns and rows 2 to 5 of the target, and its own origin lies at
    // (2, 2) from the bottom left.
    parent->setPosition(4, 4);
    scene->addChild(parent, 1);
    Sprite* over = spriteOf(1, 1, [](int, int) { return kGreen; });
    // In the scene this is the pixel at (2, 2) from the bottom left, which is row 5 of the image.
    over->setPosition(0.5f, 0.5f);  // the parent's lower-left pixel
    parent->addChild(over, 1);
    Sprite* under = spriteOf(6, 1, [](int, int) { return Color4B{255, 255, 255, 255}; });
    // It reaches from -1 to 5 in the parent, so columns 1 to 6 of row 2 in the image. Column 1
    // sticks out on the left and shows white, while column 3 is hidden by the parent.
    under->setPosition(2, 3.5f);  // the parent's top row, wider than the parent
    parent->addChild(under, -1);
    Sprite* hidden = spriteOf(8, 8, [](int, int) { return kGreen; });
    hidden->setPosition(4, 4);
    // With the highest z-order and the full size, this sprite would turn the whole picture green
    // if it were drawn.
    hidden->setVisible(false);
    scene->addChild(hidden, 2);

    Image* drawn = render(scene, 8, 8);
    EXPECT_EQ(drawn->getPixel(0, 0), kBlue) << "the layer behind everything";
    EXPECT_EQ(drawn->getPixel(2, 5), kGreen) << "a child over its parent, in the parent's space";
    EXPECT_EQ(drawn->getPixel(3, 2), kRed) << "the parent over its negative child";
    EXPECT_EQ(drawn->getPixel(1, 2), Color4B({255, 255, 255, 255})) << "the negative child beside its parent";
    EXPECT_EQ(drawn->getPixel(4, 4), kRed);
    drawn->release();
}

TEST_F(RenderTextureTest, ImagesFlipOnRequestAndSavedFilesLandInTheDocumentsFolder) {
    Sprite* sprite = spriteOf(2, 2, [](int, int y) { return y == 0 ? kRed : Color4B{0, 0, 255, 128}; });
    sprite->setAnchorPoint(Vec2(0, 0));
    RenderTexture* target = RenderTexture::create(2, 2);
    target->begin();
    sprite->visit();
    target->end();
    Image* upright = target->newImage(true);
    // The target keeps its bottom row first, so the red top row is row 1 here and row 0 in the
    // flipped copy.
    Image* asHeld = target->newImage(false);
    EXPECT_EQ(upright->getPixel(0, 0), kRed);
    EXPECT_EQ(asHeld->getPixel(0, 1), kRed);
    EXPECT_TRUE(near(asHeld->getPixel(0, 0), Color4B{0, 0, 255, 128}));

    EXPECT_TRUE(target->saveToFile("shots/picture.png"));
    EXPECT_TRUE(target->saveToFile("opaque.png", false));
    Image* saved = folders.readDocument("shots/picture.png");
    Image* opaque = folders.readDocument("opaque.png");
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(opaque, nullptr);
    // Compares the whole data, so the file must give back the pixels without loss, alpha included,
    // with the top row first.
    EXPECT_EQ(saved->getData(), upright->getData());
    EXPECT_EQ(opaque->getPixel(0, 1).a, 255) << "saved without alpha";
    // A name that climbs out of the documents folder, an absolute path and an empty name must all
    // be refused.
    for (const char* outside : {"../escape.png", "/tmp/escape.png", ""})
        EXPECT_FALSE(target->saveToFile(outside)) << outside;
    EXPECT_EQ(target->getSprite()->getTexture()->getImage()->getPixel(0, 1), kRed)
        << "the target's texture holds the drawing as the target does, shown flipped by its sprite";
    // All four came with a reference for the test: two from newImage and two from readDocument.
    for (Image* image : {upright, asHeld, saved, opaque}) image->release();
}

}  // namespace

TEST_F(RenderTextureTest, ANinePatchKeepsItsCornersAndStretchesItsEdgesAndCentre) {
    // A 3 x 3 image, one colour a cell: the corners red, the edges green, the centre blue.
    Sprite* image = spriteOf(3, 3, [](int x, int y) {
        // Counts in how many directions the cell is off the middle: (0, 0) gives 2 and is a
        // corner, (1, 0) gives 1 and is an edge, and (1, 1) gives 0.
        const int outer = (x != 1) + (y != 1);
        return outer == 2 ? kRed : outer == 1 ? kGreen : kBlue;
    });
    Scale9Sprite* patch = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(image->getTexture(), Rect(0, 0, 3, 3)));
    ASSERT_NE(patch, nullptr);
    // The corners keep their single pixel, so the middle stretches from 1 x 1 to 7 x 4 and fills
    // columns 1 to 7 and rows 1 to 4.
    patch->setPreferredSize(Size(9, 6));
    patch->setAnchorPoint(Vec2::ZERO);
    Image* drawn = render(patch, 9, 6);
    // (7, 4) is the last pixel of the centre. Plain scaling would make every cell 3 x 2 pixels,
    // and that pixel would then belong to a red corner.
    const struct {
        int x, y;
        Color4B expected;
    } cells[] = {{0, 0, kRed}, {8, 5, kRed}, {4, 0, kGreen}, {0, 3, kGreen}, {4, 2, kBlue}, {7, 4, kBlue}};
    for (const auto& cell : cells) {
        EXPECT_EQ(drawn->getPixel(cell.x, cell.y), cell.expected)
            << cell.x << "," << cell.y << ": " << text(drawn->getPixel(cell.x, cell.y));
    }
    drawn->release();
}
