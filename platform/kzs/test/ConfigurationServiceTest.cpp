/*
 * Writes a small property list where the service looks for it, then follows one key as it is read,
 * overridden, reloaded and finally removed with its file. The service is shared, so the last
 * reload also leaves it without these values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kzs/services/ConfigurationService.h"
#include "kzs/testing/PixelFolders.h"

namespace {

TEST(ConfigurationServiceTest, ValuesComeFromTheFileAndValuesSetAtRunTimeStandOverThem) {
    KZS::testing::PixelFolders folders;
    // The path climbs out of the documents folder into the assets folder beside it.
    std::ofstream(folders.documentsPath("../assets/configuration.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>engineVersion</key><string>3.2</string><key>logEnable</key><true/>"
           "<key>list</key><array/></dict></plist>\n";
    KZS::ConfigurationService* service = KZS::ConfigurationService::instance();
    service->reload();
    EXPECT_EQ(service->getString("engineVersion"), "3.2");
    EXPECT_EQ(service->getString("logEnable"), "true");
    EXPECT_EQ(service->getString("list"), "") << "only scalars are values";
    EXPECT_EQ(service->getString("absent"), "");

    service->setString("engineVersion", "9");
    // Loading the files again does not drop the value set at run time; only reload() below does,
    // which brings 3.2 back in place of 9.
    service->loadExteranlConfigFiles();
    EXPECT_EQ(service->getString("engineVersion"), "9");
    service->reload();
    EXPECT_EQ(service->getString("engineVersion"), "3.2");
    std::filesystem::remove(folders.documentsPath("../assets/configuration.plist"));
    service->reload();
    EXPECT_EQ(service->getString("engineVersion"), "") << "no file, no values";
}

}  // namespace
