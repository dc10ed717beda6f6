#include <gtest/gtest.h>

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
        PlistFileStore(file()).load([&](const qxzorb::QXDictionary& root) {
            KZS::PlistValues::textAt(root, "version", version);
        });
        return version;
    }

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
    const PlistFileStore::SaveStep steps[] = {PlistFileStore::SaveStep::TemporaryCreated,
                                              PlistFileStore::SaveStep::HalfWritten, PlistFileStore::SaveStep::Written,
                                              PlistFileStore::SaveStep::Flushed};
    for (PlistFileStore::SaveStep stopAt : steps) {
        const int step = static_cast<int>(stopAt);
        ASSERT_TRUE(saveVersion("completed"));
        PlistFileStore::setInterruptionForTesting([stopAt](PlistFileStore::SaveStep s) { return s != stopAt; });
        EXPECT_FALSE(saveVersion("interrupted")) << "step " << step;
        PlistFileStore::setInterruptionForTesting(nullptr);
        EXPECT_EQ(loadedVersion(), "completed") << "step " << step;
        EXPECT_FALSE(loggedError()) << "step " << step;
        // The temporary file the broken save left behind does not hinder the next one.
        ASSERT_TRUE(saveVersion("next"));
        EXPECT_EQ(loadedVersion(), "next") << "step " << step;
    }
}

TEST_F(PlistFileStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string corrupt[] = {"not a property list", "",
                                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>version</key>"};
    int n = 0;
    for (const std::string& text : corrupt) {
        ++n;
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
