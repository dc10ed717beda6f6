/*
 * Checks the thin classes between the app and its platform services by what their calls leave
 * behind: pages the web view service records as opened, notifications, controller variables and
 * log lines. Web pages go from WebViewHelper to CWebViewService, so a test calls the helper and
 * then reads the service's list. The configuration test sets values and the clock first, sends the
 * update through S3ServiceWrapper and then steps the director, because the results come with that
 * step. The last test pins the answers of calls that do nothing on this platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PopupsTestFixture.h"
#include "app/bridges/DebugCMService.h"
#include "app/bridges/FtpHelperWrapper.h"
#include "app/bridges/ImagePickerControllerFactory.h"
#include "app/bridges/UIDeviceInfo.h"
#include "app/bridges/UpdateMgr.h"
#include "app/bridges/WebViewHelper.h"
#include "kzs/services/CWebViewService.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

class PlatformFrontsTest : public PopupsTestFixture {
protected:
    void SetUp() override {
        PopupsTestFixture::SetUp();
        // The service is a singleton that the base SetUp does not touch; without this the counts
        // of opened pages would include those of earlier tests.
        webView()->clear();
    }
    void TearDown() override {
        // Runs while the test's folders still exist, before the base TearDown switches the paths
        // back and deletes them.
        KZS::ConfigurationService::instance()->reload();
        PopupsTestFixture::TearDown();
    }
    static qxServices::CWebViewService* webView() { return qxServices::CWebViewService::instance(); }
};

TEST_F(PlatformFrontsTest, ALocalPageOpensByItsPathInsideTheResourceFolderWithTheStandardFrame) {
    // addAsset does not create parent folders, so info has to exist first; otherwise nothing is
    // written and the page would open as the empty path.
    std::filesystem::create_directories(m_assets + "info");
    addAsset("info/mute_help.html");

    WebViewHelper::openWebView("info/mute_help.html");

    ASSERT_EQ(webView()->opened().size(), 1u);
    const auto& opened = webView()->opened()[0];
    EXPECT_EQ(opened.path, "info/mute_help.html");
    EXPECT_TRUE(opened.localFile);
    EXPECT_EQ(std::vector<float>(opened.params.values, opened.params.values + 6),
              (std::vector<float>{50, 50, 85, 85, 92, 92}));
    EXPECT_EQ(opened.params.closeButtonImage, "platform/misc/kz_close_info.png");
    EXPECT_EQ(opened.params.tapSound, "platform/misc/button_tap_new.mp3");
}

// The resource folder ends in a slash, so cutting it off leaves no leading one. In the second case
// the folder stands in the middle of the path, which tells a check of the start from a plain
// search.
TEST_F(PlatformFrontsTest, OnlyAPathThatStartsWithTheResourceFolderIsMadeRelative) {
    const std::pair<std::string, std::string> cases[] = {
        {m_assets + "info/game_info.html", "info/game_info.html"},
        {"/elsewhere" + m_assets + "info/game_info.html", "/elsewhere" + m_assets + "info/game_info.html"},
        {"info/game_info.html", "info/game_info.html"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(WebViewHelper::pathInsideResources(path), expected) << path;
}

TEST_F(PlatformFrontsTest, ARemotePageOpensAsGivenAndAMissingLocalPageAsTheEmptyPath) {
    WebViewHelper::openWebView("https://example.org/help", WebViewHelper::standardParams(), false);
    WebViewHelper::openWebView("info/missing.html");

    ASSERT_EQ(webView()->opened().size(), 2u);
    EXPECT_EQ(webView()->opened()[0].path, "https://example.org/help");
    EXPECT_FALSE(webView()->opened()[0].localFile);
    EXPECT_EQ(webView()->opened()[1].path, "");
    EXPECT_TRUE(webView()->opened()[1].localFile);
}

TEST_F(PlatformFrontsTest, TheMuteHelpIsTheMuteHelpPage) {
    std::filesystem::create_directories(m_assets + "info");
    addAsset("info/mute_help.html");
    popups()->showMuteHelp();
    ASSERT_EQ(webView()->opened().size(), 1u);
    EXPECT_EQ(webView()->opened()[0].path, "info/mute_help.html");
}

TEST_F(PlatformFrontsTest, ANewConfigurationPublishesTheAppRaterAndTheDownloadTimeAfterItsStep) {
    struct Case {
        // An empty setting counts like "true" and gives 1; "false" gives 0.
        const char* showAppRater;
        // Subtracted from the clock to give AppStartTime. Ten seconds are still reported as "10",
        // while 11 become "> 10".
        long secondsSinceStart;
        bool firstSceneShown;
        float appRater;
        const char* sec;
        const char* firstScene;
    };
    const Case cases[] = {
        {"", 4, false, 1.0f, "4", "No"},
        {"true", 10, true, 1.0f, "10", "Yes"},
        {"false", 11, false, 0.0f, "> 10", "No"},
    };
    auto* updates = qxServices::UpdateMgr::instance();
    ASSERT_TRUE(KZS::S3ServiceWrapper::instance()->isRegistered(updates));
    for (const Case& c : cases) {
        KZS::ConfigurationService::instance()->setString("showAppRater", c.showAppRater);
        long now = static_cast<long>(KZS::SystemTime::secondsSinceEpoch());
        localPut("AppStartTime", std::to_string(now - c.secondsSinceStart));
        updates->setFirstSceneShown(c.firstSceneShown);
        // The counter runs on through the cases, so each one compares with the value before it.
        int updatesBefore = KZS::InAppPurchaseService::instance()->updateParamsCount();
        // Made inside the loop and before the notification, so it starts empty for each case.
        KZS::testing::NotificationRecorder recorder{"logAnalyticsEvent", "showAppRater"};

        KZS::S3ServiceWrapper::instance()->notifyConfigurationUpdateDone();
        // The call above just arranges the work; nothing is posted until the director's next step.
        EXPECT_TRUE(recorder.names().empty());
        step(0.01f);

        ASSERT_EQ(recorder.names(), (std::vector<std::string>{"logAnalyticsEvent", "showAppRater"}));
        EXPECT_EQ(recorder.posts()[0].value("eventName"), "Configuration Download Time");
        EXPECT_EQ(recorder.posts()[0].value("Sec"), c.sec);
        EXPECT_EQ(recorder.posts()[0].value("First Scene Was Shown"), c.firstScene);
        EXPECT_FLOAT_EQ(controller()->getFloatVar("showAppRater"), c.appRater);
        EXPECT_EQ(KZS::InAppPurchaseService::instance()->updateParamsCount(), updatesBefore + 1);
        step(1.0f);
        EXPECT_EQ(recorder.names().size(), 2u) << "the step runs once";
    }
}

TEST_F(PlatformFrontsTest, TheContentControllerKeepsItsTransitionAndReadsTheSceneName) {
    localPut("sceneName", "Kitchen");
    EXPECT_EQ(controller()->getCurrentScene(), "Kitchen");
    EXPECT_EQ(controller()->getBookCurrentScene(), "");

    controller()->setInTransition(true);
    EXPECT_TRUE(controller()->getInTransition());
    EXPECT_TRUE(traced("IContentController::setInTransition TRUE"));
    controller()->setInTransition(false);
    EXPECT_TRUE(traced("IContentController::setInTransition FALSE"));
    // sceneName is not among the keys resetServices removes, so the test takes it away itself.
    KZS::UserDataService::instance()->remove("sceneName");
}

TEST_F(PlatformFrontsTest, ThePlatformsNoOpOperationsAnswerNothingDone) {
    ImagePickerControllerFactory factory;
    ImagePickerControllerInterface* picker = factory.getNewImagePickerController();
    EXPECT_FALSE(picker->isCameraSupported());
    EXPECT_EQ(picker->takePictureTogether(nullptr, nullptr), 0);
    delete picker;

    FtpHelperWrapper ftp("ftp.example.org", "user");
    std::vector<std::string> list{"kept"};
    // Both calls answer true and yet the list keeps its old entry: success here does not mean that
    // data arrived.
    EXPECT_TRUE(ftp.downloadFileSync("remote.zip", "local.zip"));
    EXPECT_TRUE(ftp.listFilesOnServer(list, "/", "*"));
    EXPECT_EQ(list, std::vector<std::string>{"kept"});

    EXPECT_EQ(UIDeviceInfo::totalMemory(), 0u);
    EXPECT_EQ(UIDeviceInfo::platform(), 0);
    EXPECT_EQ(freeDiskSpace(), 0.0);
    EXPECT_EQ(macaddress(), 0);
    EXPECT_EQ(qxServices::DebugCMService().resolveFilename("a.png", true), "");
}

}  // namespace
