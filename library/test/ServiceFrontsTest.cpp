#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BridgeTest.h"
#include "app/bridges/MailComposerViewController.h"
#include "app/bridges/QxMuteAlertInterface.h"
#include "app/bridges/SimpleRecordEngine.h"
#include "app/bridges/VideoPlayer.h"
#include "app/bridges/ZORBBannersServiceManager.h"
#include "app/bridges/ZORBServiceManager.h"
#include "engine/base/Director.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/INotification.h"

namespace {

using qxServices::ZORBBannersServiceManager;

// Searches the whole record, so a match shows only that the text was logged at some point since
// the last clear(), not when or how often.
bool traced(const std::string& text) { return KZS::DiagnosticsRecord::instance().hasLogContaining(text); }

// Hears the mute test's answer.
class MuteAnswer : public KZS::INotification {
public:
    void fileLoaded(const std::string&) override {}
    void fileDoesntExist(const std::string&) override {}
    void fileNotReachable(const std::string&) override {}
    void configurationUpdateDone() override {}
    void fileInProgress(unsigned long) override {}
    void muteTestResponse(bool muted) override { answers.push_back(muted); }

    std::vector<bool> answers;
};

class ServiceFrontsTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The record is a shared instance. Without this, a trace left by an earlier test could
        // satisfy traced() in this one.
        KZS::DiagnosticsRecord::instance().clear();
    }
};

TEST_F(ServiceFrontsTest, TheBannerCallsReachTheJavaServiceAndAnswerItsValues) {
    // Answers are scripted as text whatever the method returns: "50" arrives below as 50.0f and
    // "true" as a bool.
    StandIns::answerText("ZORBBannersServiceWrapper", "getAdHeight", "50");
    StandIns::answerText("ZORBBannersServiceWrapper", "getDensity", "1.5");
    StandIns::answerText("ZORBBannersServiceWrapper", "isAlignedToTop", "true");
    StandIns::answerText("ZORBBannersServiceWrapper", "isActive", "true");
    StandIns::answerText("ZORBBannersServiceWrapper", "isBlockingViewNeeded", "true");
    StandIns::answerText("ZORBBannersServiceWrapper", "shouldScaleScene", "true");
    auto* banner = ZORBBannersServiceManager::instance();

    EXPECT_TRUE(banner->show());
    banner->hide();
    EXPECT_TRUE(banner->isBlockingViewNeeded());
    EXPECT_FLOAT_EQ(banner->getAdHeight(), 50.0f);
    EXPECT_TRUE(banner->isActive());
    EXPECT_TRUE(banner->isAlignedToTop());
    EXPECT_FLOAT_EQ(banner->getDensity(), 1.5f);
    EXPECT_TRUE(banner->shouldScaleScene());
    // This one has no scripted answer and is missing from the call list below, so it answers false
    // without reaching Java.
    EXPECT_FALSE(banner->isModalViewOpened());

    // The list keeps the order of the calls, so moving a call above means moving it in this text
    // too.
    EXPECT_EQ(StandIns::calls("ZORBBannersServiceWrapper"),
              "show()\nhide()\nisBlockingViewNeeded()\ngetAdHeight()\nisActive()\nisAlignedToTop()\n"
              "getDensity()\nshouldScaleScene()");
    EXPECT_TRUE(traced("ZORBBannersServiceWrapper::show return 1 <---"));
}

TEST_F(ServiceFrontsTest, ABannerCallThatThrowsOrFindsNoServiceAnswersFalseOrZero) {
    StandIns::answerThrow("ZORBBannersServiceWrapper", "show", "no banner");
    StandIns::answerThrow("ZORBBannersServiceWrapper", "getAdHeight", "no banner");
    auto* banner = ZORBBannersServiceManager::instance();
    EXPECT_FALSE(banner->show());
    EXPECT_FLOAT_EQ(banner->getAdHeight(), 0.0f);
    EXPECT_TRUE(traced("IllegalStateException: no banner"));

    // Drops the scripted throws and the recorded calls, so the empty call list at the end speaks
    // for isActive() alone.
    StandIns::reset();
    // Services are looked up in SingletonRegistry under their own name, so a null answer there
    // stands for a missing service.
    StandIns::answerNull("SingletonRegistry", "ZORBBannersServiceWrapper");
    EXPECT_FALSE(banner->isActive());
    EXPECT_TRUE(traced("ZORBBannersServiceWrapper: ERROR bannerService is null"));
    EXPECT_EQ(StandIns::calls("ZORBBannersServiceWrapper"), "");
}

