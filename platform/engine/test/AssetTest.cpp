/*
 * Exercises file lookup, texture and frame caches, sprites, nine-patches, property lists,
 * particles and labels against real files in a temporary folder. The fixture writes a small asset
 * tree and points the shared FileUtils at it, so tests can name assets relative to that root.
 * Names become paths through FileUtils, the caches load by name, and sprites and patches are built
 * from what was loaded. The director is a singleton that the base fixture resets around each test,
 * and the previous asset root is put back at the end. Expectations rest on sizes, rectangles and
 * names, not on pixels.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FileUtils.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "kzs/testing/PngHeader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The head opens the outer dict and the tail closes it, so the text between them must be key and
// value pairs only. Both are plain char pointers, so one operand of each join has to be a
// std::string before + will work.
const char* const kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\"><dict>\n";
const char* const kPlistTail = "</dict></plist>\n";

// An asset folder of its own for each test, with a sibling file outside it.
class AssetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process reuse the same folder name, which works because TearDown deletes the folder each
        // time.
        base = fs::temp_directory_path() / ("ondi-engine-assets-" + std::to_string(getpid()));
        root = base / "assets";
        fs::create_directories(root / "sub");
        // It sits beside root, not under it, so a name that climbs out points at a file that
        // really exists. A refusal then shows the boundary at work and not just a missing file.
        write(base / "outside.txt", "secret");
        write(root / "notes.txt", "hello");
        writePng(root / "a.png", 64, 32);
        writePng(root / "sub" / "sheet.png", 128, 128);
        // The two frames use different key spellings: hat.png has frame, offset, rotated and
        // sourceSize, while shoe.png has textureRect, spriteOffset, textureRotated and
        // spriteSourceSize. One sheet thus covers both readings. The texture name is relative to
        // the sheet's own folder.
        write(root / "sub" / "sheet.plist",
              std::string(kPlistHead) +
                  "<key>frames</key><dict>\n"
                  "<key>hat.png</key><dict><key>frame</key><string>{{2,4},{30,40}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{32,42}</string></dict>\n"
                  "<key>shoe.png</key><dict><key>textureRect</key><string>{{40,0},{10,12}}</string>"
                  "<key>textureRotated</key><true/><key>spriteOffset</key><string>{1,-1}</string>"
                  "<key>spriteSourceSize</key><string>{10,12}</string></dict>\n"
                  "</dict>\n"
                  "<key>metadata</key><dict><key>format</key><integer>3</integer>"
                  "<key>textureFileName</key><string>sheet.png</string></dict>\n" +
                  kPlistTail);
        // It has no metadata and there is no orphan.png beside it, so no texture can be found for
        // this sheet.
        write(root / "orphan.plist", std::string(kPlistHead) + "<key>frames</key><dict/>" + kPlistTail);
        // FileUtils is shared by the whole process, so the old root must be kept before it is
        // replaced.
        savedRoot = FileUtils::getInstance()->getDefaultResourceRootPath();
        FileUtils::getInstance()->setDefaultResourceRootPath(root.string());
    }

    void TearDown() override {
        // The director lets go of its objects first, then the old root returns, and the folder is
        // deleted last, so the root never names a folder that is gone.
        EngineTest::TearDown();
        FileUtils::getInstance()->setDefaultResourceRootPath(savedRoot);
        fs::remove_all(base);
    }

    static void write(const fs::path& path, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next line reads it. Binary mode keeps each byte as given, which the PNG
        // data and large.bin depend on.
        std::ofstream(path, std::ios::binary) << text;
    }

    static void writePng(const fs::path& path, int width, int height) {
        write(path, KZS::testing::pngHeader(width, height));
    }

    // Asked of the director on each call, so no pointer is kept across a reset.
    TextureCache* textures() { return director()->getTextureCache(); }

    fs::path base;
    fs::path root;
    std::string savedRoot;
};

TEST_F(AssetTest, NamesResolveInsideTheAssetFolderOnly) {
    struct Case {
        std::string name;
        bool found;
    };
    // What counts is where a name ends up, not how it is spelled. "sub/../notes.txt" steps up once
    // and stays inside, so it is found; "sub/../../outside.txt" steps up twice and leaves.
    // Absolute paths follow the same rule, and a folder or an empty name is not a file.
    const Case cases[] = {
        {"notes.txt", true},
        {"sub/sheet.plist", true},
        {"sub/../notes.txt", true},
        {(root / "notes.txt").string(), true},
        {"missing.txt", false},
        {"sub", false},
        {"", false},
        {"../outside.txt", false},
        {"sub/../../outside.txt", false},
        {(base / "outside.txt").string(), false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(c.name);
        // An empty path is how a failed lookup is reported.
        EXPECT_EQ(!path.empty(), c.found) << "\"" << c.name << "\" gave \"" << path << "\"";
        EXPECT_EQ(FileUtils::getInstance()->isFileExist(c.name), c.found) << c.name;
    }
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("notes.txt"), (root / "notes.txt").string());
}

TEST_F(AssetTest, FileContentsComeAsTextOrBytes) {
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("notes.txt"), "hello");
    // A refused or missing file reads as empty text, so a caller cannot tell it from an empty file
    // by this call alone.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("../outside.txt"), "");
    // Starting at -1 shows that the call writes the size itself. The later failing call must then
    // change 5 to 0.
    long size = -1;
    unsigned char* data = FileUtils::getInstance()->getFileData("notes.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 5), "hello");
    // The caller owns the buffer and frees it as an array.
    delete[] data;
    EXPECT_EQ(FileUtils::getInstance()->getFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0);
    // Larger than a read, not a whole number of reads, with bytes of every value.
    std::string large(200001, '\0');
    // Since 7 and 256 share no factor, any 256 bytes in a row hold each value once; index 37, for
    // example, gives 259 % 256 = 3. The first byte is zero, so code that stopped at a zero byte
    // would return nothing.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 256);
    write(root / "large.bin", large);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("large.bin"), large);
}

TEST_F(AssetTest, TheTextureCacheLoadsEachFileOnceAndRecordsEveryName) {
    Texture2D* texture = textures()->addImage("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    // The absolute spelling gives the same pointer, so one file has one texture whatever name it
    // is asked for by.
    EXPECT_EQ(textures()->addImage((root / "a.png").string()), texture);
    EXPECT_EQ(textures()->getTextureForKey("a.png"), texture);
    EXPECT_EQ(textures()->addImage("missing.png"), nullptr);
    // Requests are listed in call order as they were spelled, repeats and failures included. The
    // lookup by key adds no entry.
    EXPECT_EQ(textures()->getRequestedNames(),
              (std::vector<std::string>{"a.png", (root / "a.png").string(), "missing.png"}));
    // The scale changes after loading, yet the texture answers 64 / 2 by 32 / 2, so its size in
    // points follows the current scale.
    director()->setContentScaleFactor(2);
    EXPECT_EQ(texture->getContentSize(), Size(32, 16)) << "points are pixels over the content scale";
}

TEST_F(AssetTest, UnusedTexturesGoAndHeldOnesStay) {
    // The sprite held here keeps a.png in use. The sheet texture loaded next has no such user, so
    // it is the one that goes.
    Sprite* sprite = Sprite::create("a.png");
    sprite->retain();
    textures()->addImage("sub/sheet.png");
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    EXPECT_EQ(textures()->getTextureForKey("a.png"), sprite->getTexture());
    sprite->release();
}

TEST_F(AssetTest, SpritesShowTheirFileOrFrameAndAreNullWithoutOne) {
    Sprite* whole = Sprite::create("a.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(64, 32));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    // The frame name means nothing until its sheet is loaded; the same call succeeds further down.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("hat.png"), nullptr);

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sub/sheet.plist");
    Sprite* hat = Sprite::createWithSpriteFrameName("hat.png");
    ASSERT_NE(hat, nullptr);
    // The rectangle is the 30 by 40 area cut from the sheet, while the content size is the 32 by
    // 42 source size, so layout keeps the untrimmed dimensions.
    EXPECT_EQ(hat->getTextureRect(), Rect(2, 4, 30, 40));
    EXPECT_EQ(hat->getContentSize(), Size(32, 42));
    EXPECT_EQ(hat->getTexture(), textures()->getTextureForKey("sub/sheet.png"));
    SpriteFrame* shoe = SpriteFrameCache::getInstance()->getSpriteFrameByName("shoe.png");
    ASSERT_NE(shoe, nullptr);
    EXPECT_TRUE(shoe->isRotated());
    EXPECT_EQ(shoe->getOffset(), Vec2(1, -1));
    // A frame can be swapped on a living sprite by name, and the sprite then reports the cached
    // frame as shown.
    hat->setSpriteFrame("shoe.png");
    EXPECT_TRUE(hat->isFrameDisplayed(shoe));
}

TEST_F(AssetTest, SheetsWithoutATextureAddNoFramesAndSheetsComeOffByFile) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("orphan.plist");
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("orphan.plist"));
    frames->addSpriteFramesWithFile("sub/sheet.plist");
    // Only the sheet that found its texture is listed, under the name it was asked for by.
    EXPECT_EQ(frames->getLoadedFiles(), std::vector<std::string>{"sub/sheet.plist"});
    frames->removeSpriteFramesFromFile("sub/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("hat.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("sub/sheet.plist"));
}

TEST_F(AssetTest, NinePatchesStretchToThePreferredSize) {
    // The rectangle marks the stretching middle of a 64 by 32 image. The left inset is 10 and the
    // right 64 - 10 - 40 = 14; the bottom is 5 and the top 32 - 5 - 20 = 7. Stretching changes the
    // content size but neither the insets nor the original size.
    Scale9Sprite* patch = Scale9Sprite::create("a.png", Rect(10, 5, 40, 20));
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getContentSize(), Size(64, 32));
    patch->setPreferredSize(Size(200, 50));
    EXPECT_EQ(patch->getContentSize(), Size(200, 50));
    EXPECT_EQ(patch->getOriginalSize(), Size(64, 32));
    EXPECT_EQ(patch->getInsetLeft(), 10);
    EXPECT_EQ(patch->getInsetRight(), 14);
    EXPECT_EQ(patch->getInsetBottom(), 5);
    EXPECT_EQ(patch->getInsetTop(), 7);
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
}

TEST_F(AssetTest, PropertyListsReadIntoEngineContainers) {
    write(root / "data.plist", std::string(kPlistHead) +
                                   "<key>name</key><string>Ondi</string><key>level</key><integer>3</integer>"
                                   "<key>tools</key><array><string>soap</string><true/></array>" +
                                   kPlistTail);
    Dictionary* data = Dictionary::createWithContentsOfFile((root / "data.plist").string());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("name"), "Ondi");
    // Numbers come back as text through valueForKey.
    EXPECT_EQ(data->valueForKey("level"), "3");
    // The checked cast gives null for any other type, so the assertion stops the test before the
    // count is read.
    auto* tools = dynamic_cast<Array*>(data->objectForKey("tools"));
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->count(), 2u);
    EXPECT_TRUE(static_cast<String*>(tools->objectAtIndex(1))->boolValue());
    EXPECT_EQ(Dictionary::createWithContentsOfFile((root / "missing.plist").string()), nullptr);
}

TEST_F(AssetTest, ParticleSystemsStopAfterTheirDurationAndMayRemoveThemselves) {
    write(root / "sparks.plist",
          std::string(kPlistHead) + "<key>duration</key><real>0.3</real>" + kPlistTail);
    // A duration of -1 means no end: this system is still active after 53 steps of 0.1 seconds.
    write(root / "smoke.plist", std::string(kPlistHead) + "<key>duration</key><real>-1</real>" + kPlistTail);
    Scene* scene = runScene();
    ParticleSystem* sparks = ParticleSystem::create("sparks.plist");
    ParticleSystem* smoke = ParticleSystem::create("smoke.plist");
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(smoke, nullptr);
    sparks->setAutoRemoveOnFinish(true);
    scene->addChild(sparks);
    scene->addChild(smoke);
    // Two steps make 0.2 seconds, short of the 0.3 duration; the third reaches it, and sparks
    // leaves in that same step. Its pointer is not used after that, since leaving the scene may
    // free it.
    steps(2);
    EXPECT_TRUE(sparks->isActive());
    EXPECT_EQ(sparks->getFileName(), "sparks.plist");
    steps(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "sparks ended and left";
    steps(50);
    EXPECT_TRUE(smoke->isActive());
    smoke->stopSystem();
    EXPECT_FALSE(smoke->isActive());
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
}

TEST_F(AssetTest, LabelsEstimateTheirSizeFromTheirText) {
    Label* label = Label::createWithTTF("abcd", "Arial", 20);
    // The width is half the font size for each character, 4 * 10 = 40, and the height is one line
    // of 20. With two lines the longest counts: 6 * 10 = 60 wide and 2 * 20 = 40 high.
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    label->setString("ab\nabcdef");
    EXPECT_EQ(label->getContentSize(), Size(60, 40));
    // Fixed dimensions replace the estimate and leave the text alone.
    label->setDimensions(Size(100, 30));
    EXPECT_EQ(label->getContentSize(), Size(100, 30));
    EXPECT_EQ(label->getString(), "ab\nabcdef");

    // The line height of 36 sets the size, not the 32 in the info line: two characters at half of
    // 36 give 36 wide, and one line is 36 high.
    write(root / "font.fnt", "info face=\"x\" size=32\ncommon lineHeight=36 base=30\n");
    Label* bitmap = Label::createWithBMFont("font.fnt", "12", TextHAlignment::CENTER);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getKind(), Label::Kind::BMFONT);
    EXPECT_EQ(bitmap->getContentSize(), Size(36, 36));
    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "12"), nullptr);
}

}  // namespace
