/*
 * Tests a store that keeps one dictionary in a property list file and must not lose the last good
 * version. A save goes through a temporary file in several steps, so breaking it off leaves the
 * old file whole. A load tells three things apart: a missing file is simply empty, a corrupt one
 * is moved aside, and one that could not be read stays put. In that last case the same store
 * object refuses to save until a load succeeds, which is why some tests keep one store and others
 * make a fresh one each time.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

#include "TempDocumentsTest.h"
#include "kzs/PlistFileStore.h"
#include "kzs/PlistValues.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/QXDictionary.h"

using KZS::PlistFileStore;

class PlistFileStoreTest : public TempDocumentsTest {
protected:
    // Saves {"version": version} through a store on the test file.
    bool saveVersion(const std::string& version) {
        qxzorb::QXDictionary root;
        KZS::PlistValues::setText(root, "version", version);
        return PlistFileStore(file()).save(root);
    }

    // What a fresh store on the test file reads back: the version, "" when there is none.
    std::string loadedVersion() {
        std::string version;
        PlistFileStore(file()).load(
            [&](const qxzorb::QXDictionary& root) { KZS::PlistValues::textAt(root, "version", version); });
        return version;
    }

    // A log line of level 6 is what counts as an error here. The record gathers lines until it is
    // cleared, so a test that repeats its check has to clear it in between.
    bool loggedError() const {
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
            if (line.level == 6) return true;
        return false;
    }

    std::string file() const { return documentsPath("store.plist"); }
};

TEST_F(PlistFileStoreTest, SavedDictionaryComesBackInAFreshStore) {
    EXPECT_EQ(loadedVersion(), "");
    EXPECT_FALSE(loggedError()) << "a missing file is no fault";
    ASSERT_TRUE(saveVersion("1"));
    ASSERT_TRUE(saveVersion("2"));
    EXPECT_EQ(loadedVersion(), "2");
    EXPECT_FALSE(exists(file() + ".tmp"));
}

TEST_F(PlistFileStoreTest, SaveInterruptedAtAnyStepKeepsTheLastCompletedSave) {
    // Every point at which a save can be broken off, in turn. None of them may touch the finished
    // file.
    const PlistFileStore::SaveStep steps[] = {
        PlistFileStore::SaveStep::TemporaryCreated, PlistFileStore::SaveStep::HalfWritten,
        PlistFileStore::SaveStep::Written, PlistFileStore::SaveStep::Flushed};
    for (PlistFileStore::SaveStep stopAt : steps) {
        const int step = static_cast<int>(stopAt);
        ASSERT_TRUE(saveVersion("completed"));
        // The hook is asked at each step and ends the save by answering false. Here it does so at
        // the chosen step only.
        PlistFileStore::setInterruptionForTesting(
            [stopAt](PlistFileStore::SaveStep s) { return s != stopAt; });
        EXPECT_FALSE(saveVersion("interrupted")) << "step " << step;
        // The hook is shared by all stores, so it has to go before the next save.
        PlistFileStore::setInterruptionForTesting(nullptr);
        EXPECT_EQ(loadedVersion(), "completed") << "step " << step;
        EXPECT_FALSE(loggedError()) << "step " << step;
        // The temporary file the broken save left behind does not hinder the next one.
        ASSERT_TRUE(saveVersion("next"));
        EXPECT_EQ(loadedVersion(), "next") << "step " << step;
    }
}

TEST_F(PlistFileStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Plain text, an empty file and a list cut off after a key. An empty file counts as corrupt,
    // unlike a missing one.
    const std::string corrupt[] = {"not a property list", "",
                                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>version</key>"};
    int n = 0;
    for (const std::string& text : corrupt) {
        ++n;
        // Clears the error of the round before, so that the check below speaks for this text
        // alone.
        KZS::DiagnosticsRecord::instance().clear();
        writeFile(file(), text);
        EXPECT_EQ(loadedVersion(), "") << n;
        EXPECT_TRUE(loggedError()) << n;
        EXPECT_FALSE(exists(file())) << n;
        // Earlier copies are never overwritten: each one gets the next number.
        EXPECT_EQ(readFile(file() + ".corrupt-" + std::to_string(n)), text) << n;
    }
    ASSERT_TRUE(saveVersion("fresh"));
    EXPECT_EQ(loadedVersion(), "fresh");
}

TEST_F(PlistFileStoreTest, SaveIntoAMissingFolderFailsWithAnError) {
    qxzorb::QXDictionary root;
    EXPECT_FALSE(PlistFileStore(documentsPath("missing/store.plist")).save(root));
    EXPECT_TRUE(loggedError());
}

// Runs `step` with no file descriptor left to open, as when the process has too many open files.
void withNoFileDescriptorsLeft(const std::function<void()>& step) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The system hands out the lowest free number, so opening and closing a file finds it. If 0 to
    // 4 are in use it is 5, and a limit of 5 then allows no number above 4. Files already open are
    // not affected.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    step();
    // Restored before the caller goes on, since its checks open files themselves.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
}

TEST_F(PlistFileStoreTest, AFileThatCannotBeReadIsKeptAndNotSavedOverUntilItReads) {
    ASSERT_TRUE(saveVersion("kept"));
    const std::string saved = readFile(file());
    // One store for the whole test, because the refusal to save belongs to the object whose load
    // failed.
    PlistFileStore store(file());
    std::string version = "unset";
    withNoFileDescriptorsLeft([&] {
        store.load(
            [&](const qxzorb::QXDictionary& root) { KZS::PlistValues::textAt(root, "version", version); });
    });
    // Still "unset", so the reader was not called with an empty dictionary in place of the unread
    // one.
    EXPECT_EQ(version, "unset");
    EXPECT_TRUE(loggedError());
    EXPECT_FALSE(exists(file() + ".corrupt-1")) << "an unread file is no corrupt one";

    qxzorb::QXDictionary empty;
    // Saving now would replace data the program has never seen, so it is refused until the load
    // below succeeds.
    EXPECT_FALSE(store.save(empty));
    EXPECT_EQ(readFile(file()), saved);

    store.load([&](const qxzorb::QXDictionary& root) { KZS::PlistValues::textAt(root, "version", version); });
    EXPECT_EQ(version, "kept") << "the next load reads it again";
    EXPECT_TRUE(store.save(empty));
}

TEST_F(PlistFileStoreTest, ValuesThatCannotBeWrittenReadablyLeaveTheFileAsItWas) {
    ASSERT_TRUE(saveVersion("kept"));
    qxzorb::QXDictionary root;
    qxzorb::QXDictionary* inner = &root;
    // Nests 600 dictionaries, each inside the one before, which is deeper than the store agrees to
    // write.
    for (int level = 0; level < 600; ++level) inner = &KZS::PlistValues::addDictionary(*inner, "deeper");
    EXPECT_FALSE(PlistFileStore(file()).save(root));
    EXPECT_TRUE(loggedError());
    EXPECT_EQ(loadedVersion(), "kept");
}

// A look at the file that fails (here a link that loops: the same answer as a permission or
// an I/O error) says nothing about whether the player's file is there: it is never saved over.
TEST_F(PlistFileStoreTest, AFileThatCannotBeLookedAtIsKeptAndNotSavedOver) {
    // The link points to its own name in the same folder, so following it never ends and the
    // system reports an error instead of a missing file.
    std::filesystem::create_symlink("store.plist", file());
    PlistFileStore store(file());
    store.load([](const qxzorb::QXDictionary&) {});
    EXPECT_TRUE(loggedError());

    qxzorb::QXDictionary empty;
    EXPECT_FALSE(store.save(empty));
    // Looks at the link itself without following it. A save that had gone through would have put a
    // regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(file())) << "the file was replaced";

    std::filesystem::remove(file());
    // Goes through another store, as the one above still refuses to save until it has loaded.
    ASSERT_TRUE(saveVersion("kept"));
    std::string version;
    store.load([&](const qxzorb::QXDictionary& root) { KZS::PlistValues::textAt(root, "version", version); });
    EXPECT_EQ(version, "kept") << "the next load reads it";
    EXPECT_TRUE(store.save(empty));
}
