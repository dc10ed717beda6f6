/*
 * Checks how the documents folder is chosen from the environment and with what permissions it is
 * created. Environment changes the variables for the length of a test, and the fixture's temporary
 * folder stands in for the user's home.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <string>

#include "TempDocumentsTest.h"
#include "kzs/FileSystem.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // Saved only on the first change of a name: XDG_DATA_HOME is set twice in one test, and
        // saving again would put back the test's own value.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            // The flag tells a variable that was unset from one that was set but empty, so each
            // returns to its own state.
            m_saved[name] =
                old ? std::make_pair(true, std::string(old)) : std::make_pair(false, std::string());
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, old] : m_saved)
            old.first ? ::setenv(name.c_str(), old.second.c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::pair<bool, std::string>> m_saved;
};

class FileSystemTest : public TempDocumentsTest {};

TEST_F(FileSystemTest, TheDefaultDocumentsFolderIsTheUsersOwn) {
    Environment environment;
    // Removed first because it outranks the other two, as the last step of this test shows.
    environment.set("ONDI_DOCUMENTS_DIR", nullptr);
    environment.set("XDG_DATA_HOME", m_dir.c_str());
    EXPECT_EQ(KZS::FileSystem::defaultDocumentsDir(), m_dir + "/ondi");
    // With this gone the choice falls back to HOME, under which .local/share is added.
    environment.set("XDG_DATA_HOME", nullptr);
    environment.set("HOME", m_dir.c_str());
    EXPECT_EQ(KZS::FileSystem::defaultDocumentsDir(), m_dir + "/.local/share/ondi");
    environment.set("ONDI_DOCUMENTS_DIR", "/somewhere/else");
    EXPECT_EQ(KZS::FileSystem::defaultDocumentsDir(), "/somewhere/else");
}

TEST_F(FileSystemTest, TheDocumentsFolderIsMadeForItsOwnerOnly) {
    // None of these nested folders is made by the test, so the call has to create the parents as
    // well.
    const std::string folder = m_dir + "/.local/share/ondi";
    KZS::FileSystem::setDocumentsDir(folder);
    EXPECT_EQ(KZS::FileSystem::getDocumentsDir(), folder);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits; 0700 leaves read, write and search to the owner and
    // nothing to group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
