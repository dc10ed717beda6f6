/*
 * Builds an Announcement from an inline plist that requires level 8, then checks which player
 * levels satisfy it.
 */
#include <gtest/gtest.h>

#include "code/pebblimoor/prompts/Announcement.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

// External linkage lets another source file refer to this one by name; the test does not call it.
int __test_unit_TestAnnouncement() { return 0; }

namespace {

const char* const kAnnouncementFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>RequiredLevel</key> <integer>8</integer>\n"
    "</dict>\n"
    "</plist>";

}  // namespace

TEST(Announcement, announcementOperation) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kAnnouncementFixture);
    // ASSERT ends the test here on null, before the pointer is dereferenced.
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    Announcement announcement;
    EXPECT_TRUE(announcement.build(plist));
    EXPECT_FALSE(announcement.gotRequiredLevel(1));
    EXPECT_FALSE(announcement.gotRequiredLevel(5));
    // The limit is inclusive: 8 passes as well as 10, while 5 does not.
    EXPECT_TRUE(announcement.gotRequiredLevel(8));
    EXPECT_TRUE(announcement.gotRequiredLevel(10));
}