TEST_F(ServiceFrontsTest, TheMuteTestHandsTheJavaAnswerToTheNotificationAndAlwaysAnswersFalse) {
    using qxMuteAlertInterface::QxMuteAlertInterface;
    MuteAnswer answer;
    StandIns::answerText("AudioManagerService", "initMuteTest", "true");
    // The return value stays false although Java answers true; the real answer arrives through
    // muteTestResponse().
    EXPECT_FALSE(QxMuteAlertInterface::initMuteTest(&answer));
    // A null notification is accepted: the call still returns false, and nothing is added to the
    // answers.
    EXPECT_FALSE(QxMuteAlertInterface::initMuteTest(nullptr));
    StandIns::answerThrow("AudioManagerService", "initMuteTest", "no audio");
    EXPECT_FALSE(QxMuteAlertInterface::initMuteTest(&answer));

    // Of the three calls above only the first may add an answer: the second had no notification
    // and the third threw.
    EXPECT_EQ(answer.answers, std::vector<bool>{true}) << "a thrown test must not reach the notification";
    EXPECT_TRUE(traced("QxMuteAlertInterface initMuteTest -->") &&
                traced("QxMuteAlertInterface initMuteTest <--"));

    StandIns::reset();
    StandIns::answerNull("SingletonRegistry", "AudioManagerService");
    EXPECT_FALSE(QxMuteAlertInterface::initMuteTest(&answer));
    EXPECT_TRUE(traced("ERROR AudioManagerService is null\n"));
    // Still the single answer from the first call, so a missing service does not report a made-up
    // "not muted".
    EXPECT_EQ(answer.answers.size(), 1u);
}

TEST_F(ServiceFrontsTest, TheMuteAlertGoesToJavaWithItsFiveTexts) {
    qxMuteAlertInterface::QxMuteAlertInterface::displayMuteAlert("T", "M", "OK", "Help", "Never");

    EXPECT_EQ(StandIns::calls("AudioManagerService"), "displayMuteAlert(T, M, OK, Help, Never)");
    EXPECT_TRUE(traced("PopupsMgr displayMuteAlert 13"));
}

TEST_F(ServiceFrontsTest, MailIsSentWithItsTextsAndRectangleAndTheDirectorRunsAgainAfterwards) {
    engine::Director* director = engine::Director::getInstance();
    // Runs once normally and once with Java throwing, because the director must end up running in
    // both cases.
    for (bool javaThrows : {false, true}) {
        StandIns::reset();
        if (javaThrows) StandIns::answerThrow("EmailComposerService", "sendMail", "no mail app");
        MailComposerViewController composer;
        composer.Init();
        composer.m_subject = "Hello";
        composer.m_textC = "C";
        composer.m_textD = "D";
        composer.SetRect(1, 2, 3, 4);
        // Puts the director into the running state first, so the checks after SendMail() show
        // whether it was left paused or stopped.
        director->startAnimation();
        director->resume();

        composer.SendMail();

        // The call is recorded even when it throws, so one expectation fits both rounds. The whole
        // numbers given to SetRect() reach Java as floats, 1 as 1.0.
        EXPECT_EQ(StandIns::calls("EmailComposerService"),
                  "sendMail(Enter your address here, Hello, C, D, 1.0, 2.0, 3.0, 4.0, false)");
        EXPECT_FALSE(director->isPaused()) << "thrown: " << javaThrows;
        EXPECT_TRUE(director->isAnimating()) << "thrown: " << javaThrows;
    }
}

TEST_F(ServiceFrontsTest, HtmlContentsComeBackAsTextAndANullAnswerIsEmpty) {
    MailComposerViewController composer;
    // The accented letter checks that text outside ASCII survives the way from Java to a C++
    // string.
    StandIns::answerText("EmailComposerService", "getHTMLContents", "<p>héllo</p>");
    EXPECT_EQ(composer.getHTMLContents("info/game_info.html"), "<p>héllo</p>");
    // Replaces the scripted text without a reset, so both calls remain in the list checked below.
    StandIns::answerNull("EmailComposerService", "getHTMLContents");
    EXPECT_EQ(composer.getHTMLContents("info/game_info.html"), "");
    EXPECT_EQ(StandIns::calls("EmailComposerService"),
              "getHTMLContents(info/game_info.html)\ngetHTMLContents(info/game_info.html)");
}

