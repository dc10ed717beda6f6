/*
 * Gives ad tests a known starting point in services that live as long as the process. SetUp
 * remembers the current paths, moves them to temporary folders, reloads the stores from there and
 * calls resetServices, which a test may call again between its cases. TearDown first cuts the
 * callbacks into the test, then resets the services, restores clock and paths and deletes the
 * folders. The helpers in between write the local and the cloud store, the clock and the assets,
 * and search the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/LocationMgrHandler.h"
#include "app/bridges/PopupsMgr.h"
#include "engine/base/Director.h"
#include "engine/base/MessageBox.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/SplashManager.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "kzs/testing/LocalTimeZone.h"
#include "kzs/view/CVarsContainer.h"

// The ad services at their first state, over fresh documents and asset folders of their own,
// with the clock set and every ad location ready unless a test says otherwise. No JVM: the
// banner's Java calls fail quietly.
class PopupsTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        m_previousAssets = KZS::CMService::getResourcePath();
        m_documents = makeFolder();
        m_assets = makeFolder();
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::CMService::setResourcePath(m_assets);
        // The stores are singletons that may hold values of the earlier folder, so they are
        // reloaded once the new paths are set.
        KZS::UserDataService::instance()->reload();
        KZS::UserDataCloudAdapter::setCloudDir("");
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::DiagnosticsRecord::instance().setLogRecording(true);
        resetServices();
    }

    // Every service back at its first state; the folders stay.
    void resetServices() {
        KZS::SystemTime::set(boost::posix_time::time_from_string("2026-03-10 12:00:00"));
        // Removes the local values; cloud values under the same keys stay, so a test that loops
        // over cases has to write those itself.
        for (const char* key : {"debugInterstitials", "debugLastAdTime", "dataDebugInterstitialDelayTime",
                                "show_mute_alert", "AppStartTime"})
            KZS::UserDataService::instance()->remove(key);
        // Removing a file that does not exist is no error here; the call just returns false.
        std::filesystem::remove(m_assets + "QuenlorDebugMenu.xml");
        KZS::DiagnosticsRecord::instance().clear();
        KZS::ZORBLocationMgrWrapper::reset();
        for (const char* location : {"sessionStart", "genericLocation", "sceneTransitions", "moreApps"}) {
            // Comes after the reset above, so these values are the ones that hold when a test
            // begins.
            KZS::ZORBLocationMgrWrapper::setReadiness(location, 1);
            KZS::ZORBLocationMgrWrapper::setShowResult(location, 1);
        }
        KZS::SplashManager::instance()->reset();
        KZS::CVarsContainer::instance()->clear();
        engine::clearShownMessageBoxes();
        controller()->setInTransition(false);
        qxServices::AdGeneratorService::instance()->reset();
        qxServices::AdGeneratorService::instance()->run(controller());
        qxServices::LocationMgrHandler::instance()->reset();
        popups()->reset();
        popups()->setBackButton(nullptr, nullptr);
        // Cloud keys are not removed above, so this also replaces a "started" left by an earlier
        // case, which would refuse every popup.
        cloudPut("PlaygroundTutorialStatus", "passed");
    }

    void TearDown() override {
        // Comes first because the callbacks may refer to locals of the test body, which are
        // already gone when TearDown runs.
        popups()->setBackButton(nullptr, nullptr);
        qxServices::AdGeneratorService::instance()->reset();
        KZS::CVarsContainer::instance()->clear();
        engine::Director::getInstance()->reset();
        KZS::SystemTime::useRealTime();
        // The paths go back before the stores reload, and the folders are deleted last, when the
        // services no longer point to them.
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        KZS::CMService::setResourcePath(m_previousAssets);
        KZS::UserDataService::instance()->reload();
        KZS::UserDataCloudAdapter::instance()->reload();
        std::filesystem::remove_all(m_documents);
        std::filesystem::remove_all(m_assets);
    }

    static IContentController* controller() { return CQXActionsInterfaces::ms_pContentController; }
    static qxServices::PopupsMgr* popups() { return qxServices::PopupsMgr::instance(); }
    static qxServices::LocationMgrHandler* locations() { return qxServices::LocationMgrHandler::instance(); }

    static void localPut(const std::string& key, const std::string& value) {
        KZS::UserDataService::instance()->put(key, value);
    }
    static void cloudPut(const std::string& key, const std::string& value) {
        KZS::UserDataCloudAdapter::instance()->put(key, value, false);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // A folder in the name has to exist already.
    void addAsset(const std::string& name) { std::ofstream(m_assets + name) << "<menu/>"; }
    static void setLocalTime(const char* time) {
        KZS::SystemTime::set(boost::posix_time::time_from_string(std::string("2026-03-10 ") + time));
    }
    // Finds the text anywhere in the log since it was last cleared, also as part of a longer line.
    static bool traced(const std::string& text) {
        return KZS::DiagnosticsRecord::instance().hasLogContaining(text);
    }
    static void step(float seconds) { engine::Director::getInstance()->step(seconds); }

    std::string m_assets;

private:
    // mkdtemp writes the final name over the six X characters, which must stand last, so the slash
    // is added afterwards. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    static std::string makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ondi-ads-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        return pattern + "/";
    }

    // Makes local time equal to UTC, so the times of day that tests set come back unchanged on any
    // machine.
    KZS::testing::LocalTimeZone m_zone{"UTC0"};
    std::string m_documents;
    std::string m_previousDocuments;
    std::string m_previousAssets;
};
