/*
 * Checks that saves of property list files can be held back and made later in one go. While saves
 * are held, save() still answers true but the file on disk stays as it was; letGo() then writes
 * the last version of each file. A load of a file with a waiting save writes that file first, so
 * readers never see old data.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDocumentsTest.h"
#include "kzs/HeldSaves.h"
#include "kzs/PlistFileStore.h"
#include "kzs/PlistValues.h"
#include "qxzorb/QXDictionary.h"

using KZS::HeldSaves;
using KZS::PlistFileStore;

namespace {

class HeldSavesTest : public TempDocumentsTest {
protected:
    void TearDown() override {
        // The hold is static and would carry over into the next test, as one test ends while still
        // holding. It is released before the base cleans up the folder.
        HeldSaves::letGo();
        TempDocumentsTest::TearDown();
    }

    static bool save(const std::string& path, const std::string& version) {
        qxzorb::QXDictionary root;
        KZS::PlistValues::setText(root, "version", version);
        return PlistFileStore(path).save(root);
    }

    static std::string loaded(const std::string& path) {
        std::string version;
        PlistFileStore(path).load(
            [&](const qxzorb::QXDictionary& root) { KZS::PlistValues::textAt(root, "version", version); });
        return version;
    }
};

TEST_F(HeldSavesTest, HeldSavesWaitAndTheLastOfEachFileIsMadeWhenLetGo) {
    const std::string first = documentsPath("first.plist"), second = documentsPath("second.plist");
    ASSERT_TRUE(save(first, "1"));
    HeldSaves::hold();
    EXPECT_TRUE(save(first, "2"));
    EXPECT_TRUE(save(second, "1"));
    EXPECT_TRUE(save(first, "3"));
    // Looks at the raw text on purpose: loaded() would itself cause the waiting save to be
    // written.
    EXPECT_NE(readFile(first).find("<string>1</string>"), std::string::npos) << "not written yet";
    EXPECT_FALSE(exists(second));
    HeldSaves::letGo();
    EXPECT_FALSE(HeldSaves::isHeld());
    EXPECT_EQ(loaded(first), "3");
    EXPECT_EQ(loaded(second), "1");
    EXPECT_FALSE(exists(first + ".tmp"));
    EXPECT_TRUE(save(second, "2"));
    EXPECT_EQ(loaded(second), "2") << "saves are made at once again";
}

TEST_F(HeldSavesTest, AFileWithAHeldSaveIsWrittenBeforeItIsRead) {
    const std::string file = documentsPath("store.plist");
    HeldSaves::hold();
    ASSERT_TRUE(save(file, "1"));
    EXPECT_EQ(loaded(file), "1");
    EXPECT_TRUE(HeldSaves::isHeld()) << "other files still wait";
}

}  // namespace