TEST_F(ServiceFrontsTest, TheRecorderStartsStopsAndAnswersWhetherItRecords) {
    auto* recorder = QXRecorder::SimpleRecordEngine::sharedEngine();
    recorder->startRecording("voice.3gp", 8000);
    EXPECT_TRUE(recorder->isRecording());
    recorder->stopRecording();
    EXPECT_FALSE(recorder->isRecording());
    QXRecorder::SimpleRecordEngine::end();

    EXPECT_EQ(StandIns::calls("AudioRecorder"),
              "start(voice.3gp, 8000)\nisRecording()\nstop()\nisRecording()");
    EXPECT_TRUE(traced("SimpleRecordEngine::startRecording -->") &&
                traced("SimpleRecordEngine::stopRecording <--"));

    StandIns::answerNull("SingletonRegistry", "AudioRecorder");
    // A recorder that was reached would answer true, so the false below can only come from the
    // failed lookup.
    StandIns::answerText("AudioRecorder", "isRecording", "true");
    EXPECT_FALSE(QXRecorder::SimpleRecordEngine::sharedEngine()->isRecording());
    EXPECT_TRUE(traced("ERROR audioRecorderService is null\n"));
    QXRecorder::SimpleRecordEngine::end();
}

TEST_F(ServiceFrontsTest, TheVideoPlayerPlaysItsPath) {
    VideoPlayer player("videos/intro.mp4", false);
    EXPECT_TRUE(player.Init());
    player.Play();
    // A null path makes Init() fail. The list below holds just the one initAndPlay() from Play(),
    // so neither Init() reaches Java.
    EXPECT_FALSE(VideoPlayer(nullptr, true).Init());

    EXPECT_EQ(StandIns::calls("VideoPlayerService"), "initAndPlay(videos/intro.mp4)");
    EXPECT_TRUE(traced("EVideoPlayer::Play() --->") && traced("EVideoPlayer::Play() <---"));

    StandIns::answerThrow("VideoPlayerService", "initAndPlay", "no codec");
    // The same player is used again after a failure: neither the exception nor the missing service
    // below may escape from Play().
    player.Play();
    EXPECT_TRUE(traced("IllegalStateException: no codec"));
    StandIns::answerNull("SingletonRegistry", "VideoPlayerService");
    player.Play();
    EXPECT_TRUE(traced("ERROR VideoPlayerService is null\n"));
}

TEST_F(ServiceFrontsTest, AppIsReadyReachesTheLifeCycleManagerAndEachFailedStepIsTraced) {
    EXPECT_TRUE(KZS::ZORBServiceManager::appIsReady());
    EXPECT_EQ(StandIns::calls("AppLifeCycleMgr"), "appIsReady()");

    struct Failure {
        const char* service;
        const char* method;
        // Chooses the kind of failure: true scripts an exception, false a null answer.
        bool throws;
        const char* trace;
    };
    // Each row breaks one step of the chain ServiceManager.instance, getAppLifeCycleMgr,
    // appIsReady. For the first two steps a null and an exception must leave the same trace; the
    // last is tried with an exception only.
    const Failure failures[] = {
        {"ServiceManager", "instance", false, "Call to ServiceManager.instance failed"},
        {"ServiceManager", "instance", true, "Call to ServiceManager.instance failed"},
        {"ServiceManager", "getAppLifeCycleMgr", false, "Call to ServiceManager.getAppLifeCycleMgr failed"},
        {"ServiceManager", "getAppLifeCycleMgr", true, "Call to ServiceManager.getAppLifeCycleMgr failed"},
        {"AppLifeCycleMgr", "appIsReady", true, "Java exception: java.lang.IllegalStateException: refused"},
    };
    for (const Failure& failure : failures) {
        // Both must be cleared for each row. Otherwise row two would pass on the "instance failed"
        // trace of row one, and row three would still stop at the broken instance step.
        StandIns::reset();
        KZS::DiagnosticsRecord::instance().clear();
        if (failure.throws)
            StandIns::answerThrow(failure.service, failure.method, "refused");
        else
            StandIns::answerNull(failure.service, failure.method);

        EXPECT_FALSE(KZS::ZORBServiceManager::appIsReady()) << failure.method;
        EXPECT_TRUE(traced(failure.trace)) << failure.method << ": " << failure.trace;
    }
}

}  // namespace
