#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kzs/FileSystem.h"

namespace {

// Each test process writes its fixtures' "temp.plist" into a documents folder of its own, so
// tests run side by side never read each other's fixture.
class SuiteDocumentsFolder : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "model-suite-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        KZS::FileSystem::setDocumentsDir(m_dir);
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

private:
    std::string m_dir;
};

const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new SuiteDocumentsFolder);

}  // namespace
