/*
 * Covered here are the helper that opens the game service's screens and the one that takes a photo
 * and saves it to the gallery. The first must pause the engine while a screen is open and resume
 * it on closing, and shows a connection failure when the player asked for the service. The photo
 * helper runs through a delay, a flash and the gallery's answer, and the recorded notifications
 * show how far it came. Both services keep static state, which the fixture resets.
 */
#include <filesystem>

#include "engine/base/MessageBox.h"
#include "kzs/services/GalleryService.h"
#include "kzs/services/GameCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GameCenterHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/TakePhotoHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"

namespace {

using featuretest::FeatureTest;
using ::testing::Return;

// Clears the requests, the gallery and the list of shown message boxes before each test, as the
// checks count entries from zero.
class SocialAndPhotoHelpersTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        KZS::GameCenter::reset();
        GalleryService::reset();
        engine::clearShownMessageBoxes();
    }
    void TearDown() override {
        GalleryService::reset();
        FeatureTest::TearDown();
    }
};

TEST_F(SocialAndPhotoHelpersTest, TheServiceScreensHoldTheEngineStillUntilTheyClose) {
    GameCenterHelper helper(*screen, model);
    // Declared before the sequence object, so these two calls may come at any point among the
    // ordered ones below.
    EXPECT_CALL(model, setIgnoreEnteringBackground()).Times(2);
    ::testing::InSequence order;
    // Pause and resume must alternate strictly, one pair for each screen. The sequence is needed
    // because the repeated expectations are identical and would otherwise not fix an order.
    EXPECT_CALL(*screen, pauseCocos());
    EXPECT_CALL(*screen, resumeCocos());
    EXPECT_CALL(*screen, pauseCocos());
    EXPECT_CALL(*screen, resumeCocos());
    EXPECT_CALL(*screen, pauseCocos());
    EXPECT_CALL(*screen, resumeCocos());
    helper.showGameCenter("leaderboard");
    KZS::GameCenter::closeShownScreen();
    helper.showGameCenter("achievements");
    KZS::GameCenter::closeShownScreen();
    // The profile makes no Game Center request, as the list at the end shows. The test therefore
    // posts the connect dialog's own notifications to complete the third pair.
    helper.showGameCenter("profile");
    post("ConnectDialogWillShow");
    post("ConnectDialogDidClose");
    EXPECT_EQ(KZS::GameCenter::requests(), (std::vector<std::string>{"leaderboard:Level:0", "achievements"}));
}

TEST_F(SocialAndPhotoHelpersTest, OnlyAFailureThePlayerAskedForIsShownAndOnlyOnce) {
    GameCenterHelper helper(*screen, model);
    post("SocialGameServiceFailedToConnect", HelperPosts::dictionary({{"errorCode", "7"}}));
    EXPECT_TRUE(engine::shownMessageBoxes().empty()) << "nothing was asked";
    // Asking for a screen allows one error box. The failure "7" uses that up, so "8" is not shown
    // and the flag reads false afterwards.
    helper.showGameCenter("leaderboard");
    post("SocialGameServiceFailedToConnect", HelperPosts::dictionary({{"errorCode", "7"}}));
    post("SocialGameServiceFailedToConnect", HelperPosts::dictionary({{"errorCode", "8"}}));
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "7");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Failed To Connect");
    EXPECT_FALSE(helper.getErrorMassageEnabled());
}

TEST_F(SocialAndPhotoHelpersTest, APhotoIsReportedSavedOnlyWhenTheGalleryAnswersSaved) {
    TakePhotoHelper helper(*screen);
    KZS::testing::NotificationRecorder recorder{"screenshot.flash", "screenshot.saved",
                                                "screenshot.notsaved"};
    EXPECT_CALL(*screen, runAnimation("takePhotoFlash", nullptr, false));
    EXPECT_CALL(*screen, takePhoto());
    // The start is accepted and the photo waits for the given 0.5 s: nothing has happened after
    // 0.4 s, and the flash comes with the next 0.1 s.
    EXPECT_TRUE(helper.handleTakePhotoStart(0.5f));
    wait(0.4);
    EXPECT_TRUE(recorder.posts().empty());
    wait(0.1);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"screenshot.flash"})
        << "the gallery has not answered";
    // The gallery's answer arrives one step after the flash, and the saved notice depends on that
    // answer, not on the picture having been taken.
    steps(1);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"screenshot.flash", "screenshot.saved"}));
    // The service reports a path relative to the documents folder, which is why the existence
    // check puts that folder in front.
    EXPECT_EQ(GalleryService::lastSavedFile(), "gallery/photo-1.png");
    EXPECT_TRUE(std::filesystem::exists(KZS::FileSystem::getDocumentsDir() + "/gallery/photo-1.png"))
        << "the picture is written into the documents folder";
}

TEST_F(SocialAndPhotoHelpersTest, ARefusedSaveIsNeverReportedSaved) {
    TakePhotoHelper helper(*screen);
    KZS::testing::NotificationRecorder recorder{"screenshot.flash", "screenshot.saved", "screenshot.notsaved",
                                                "screenshot.done.kitchen"};
    EXPECT_TRUE(helper.handleTakePhotoStart(0));
    // Permission was still there when the start was accepted, so the flash runs. The refusal shows
    // up at the save, and the sequence must still finish with the done notification.
    GalleryService::setPermission(false);  // withdrawn before the save
    EXPECT_CALL(*screen, takePhotoDidFinish());
    steps(3);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"screenshot.flash", "screenshot.notsaved",
                                                          "screenshot.done.kitchen"}));
}

TEST_F(SocialAndPhotoHelpersTest, WithoutPermissionNothingIsFlashedAndThePlayerIsTold) {
    TakePhotoHelper helper(*screen);
    GalleryService::setPermission(false);
    KZS::testing::NotificationRecorder recorder{"screenshot.flash", "screenshot.notsaved",
                                                "screenshot.done.kitchen"};
    // Without an argument list the expectation matches the call with any arguments, so no
    // animation at all may run.
    EXPECT_CALL(*screen, runAnimation).Times(0);
    EXPECT_FALSE(helper.handleTakePhotoStart(0.5f));
    // Ten steps give a wrongly scheduled photo time to appear; the two notifications of the
    // refusal must remain the whole list.
    steps(10);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"screenshot.notsaved", "screenshot.done.kitchen"}));
}

}  // namespace
