/*
 * Checks that QXFileData loads a whole file from the resource folder, replaces it on reset and
 * holds nothing after a failed load. Each test runs over a temporary folder whose assets subfolder
 * serves as the resource root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/utils/QXFileData.h"
#include "engine/base/FileUtils.h"

namespace fs = std::filesystem;

namespace {

class QXFileDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = files()->getDefaultResourceRootPath();
        std::string pattern = (fs::temp_directory_path() / "qxfiledata-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The root is one level below the temporary folder, so a test can place a file outside the
        // root that is still deleted with the rest.
        fs::create_directories(m_dir / "assets");
        files()->setDefaultResourceRootPath((m_dir / "assets").string());
    }

    void TearDown() override {
        // FileUtils is shared by the whole process, so later tests need the earlier root back.
        files()->setDefaultResourceRootPath(m_previousRoot);
        fs::remove_all(m_dir);
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(m_dir / name, std::ios::binary) << content;
    }

    static std::string content(const QXFileData& data) {
        return std::string(reinterpret_cast<const char*>(data.getBuffer()), data.getSize());
    }

    fs::path m_dir;

private:
    std::string m_previousRoot;
};

TEST_F(QXFileDataTest, HoldsTheWholeFileAndReplacesItOnReset) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "ab".
    const std::string binary("ab\0cd\xff", 6);
    write("assets/first.bin", binary);
    write("assets/second.txt", "second");

    QXFileData data("first.bin", "rb");
    EXPECT_EQ(data.getSize(), 6);
    EXPECT_EQ(content(data), binary);

    EXPECT_TRUE(data.reset("second.txt", "rb"));
    EXPECT_EQ(content(data), "second");
}

TEST_F(QXFileDataTest, AFileThatCannotBeReadLeavesNothing) {
    write("assets/present.txt", "present");
    write("outside.txt", "outside");
    QXFileData data("present.txt", "rb");
    // The second file does exist, so it is refused for lying outside the root. The first failure
    // already drops "present", and the later ones must leave the object just as empty.
    for (const std::string& name :
         {std::string("missing.txt"), std::string("../outside.txt"), std::string()}) {
        EXPECT_FALSE(data.reset(name, "rb")) << name;
        EXPECT_EQ(data.getBuffer(), nullptr) << name;
        EXPECT_EQ(data.getSize(), 0) << name;
    }
    EXPECT_EQ(QXFileData("missing.txt", "rb").getSize(), 0);
}

}  // namespace
