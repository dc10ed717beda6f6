/*
 * Checks the image functions pixel by pixel on small painted pictures whose results can be worked
 * out by hand. Pictures come either straight from a painter or from asset files, and what the
 * functions write is read back from the documents folder. The fixture sets up the view that
 * rendering needs and collects owned images through kept(), so a failed assertion does not leak
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/imaging/ImageUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "kzs/testing/PixelFolders.h"

using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using KZS::testing::PixelFolders;

namespace {

const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kClear{0, 0, 0, 0};

// to_string turns the byte channels into numbers; streamed as they are, they would print as
// characters.
std::string text(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class ImageUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::GLView* view = engine::GLView::create("image test");
        view->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override {
        // Owned images are released before the director is reset and the pool drained.
        for (Image* image : m_images) image->release();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
    }

    // Released after the test.
    Image* kept(Image* image) {
        // Takes null too, so a result can be wrapped first and asserted afterwards.
        if (image) m_images.push_back(image);
        return image;
    }
    // A painted image that the fixture releases. The painter gets the column and the row, counted
    // from the top left.
    Image* imageOf(int width, int height, const PixelFolders::Painter& paint) {
        return kept(PixelFolders::newImage(width, height, paint));
    }
    static engine::Sprite* spriteOf(Image* image) {
        auto* texture = new engine::Texture2D();
        texture->initWithImage(image);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        // The sprite holds the texture from here on, so the reference from new can go.
        texture->release();
        return sprite;
    }

    PixelFolders folders;

private:
    std::vector<Image*> m_images;
};

TEST_F(ImageUtilsTest, ScalingFitsInsideOrCoversTheTarget) {
    // Left half red, right half green.
    Image* wide = imageOf(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    // If the margin of 3 counted, the scale would be min(14 / 20, 4 / 10) = 0.4 and the pixels
    // would differ.
    Image* same = kept(ImageUtils::scaleImageToTargetSize(wide, Size(20, 10), true, 3));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->getData(), wide->getData()) << "the target's own size keeps scale 1 whatever the margin";

    // Scale min(10 / 20, 10 / 10) = 0.5 gives a 10 x 5 picture centred in 10 rows, so row 1 lies
    // above it.
    Image* fitted = kept(ImageUtils::scaleImageToFitTargetSize(wide, Size(10, 10), 0));
    ASSERT_EQ(fitted->getWidth(), 10);
    EXPECT_EQ(fitted->getPixel(2, 5), kRed) << "scale 0.5: the whole picture inside";
    EXPECT_EQ(fitted->getPixel(7, 5), kGreen);
    EXPECT_EQ(fitted->getPixel(5, 1), kClear) << "above the fitted picture";

    // Scale max(0.5, 1) = 1 shows the picture's columns 5 to 14: target column 2 is its column 7,
    // red, and target column 7 its column 12, green.
    Image* covered = kept(ImageUtils::cropAndScaleImageToTargetSize(wide, Size(10, 10), 0));
    EXPECT_EQ(covered->getPixel(2, 1), kRed) << "scale 1: the middle of the picture, cut at the sides";
    EXPECT_EQ(covered->getPixel(7, 9), kGreen);

    // Scale (14 - 4) / 20 = 0.5 gives a width of 10, so the picture takes columns 2 to 11 and
    // column 1 belongs to the margin.
    Image* margined = kept(ImageUtils::scaleImageToFitTargetSize(wide, Size(14, 14), 2));
    EXPECT_EQ(margined->getPixel(1, 7), kClear) << "inside the margin";
    EXPECT_EQ(margined->getPixel(2, 7), kRed);
    // The width of 0.5 is cut to 0, for which there is no target.
    EXPECT_EQ(ImageUtils::scaleImageToFitTargetSize(wide, Size(0.5f, 4), 0), nullptr);
}

TEST_F(ImageUtilsTest, TheOpaqueAreaHoldsWholePixelsMeasuredFromTheBottom) {
    const struct {
        const char* what;
        std::function<bool(int, int)> opaque;
        // Painters count rows from the top, the rectangle from the bottom. Row 7 of 10 gives y =
        // 10 - 1 - 7 = 2, and rows 1 to 3 give 10 - 1 - 3 = 6 with height 3.
        Rect expected;
    } cases[] = {
        {"one pixel at column 5, row 7", [](int x, int y) { return x == 5 && y == 7; }, Rect(5, 2, 1, 1)},
        {"columns 2 to 4, rows 1 to 3", [](int x, int y) { return x >= 2 && x <= 4 && y >= 1 && y <= 3; },
         Rect(2, 6, 3, 3)},
        {"everything", [](int, int) { return true; }, Rect(0, 0, 10, 10)},
        {"nothing", [](int, int) { return false; }, Rect(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        Image* image = imageOf(10, 10, [&](int x, int y) {
            // Alpha 1 is the faintest that must still count as opaque.
            return c.opaque(x, y) ? Color4B{9, 9, 9, 1} : kClear;
        });
        EXPECT_EQ(ImageUtils::getOpaqueArea(image), c.expected) << c.what;
    }
}

TEST_F(ImageUtilsTest, CroppingKeepsExactlyTheOpaquePixels) {
    // An odd-sized block at columns 3 to 5, rows 4 and 5, each pixel its own colour.
    auto paint = [](int x, int y) {
        bool inside = x >= 3 && x <= 5 && y >= 4 && y <= 5;
        // The colour tells the position, columns 3 to 5 giving 120, 160 and 200 in red, so a crop
        // shifted by one pixel or blurred between two would fail.
        return inside ? Color4B{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 7, 255}
                      : kClear;
    };
    Image* image = imageOf(10, 10, paint);
    Image* cropped = kept(ImageUtils::cropImage(image));
    ASSERT_NE(cropped, nullptr);
    ASSERT_EQ(cropped->getWidth(), 3);
    ASSERT_EQ(cropped->getHeight(), 2);
    // The block starts at column 3 and row 4, hence the shift in the expected colours.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(cropped->getPixel(x, y), paint(x + 3, y + 4)) << x << "," << y;
    EXPECT_EQ(ImageUtils::cropImage(imageOf(4, 4, [](int, int) { return kClear; })), nullptr)
        << "no opaque pixel, no image";
}

TEST_F(ImageUtilsTest, AMaskKeepsItsColourWhereTheSourceIsTransparent) {
    // An opaque 2 x 2 block in the middle of a transparent 4 x 4 picture.
    folders.writeAsset("shape.png", 4, 4,
                       [](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? kBlue : kClear; });
    // An empty size takes the sprite's own, 4 x 4. The colour is opaque red, given in channels
    // from 0 to 1.
    ASSERT_TRUE(ImageUtils::createMaskFromImage("shape.png", "masks/shape.png", Size(), {1, 0, 0, 1}));
    Image* mask = kept(folders.readDocument("masks/shape.png"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getWidth(), 4);
    EXPECT_EQ(mask->getPixel(0, 0), kRed);
    EXPECT_EQ(mask->getPixel(1, 1).a, 0) << "erased where the source is opaque";

    // 6.4 and 5.6 both round to 6. The shape is not stretched: its 4 x 4 sits one pixel in from
    // each edge, so its opaque pixel (1, 1) lands on (2, 2).
    ASSERT_TRUE(ImageUtils::createMaskFromImage("shape.png", "big.png", Size(6.4f, 5.6f), {1, 0, 0, 1}));
    Image* big = kept(folders.readDocument("big.png"));
    EXPECT_EQ(big->getWidth(), 6);
    EXPECT_EQ(big->getHeight(), 6);
    EXPECT_EQ(big->getPixel(2, 2).a, 0) << "the sprite at the centre";

    EXPECT_FALSE(ImageUtils::createMaskFromImage("", "x.png", Size(), {}));
    EXPECT_FALSE(ImageUtils::createMaskFromImage("shape.png", "", Size(), {}));
    EXPECT_FALSE(ImageUtils::createMaskFromImage("missing.png", "x.png", Size(), {}));
    // A name that leads out of the documents folder is refused.
    EXPECT_FALSE(ImageUtils::createMaskFromImage("shape.png", "../outside.png", Size(), {}));
    // The failed calls that named x.png must not have written it.
    EXPECT_EQ(folders.readDocument("x.png"), nullptr);
}

TEST_F(ImageUtilsTest, AnOverlaySplitsShadeFromColour) {
    // One pixel for each case: white, black, grey, a pure colour and a transparent one.
    const Color4B pixels[] = {
        {255, 255, 255, 255}, {0, 0, 0, 255}, {128, 128, 128, 255}, {255, 0, 0, 255}, kClear};
    folders.writeAsset("picture.png", 5, 1, [&](int x, int) { return pixels[x]; });
    ASSERT_TRUE(ImageUtils::createOverlayFromImage("picture.png", "shade.png", "colour.png"));
    Image* shade = kept(folders.readDocument("shade.png"));
    Image* colour = kept(folders.readDocument("colour.png"));
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(colour, nullptr);
    const struct {
        int x;
        // The shade is 255 less the brightest channel, but at most the alpha: 0 for white and red,
        // 255 for black, 127 for grey 128. The grey's colour layer becomes white, because the
        // shade carries all of its darkness.
        std::uint8_t shadeAlpha;
        Color4B colour;
    } expected[] = {
        {0, 0, {255, 255, 255, 255}}, {1, 255, {0, 0, 0, 255}}, {2, 127, {255, 255, 255, 255}},
        {3, 0, {255, 0, 0, 255}},     {4, 0, kClear},
    };
    for (const auto& e : expected) {
        // Compared in full, since the shade must be black wherever it has alpha and stay clear
        // where the picture is.
        EXPECT_EQ(shade->getPixel(e.x, 0), (Color4B{0, 0, 0, e.shadeAlpha}))
            << e.x << " " << text(shade->getPixel(e.x, 0));
        EXPECT_EQ(colour->getPixel(e.x, 0), e.colour) << e.x << " " << text(colour->getPixel(e.x, 0));
    }
    EXPECT_FALSE(ImageUtils::createOverlayFromImage("picture.png", "", "c.png"));
    EXPECT_FALSE(ImageUtils::createOverlayFromImage("missing.png", "s.png", "c.png"));

    // The pairs are copied into the loop's variables, so the function can change value in place.
    for (auto [value, held] : {std::pair{-5, 0}, {0, 0}, {128, 128}, {255, 255}, {300, 255}}) {
        ImageUtils::fixRGBAValue(value);
        EXPECT_EQ(value, held);
    }
}

TEST_F(ImageUtilsTest, AMaskedSceneShowsTheSceneAroundThePointAndLeavesTheSceneAsItWas) {
    // Opaque on the left half, so columns 0 and 1 of the result are erased.
    folders.writeAsset("mask.png", 4, 4, [](int x, int) { return x < 2 ? kBlue : kClear; });
    engine::Scene* scene = engine::Scene::create();
    scene->setContentSize(Size(8, 8));
    scene->addChild(engine::LayerColor::create(kRed, 4, 8));
    engine::LayerColor* right = engine::LayerColor::create(kGreen, 4, 8);
    right->setPosition(4, 0);
    scene->addChild(right);
    // A position and a scale unlike those used for the drawing, so a scene that was not put back
    // would be noticed.
    scene->setPosition(3, 1);
    scene->setScale(0.5f);
    const Vec2 anchor = scene->getAnchorPoint();

    // The empty size takes the mask's 4 x 4. The scene's point (4, 4), where red meets green, goes
    // to the middle, so columns 2 and 3 show the scene's x 4 to 6, which is green.
    ASSERT_TRUE(ImageUtils::createMaskedImageFromScene(scene, "mask.png", "masked.png", Vec2(4, 4), 1, 1,
                                                       Size(), false));
    Image* masked = kept(folders.readDocument("masked.png"));
    ASSERT_NE(masked, nullptr);
    ASSERT_EQ(masked->getWidth(), 4);
    EXPECT_EQ(masked->getPixel(0, 1).a, 0) << "erased under the mask's opaque half";
    EXPECT_EQ(masked->getPixel(1, 2).a, 0);
    EXPECT_EQ(masked->getPixel(2, 1), kGreen) << "the scene's right half, right of its point";
    EXPECT_EQ(masked->getPixel(3, 3), kGreen);
    EXPECT_EQ(scene->getPosition(), Vec2(3, 1));
    EXPECT_EQ(scene->getScaleX(), 0.5f);
    EXPECT_EQ(scene->getAnchorPoint(), anchor);

    scene->setScale(1);
    // With crop, the green 2 x 4 that remains is scaled by min(90 / 2, 110 / 4) = 27.5 to 55 x 110
    // and centred.
    ASSERT_TRUE(ImageUtils::createMaskedImageFromScene(scene, "mask.png", "thumb.png", Vec2(4, 4), 1, 1,
                                                       Size(), true));
    Image* thumb = kept(folders.readDocument("thumb.png"));
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->getWidth(), 100);
    EXPECT_EQ(thumb->getHeight(), 120);
    EXPECT_EQ(thumb->getPixel(50, 60), kGreen) << "the opaque part, fitted into 100 x 120 inside 5";
    // Row 2 lies within the margin of 5.
    EXPECT_EQ(thumb->getPixel(50, 2).a, 0);

    EXPECT_FALSE(ImageUtils::createMaskedImageFromScene(scene, "", "a.png", Vec2(), 1, 1, Size(), false));
    EXPECT_FALSE(ImageUtils::createMaskedImageFromScene(scene, "mask.png", "", Vec2(), 1, 1, Size(), false));
    EXPECT_FALSE(
        ImageUtils::createMaskedImageFromScene(scene, "none.png", "a.png", Vec2(), 1, 1, Size(), false));
    // Opaque all over, so nothing of the scene is left, cropImage gives null and no file is saved.
    folders.writeAsset("empty.png", 4, 4, [](int, int) { return kBlue; });
    EXPECT_FALSE(ImageUtils::createMaskedImageFromScene(scene, "empty.png", "gone.png", Vec2(4, 4), 1, 1,
                                                        Size(), true))
        << "a mask that erases everything leaves nothing to crop";
}

TEST_F(ImageUtilsTest, GreyScaleTakesTheMeanOfTheColours) {
    // Red has the mean 255 / 3 = 85. The second pixel sums to 181, whose third is rounded down to
    // 60, and its alpha of 200 must survive.
    Image* image = imageOf(2, 1, [](int x, int) { return x == 0 ? kRed : Color4B{30, 60, 91, 200}; });
    engine::Sprite* sprite = spriteOf(image);
    // The middle of the 2 x 1 texture. The function draws the sprite where it stands, so anywhere
    // else part of it would be cut off.
    sprite->setPosition(1, 0.5f);
    Image* grey = kept(ImageUtils::createGrayScaleImage(sprite));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getPixel(0, 0), (Color4B{85, 85, 85, 255}));
    EXPECT_EQ(grey->getPixel(1, 0), (Color4B{60, 60, 60, 200}));
}

TEST_F(ImageUtilsTest, AMaskedCopyTakesTheSourcesColoursAndNothingFromOutsideIt) {
    auto paint = [](int x, int y) {
        // Red and green encode the column and row, so each copied pixel shows which source pixel
        // it came from.
        return Color4B{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 9, 255};
    };
    Image* source = imageOf(6, 6, paint);
    // A 2 x 2 mask, its top-right pixel transparent.
    Image* maskImage = imageOf(2, 2, [](int x, int y) {
        return x == 1 && y == 0 ? kClear : Color4B{1, 2, 3, 200};
    });
    const struct {
        // Offsets run from the left and the bottom. (1, 2) puts the 2 high mask's top at row 6 - 2
        // - 2 = 2; (5, 0) puts it at row 4, with its second column past the right edge; (-1, 5)
        // begins above the source, where both rows stay clear.
        Vec2 offset;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {Vec2(1, 2), paint(1, 2), kClear, paint(1, 3), paint(2, 3)},
        {Vec2(5, 0), paint(5, 4), kClear, paint(5, 5), kClear},
        {Vec2(-1, 5), kClear, kClear, kClear, kClear},
    };
    for (const auto& c : cases) {
        // A new sprite for each case, as the function moves the one it is given.
        Image* copy = kept(ImageUtils::createMaskedImageFromSprite(source, spriteOf(maskImage), c.offset));
        ASSERT_NE(copy, nullptr);
        // The mask gives only its alpha of 200; its own colour 1, 2, 3 must not show. Pixels
        // expected to be clear stay as they are.
        auto withMaskAlpha = [](Color4B colour) {
            return colour.a ? Color4B{colour.r, colour.g, colour.b, 200} : colour;
        };
        EXPECT_EQ(copy->getPixel(0, 0), withMaskAlpha(c.topLeft)) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(copy->getPixel(1, 0), withMaskAlpha(c.topRight)) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(copy->getPixel(0, 1), withMaskAlpha(c.bottomLeft)) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(copy->getPixel(1, 1), withMaskAlpha(c.bottomRight)) << c.offset.x << "," << c.offset.y;
    }
}

}  // namespace
