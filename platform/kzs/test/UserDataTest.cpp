/*
 * Tests the local and the cloud-backed key-value stores through put, save and reload, where reload
 * stands for a restart and so shows what really reached the disk. The fixture gives both
 * singletons a fresh folder and reloads them, because their values in memory outlive a single
 * test. Failed saves are simulated by a hook in PlistFileStore that can stop a chosen save midway.
 * Tests that install the hook clear it before reloading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDocumentsTest.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using KZS::PlistFileStore;
using KZS::UserDataCloudAdapter;
using KZS::UserDataService;

// Both stores pointed at the fresh documents folder; reload() plays a new run of the program.
class UserDataTest : public TempDocumentsTest {
protected:
    void SetUp() override {
        // The folder has to be switched before the stores reload, or they would read the previous
        // folder's files.
        TempDocumentsTest::SetUp();
        UserDataCloudAdapter::setCloudDir("");
        reloadBoth();
    }

    void TearDown() override {
        UserDataCloudAdapter::setCloudDir("");
        TempDocumentsTest::TearDown();
        // Runs after the base has restored the documents folder, so no values of this test stay in
        // the singletons.
        reloadBoth();
    }

    static void reloadBoth() {
        UserDataService::instance()->reload();
        UserDataCloudAdapter::instance()->reload();
    }

    // Stops the n-th save from now (1 = the next) at its last step; the others go through.
    static void interruptSave(int n) {
        // The hook returns false to stop a save. The count goes up when a save creates its
        // temporary file: with n = 2 the first save makes it 1 and passes, the second makes it 2
        // and is stopped at Flushed.
        PlistFileStore::setInterruptionForTesting([n, count = 0](PlistFileStore::SaveStep step) mutable {
            if (step == PlistFileStore::SaveStep::TemporaryCreated) ++count;
            return !(count == n && step == PlistFileStore::SaveStep::Flushed);
        });
    }

    UserDataService& local = *UserDataService::instance();
    UserDataCloudAdapter& cloud = *UserDataCloudAdapter::instance();
};

TEST_F(UserDataTest, LocalValuesAreThereAtOnceAndAfterARestartOnceSaved) {
    EXPECT_STREQ(local.get("numOfSessions"), "");
    local.put("numOfSessions", "3");
    local.put("FirstPlay", "no");
    EXPECT_STREQ(local.get("numOfSessions"), "3");
    ASSERT_TRUE(local.save());
    local.put("numOfSessions", "4");  // never saved
    local.remove("FirstPlay");
    local.reload();
    EXPECT_STREQ(local.get("numOfSessions"), "3");
    EXPECT_STREQ(local.get("FirstPlay"), "no");
    local.remove("FirstPlay");
    ASSERT_TRUE(local.save());
    local.reload();
    EXPECT_STREQ(local.get("FirstPlay"), "");
}

TEST_F(UserDataTest, SynchronisedChangesAreSavedAtOnceOthersAtTheNextSave) {
    cloud.put("sleepingMode", "1", true);
    cloud.put("characterName", "Pip", false);
    EXPECT_EQ(cloud.get("characterName"), "Pip");
    // Only the put with true was written, so the reload forgets characterName.
    cloud.reload();
    EXPECT_EQ(cloud.get("sleepingMode"), "1");
    EXPECT_EQ(cloud.get("characterName"), "");

    cloud.put("characterName", "Pip", false);
    ASSERT_TRUE(cloud.save());
    cloud.remove("sleepingMode", true);
    cloud.reload();
    EXPECT_EQ(cloud.get("characterName"), "Pip");
    EXPECT_EQ(cloud.get("sleepingMode"), "");
}

TEST_F(UserDataTest, LocalAndCloudStoresAreSeparate) {
    local.put("key", "local");
    cloud.put("key", "cloud", true);
    local.save();
    reloadBoth();
    EXPECT_STREQ(local.get("key"), "local");
    EXPECT_EQ(cloud.get("key"), "cloud");
}

TEST_F(UserDataTest, ANewDeviceGetsItsDataFromTheCloudCopy) {
    const std::string sharedCloud = documentsPath("shared-cloud");
    UserDataCloudAdapter::setCloudDir(sharedCloud);
    cloud.reload();
    EXPECT_FALSE(cloud.isUserDataOnCloud());
    cloud.put("ExtendedTutorialStatus", "passed", true);
    EXPECT_TRUE(cloud.isUserDataOnCloud());

    // The new documents folder has no device copy, so the value can only come from the shared
    // cloud folder.
    KZS::FileSystem::setDocumentsDir(documentsPath("other-device"));
    cloud.reload();
    EXPECT_TRUE(cloud.isUserDataOnCloud());
    EXPECT_EQ(cloud.get("ExtendedTutorialStatus"), "passed");
}

TEST_F(UserDataTest, TheNewerCopyWinsWhenASaveReachedOnlyOneOfThem) {
    cloud.put("tutorialPlayedOnce", "no", true);
    // A save writes the cloud copy first, then the device copy.
    for (int interrupted : {1, 2}) {
        const std::string value = "yes" + std::to_string(interrupted);
        interruptSave(interrupted);
        cloud.put("tutorialPlayedOnce", value, true);
        PlistFileStore::setInterruptionForTesting(nullptr);
        cloud.reload();
        EXPECT_EQ(cloud.get("tutorialPlayedOnce"), value) << "save of copy " << interrupted << " interrupted";
    }
}

TEST_F(UserDataTest, InterruptedSaveKeepsTheLastCompletedSave) {
    local.put("rewardAfterRV", "5");
    ASSERT_TRUE(local.save());
    local.put("rewardAfterRV", "9");
    interruptSave(1);
    // The save must report the failure, and the file must still hold 5 although memory holds 9.
    EXPECT_FALSE(local.save());
    PlistFileStore::setInterruptionForTesting(nullptr);
    local.reload();
    EXPECT_STREQ(local.get("rewardAfterRV"), "5");
}

TEST_F(UserDataTest, HardResetEmptiesBothCopies) {
    cloud.put("usingDiaperVisible", "using diaper", true);
    cloud.hardReset();
    cloud.reload();
    EXPECT_EQ(cloud.get("usingDiaperVisible"), "");
    EXPECT_FALSE(cloud.isUserDataOnCloud());
}

TEST_F(UserDataTest, CorruptStoreIsKeptAsideAndStartsEmptyWithAnError) {
    local.put("announcementSeen", "1.0");
    ASSERT_TRUE(local.save());
    writeFile(documentsPath("userData.plist"), "garbage");
    local.reload();
    EXPECT_STREQ(local.get("announcementSeen"), "");
    // The unreadable bytes are moved to a numbered name and not overwritten, so they can still be
    // examined.
    EXPECT_EQ(readFile(documentsPath("userData.plist.corrupt-1")), "garbage");
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("userData.plist"));
}

// A value no property list can hold as it is must not cost the store: it comes back with
// U+FFFD where its characters were, and every other value comes back as it was.
TEST_F(UserDataTest, AValueXmlCannotCarryComesBackReplacedAndTheStoreKeepsTheRest) {
    // The three UTF-8 bytes of U+FFFD.
    const std::string r = "\xEF\xBF\xBD";
    // The explicit length 10 keeps the text after the embedded NUL. Malformed UTF-8 is replaced
    // byte by byte: the overlong pair C0 80 gives two marks, and a surrogate pair encoded as six
    // bytes gives six. U+FFFE is well-formed but not allowed in XML, so its three bytes give a
    // single mark.
    const std::pair<std::string, std::string> values[] = {
        {std::string("nul\0inside", 10), "nul" + r + "inside"},
        {"bell\x07", "bell" + r},
        {"broken\xC3", "broken" + r},
        {"\xEF\xBF\xBE", r},
        {"\xC0\x80", r + r},
        {"\xED\xA0\xBD\xED\xB8\x80", r + r + r + r + r + r},
    };
    for (const auto& [value, readBack] : values) {
        cloud.put("before", "1", false);
        cloud.put("bad", value, false);
        cloud.put("after", "2", false);
        ASSERT_TRUE(cloud.save());
        reloadBoth();
        EXPECT_EQ(cloud.get("before"), "1");
        EXPECT_EQ(cloud.get("bad"), readBack);
        EXPECT_EQ(cloud.get("after"), "2");
        EXPECT_TRUE(cloud.isUserDataOnCloud());
        // A file set aside would mean that the reload could not parse what the save had written.
        EXPECT_FALSE(exists(documentsPath("cloudUserData.plist.corrupt-1")));
    }
}
