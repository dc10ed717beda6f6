/*
 * Builds small archives with minizip in a scratch folder and checks what ZipUtilities reads or
 * extracts from them. The fixture makes the folder before a test and deletes it afterwards;
 * makeZip writes an archive into it, the test passes that path to ZipUtilities, and readText or
 * fs::exists inspects what arrived on disk. Extraction goes to the out subfolder, so a file that
 * lands directly in root has left its target.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/utils/ZipUtilities.h"

using qxUtils::ZipUtilities;
namespace fs = std::filesystem;

namespace {

// One archive member to write; a name ending in '/' with empty content makes a folder entry.
struct Entry {
    std::string name;
    std::string content;
};

class ZipUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests in one process share the path, hence the wipe before it is created.
        root = fs::temp_directory_path() / ("ondi-zip-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "out");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string makeZip(const std::string& fileName, const std::vector<Entry>& entries) {
        const std::string path = (root / fileName).string();
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        EXPECT_NE(zip, nullptr);
        // Entries are stored in list order, which the tests that expect extraction to stop midway
        // depend on.
        for (const Entry& entry : entries) {
            zip_fileinfo info{};
            EXPECT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                      ZIP_OK);
            zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return path;
    }

    static std::string readText(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    fs::path root;
};

TEST_F(ZipUtilitiesTest, ReadsOneEntryByItsExactName) {
    // The zero byte inside the content shows that the length comes from size and not from a
    // terminator. The explicit 3 keeps the literal from ending at that byte.
    const std::string zip = makeZip("pack.zip", {{"a.txt", "alpha"}, {"B.txt", std::string("b\0b", 3)}});
    // Starts at a value that no outcome here produces, so a size left untouched shows up.
    unsigned long size = 99;
    std::unique_ptr<unsigned char[]> data(ZipUtilities::getFileDataFromZip(zip, "B.txt", &size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), std::string("b\0b", 3));

    // b.txt differs from the stored B.txt in case alone, so the lookup has to be case-sensitive.
    for (const char* missing : {"b.txt", "c.txt"}) {
        size = 99;
        EXPECT_EQ(ZipUtilities::getFileDataFromZip(zip, missing, &size), nullptr) << missing;
        EXPECT_EQ(size, 0u);
    }
    size = 99;
    EXPECT_EQ(ZipUtilities::getFileDataFromZip((root / "none.zip").string(), "a.txt", &size), nullptr);
    EXPECT_EQ(ZipUtilities::getFileDataFromZip("", "a.txt", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST_F(ZipUtilitiesTest, WritesOneEntryToAPath) {
    const std::string zip = makeZip("pack.zip", {{"a.txt", "alpha"}});
    const fs::path out = root / "out" / "copy.txt";
    // Longer than "alpha", so old text would remain behind it if the file were not truncated. The
    // temporary stream closes at the end of the statement, before the entry is extracted.
    std::ofstream(out) << "an older and longer text";
    EXPECT_TRUE(ZipUtilities::unzipFileToPath(zip, "a.txt", out.string()));
    EXPECT_EQ(readText(out), "alpha");
    EXPECT_FALSE(ZipUtilities::unzipFileToPath(zip, "missing.txt", (root / "out" / "m.txt").string()));
    // A failed lookup must not leave an empty output file behind.
    EXPECT_FALSE(fs::exists(root / "out" / "m.txt"));
}

TEST_F(ZipUtilitiesTest, ExtractsEveryEntrySkippingMacMetadata) {
    const std::string zip = makeZip("pack.zip", {{"readme.txt", "hello"},
                                                 {"__MACOSX/", ""},
                                                 {"__MACOSX/._readme.txt", "junk"},
                                                 {"data/", ""},
                                                 {"data/level.csv", "1,2"},
                                                 {"empty.txt", ""}});
    // The folder is given without and with a trailing slash; the second pass also extracts over
    // the files of the first.
    for (const std::string& dir : {(root / "out").string(), (root / "out").string() + "/"}) {
        EXPECT_TRUE(ZipUtilities::unzipAllFilesToPath(zip, dir)) << dir;
        EXPECT_EQ(readText(root / "out" / "readme.txt"), "hello");
        EXPECT_EQ(readText(root / "out" / "data" / "level.csv"), "1,2");
        // readText returns an empty string for a missing file too, so only existence proves that
        // the empty entry was written.
        EXPECT_TRUE(fs::exists(root / "out" / "empty.txt"));
        EXPECT_FALSE(fs::exists(root / "out" / "__MACOSX"));
    }
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath((root / "none.zip").string(), (root / "out").string()));
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath("", (root / "out").string()));
}

TEST_F(ZipUtilitiesTest, RefusesEntriesThatWouldLeaveTheTargetFolder) {
    const fs::path target = root / "out";
    // All three names aim at root/escaped.txt, so one existence check covers them: "data/../../"
    // goes down one level and up two, and the last name is an absolute path.
    const std::vector<std::string> hostileNames{"../escaped.txt", "data/../../escaped.txt",
                                                (root / "escaped.txt").string()};
    for (const std::string& hostile : hostileNames) {
        const std::string zip = makeZip("hostile.zip", {{"first.txt", "ok"}, {hostile, "owned"}});
        EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(zip, target.string())) << hostile;
        EXPECT_FALSE(fs::exists(root / "escaped.txt")) << hostile;
        // The entry ahead of the refused one has already been extracted and stays on disk.
        EXPECT_EQ(readText(target / "first.txt"), "ok");
        fs::remove(zip);
    }
}

TEST_F(ZipUtilitiesTest, StopsWhenAnEntryCannotBeWritten) {
    // A plain file called taken prevents a folder of that name, so the first entry fails; the
    // absence of b.txt then shows that extraction ended there.
    std::ofstream(root / "out" / "taken") << "a file where a folder is needed";
    const std::string zip = makeZip("pack.zip", {{"taken/a.txt", "a"}, {"b.txt", "b"}});
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(zip, (root / "out").string()));
    EXPECT_FALSE(fs::exists(root / "out" / "b.txt"));
}

// Ordinary archives: folders only implied by the entries' names, long names, no entries.
TEST_F(ZipUtilitiesTest, ExtractsOrdinaryArchives) {
    std::string large(200000, '\0');
    // A period of 23 shares no factor with power-of-two buffer sizes, so pieces repeated or put in
    // the wrong order would change the text.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 23);
    const std::string zip =
        makeZip("pack.zip", {{"a/b/c.txt", "deep"}, {"a/d.txt", "near"}, {"large.txt", large}});
    EXPECT_TRUE(ZipUtilities::unzipAllFilesToPath(zip, (root / "out").string()));
    EXPECT_EQ(readText(root / "out" / "a" / "b" / "c.txt"), "deep");
    EXPECT_EQ(readText(root / "out" / "a" / "d.txt"), "near");
    EXPECT_EQ(readText(root / "out" / "large.txt"), large) << "read in several pieces";

    const std::string empty = makeZip("empty.zip", {});
    EXPECT_TRUE(ZipUtilities::unzipAllFilesToPath(empty, (root / "out" / "nothing").string()));
}

// A name cut short must never pass for the real one.
TEST_F(ZipUtilitiesTest, ExtractsAnEntryWithANameOfMoreThan256Bytes) {
    // The name has 302 bytes, yet each part has only 100, which keeps it within the usual file
    // system limit for a single name.
    const std::string longName =
        std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
    const std::string zip = makeZip("pack.zip", {{longName, "long"}});
    EXPECT_TRUE(ZipUtilities::unzipAllFilesToPath(zip, (root / "out").string()));
    EXPECT_EQ(readText(root / "out" / longName), "long");
    // The first 256 bytes end after 54 of the c's, which is the file a shortened name would have
    // created.
    EXPECT_FALSE(fs::exists(root / "out" / longName.substr(0, 256)));
}

// An archive is outside input: a size its headers claim must not decide what is allocated.
TEST_F(ZipUtilitiesTest, AnEntryClaimingMoreThanItHoldsIsRefusedWithoutAllocatingTheClaim) {
    const std::string path = (root / "claims.zip").string();
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    // Method 0 stores the data uncompressed, and the final 1 selects raw mode, where the caller
    // supplies size and checksum on closing. That is how the false size gets into the headers.
    ASSERT_EQ(zipOpenNewFileInZip2(zip, "big.txt", &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1), ZIP_OK);
    zipWriteInFileInZip(zip, "small", 5);
    const uLong claimed = 0xF0000000UL;  // nearly 4 GiB
    // The checksum is correct for the five bytes, so the claimed size is the one thing that is
    // wrong.
    zipCloseFileInZipRaw(zip, claimed, crc32(0L, reinterpret_cast<const Bytef*>("small"), 5));
    zipClose(zip, nullptr);

    unsigned long size = 99;
    EXPECT_EQ(ZipUtilities::getFileDataFromZip(path, "big.txt", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(ZipUtilities::unzipFileToPath(path, "big.txt", (root / "out" / "big.txt").string()));
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(path, (root / "out").string()));
}

}  // namespace
