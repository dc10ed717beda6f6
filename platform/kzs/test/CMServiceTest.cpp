/*
 * Checks that CMService and the engine's FileUtils share one asset folder, and that a name cannot
 * climb out of it. The fixture builds a fresh tree on disk for each test, points the shared folder
 * into it through the tests, and puts the earlier folder back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/FileUtils.h"
#include "kzs/CMService.h"

namespace fs = std::filesystem;

namespace {

// Two asset folders side by side, each with one file, and a file beside them that no
// asset name may reach.
class CMServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is process-wide state, so it is read before a test changes it.
        m_previousRoot = KZS::CMService::getResourcePath();
        std::string pattern = (fs::temp_directory_path() / "cmservice-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        writeFile(m_dir / "first/one.txt");
        writeFile(m_dir / "second/two.txt");
        writeFile(m_dir / "outside.txt");
    }

    void TearDown() override {
        KZS::CMService::setResourcePath(m_previousRoot);
        fs::remove_all(m_dir);
    }

    static void writeFile(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    std::string folder(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;

private:
    std::string m_previousRoot;
};

TEST_F(CMServiceTest, SettingTheFolderOnEitherSideMovesBoth) {
    engine::FileUtils* files = engine::FileUtils::getInstance();

    KZS::CMService::setResourcePath(folder("first"));
    // The path is set without a trailing slash and read back with one.
    EXPECT_EQ(files->getDefaultResourceRootPath(), folder("first") + "/");
    EXPECT_TRUE(files->isFileExist("one.txt"));
    EXPECT_EQ(KZS::CMService::lookForFile("one.txt"), folder("first") + "/one.txt");

    files->setDefaultResourceRootPath(folder("second"));
    EXPECT_EQ(KZS::CMService::getResourcePath(), folder("second") + "/");
    EXPECT_EQ(KZS::CMService::lookForFile("two.txt"), folder("second") + "/two.txt");
    // The file still exists in the first folder, so finding nothing shows that the old folder is
    // no longer searched.
    EXPECT_EQ(KZS::CMService::lookForFile("one.txt"), "");
}

TEST_F(CMServiceTest, NamesLeavingTheFolderAreRefused) {
    KZS::CMService::setResourcePath(folder("first"));
    // The second name enters sub, returns to first and then steps up to the folder holding
    // outside.txt; checking only for a leading ".." would let it through. The third is the
    // absolute path of a file that exists.
    for (const std::string& name : {std::string("../outside.txt"), std::string("sub/../../outside.txt"),
                                    folder("outside.txt"), std::string()}) {
        EXPECT_EQ(KZS::CMService::lookForFile(name), "") << name;
    }
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist("../outside.txt"));
}

}  // namespace
