/*
 * Base fixture that gives each test its own empty documents directory, a stopped clock and freshly
 * loaded sample data. The services are shared singletons, so SetUp points them at the new
 * directory before reloading them, and TearDown restores the previous directory, real time and
 * storage before it deletes the temporary one. Tests deriving from it move time with advance and
 * look at recorded alerts with alerts.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "code/pebblimoor/tests/PendingReminders.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/GameDataManager.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/QXDictionary.h"

// A player's first start: empty documents, the sample game data loaded, the clock standing
// at a fixed moment until the test moves it.
class ModelTestEnvironment : public ::testing::Test {
protected:
    static boost::posix_time::ptime startTime() {
        return boost::posix_time::ptime(boost::gregorian::date(2014, 4, 10), boost::posix_time::hours(9));
    }

    void SetUp() override {
        // Read before anything is changed, as TearDown has to put this directory back.
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        std::string pattern = (std::filesystem::temp_directory_path() / "model-tests-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the string must be writable and
        // holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_documents = pattern;
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataCloudAdapter::setCloudDir("");
        // Reloading comes after both directories are set; done earlier, it would read the previous
        // player's files.
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
        KZS::SystemTime::set(startTime());
        forgetPendingReminders();
        loadGameData(sampleGameData());
    }

    void TearDown() override {
        forgetPendingReminders();
        KZS::SystemTime::useRealTime();
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
        // The storage is reopened under the restored directory before the temporary one is
        // removed.
        KZS::GameDataManager::sharedGameDataManager()->reopenStorage();
        std::filesystem::remove_all(m_documents);
    }

    static qxzorb::QXDictionary* readAsset(const std::string& name) {
        return qxzorb::QXDictionary::createWithContentsOfFile(KZS::CMService::lookForFile(name).c_str());
    }
    static qxzorb::QXDictionary* sampleGameData() { return readAsset("gameData/GameData.plist"); }
    static qxzorb::QXDictionary* sampleConfiguration() { return readAsset("GameModelConfiguration.plist"); }

    static void loadGameData(qxzorb::QXDictionary* gameData) {
        KZS::GameDataManager* manager = KZS::GameDataManager::sharedGameDataManager();
        manager->reopenStorage();
        // A failed ASSERT leaves just this function, not its caller. From SetUp that is enough,
        // because the call is the last step and GoogleTest then skips the test body.
        ASSERT_TRUE(manager->loadConfiguration(gameData));
    }

    // A reference to the live record: alerts raised later show up in it too.
    static const std::vector<KZS::DiagnosticsRecord::Alert>& alerts() {
        return KZS::DiagnosticsRecord::instance().alerts();
    }

    static void advance(int seconds) { KZS::SystemTime::advance(boost::posix_time::seconds(seconds)); }

private:
    std::string m_documents;
    std::string m_previousDocuments;
};
