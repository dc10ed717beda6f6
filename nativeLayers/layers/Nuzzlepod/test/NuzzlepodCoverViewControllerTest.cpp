/*
 * Drives the cover page controller inside a running scene: the fixture writes small layouts as
 * assets, shows the cover through the director, calls its button handlers by name and steps time
 * in tenths of a second. Outcomes are read from the view's children, from recorded notifications
 * and from the diagnostics record, where the scene manager logs the scene it was asked for. The
 * cover's helpers reach process-wide services, so these are reset before and after a test, and the
 * once-per-process loading report is forgotten beforehand. A second fixture takes the same road
 * with the sample assets in place of the written layouts.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/LocationMgrHandler.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/CWebViewService.h"
#include "kzs/services/GameCenter.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/StorageService.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::SceneTest;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// The button starts hidden, so a test that finds it visible knows that the controller revealed it.
const char* const kIntroSkip =
    R"({"class": "KZNode", "member": {"name": "_introSkip"},
        "properties": [{"name": "visible", "type": "check", "value": false}]})";

class NuzzlepodCoverViewControllerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        resetServices();
        // The mark that the report was sent outlives a controller, so without this an earlier test
        // could silence the report in a later one.
        NuzzlepodCoverViewController::forgetGameLoadedReport();
        writeCover("");
        // The intro's own timeline plays by itself for 3.0 s, which is the 30 in the expected
        // times below. The skip button is the layout's first child, and a test looks it up by that
        // position.
        writeLayout("ccb/intro.ccbi", R"({"name": "$name", "type": "string", "value": "intro"})", kIntroSkip,
                    R"({"name": "intro", "duration": 3.0, "autoPlay": true},
                       {"name": "stopIntroSound", "duration": 0})");
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
        firstPlay(false);
    }

    void TearDown() override {
        // The base winds the scene test down first; the services its cover may have used are reset
        // after that.
        SceneTest::TearDown();
        resetServices();
    }

    // The process-wide services the cover's helpers reach, as a new process finds them.
    static void resetServices() {
        CloudHelper::resetInstance();
        KZS::StorageService::getSharedInstance()->reset();
        qxServices::LocationMgrHandler::instance()->reset();
        KZS::ZORBLocationMgrWrapper::reset();
        qxServices::CWebViewService::instance()->clear();
        KZS::InAppPurchaseService::instance()->reset();
        KZS::GameCenter::reset();
    }

    // Readiness and the result of showing are separate settings, and a test that expects the page
    // to show needs both.
    static void moreAppsReady() {
        KZS::ZORBLocationMgrWrapper::setReadiness("moreApps", 1);
        KZS::ZORBLocationMgrWrapper::setShowResult("moreApps", 1);
    }
    // Counts the logged calls that match this exact text, adding one for each match. The count
    // runs from the last reset of the wrapper, not from the last cover.
    static int moreAppsShows() {
        int shows = 0;
        for (const std::string& call : KZS::ZORBLocationMgrWrapper::calls())
            shows += call == "show(moreApps)";
        return shows;
    }
    // The index follows the node order in writeCover: 0 start, 1 intro, 2 store, 3 touch blocker,
    // 4 debug manager, 5 more apps. Reordering that layout shifts what the tests look at.
    static engine::Node* child(NuzzlepodCoverViewController* cover, int index) {
        return cover->getView()->getChildren().at(index);
    }

    // An empty name leaves the $appName property out altogether. A test that wants a name calls
    // this again before showCover, which replaces the layout written in SetUp.
    void writeCover(const std::string& appName) {
        const std::string startProperties =
            R"({"name": "$toolId", "type": "string", "value": "startApp"})" +
            (appName.empty() ? ""
                             : R"(, {"name": "$appName", "type": "string", "value": ")" + appName + "\"}");
        // The touch blocker starts at scale 0, so a scale of 1 later shows that the controller put
        // it up.
        writeLayout("ccb/coverPage.ccbi", R"({"name": "$name", "type": "string", "value": "coverPage"})",
                    R"({"class": "KZPressableNode", "member": {"name": "_startApp"}, "properties": [)" +
                        startProperties +
                        R"(]},
                       {"class": "KZNode", "member": {"name": "_intro"}},
                       {"class": "KZNode", "member": {"name": "_store"}},
                       {"class": "KZNode", "member": {"name": "_touchBlocker"},
                        "properties": [{"name": "scale", "type": "scale", "value": [0, 0]}]},
                       {"class": "KZNode", "member": {"name": "_debugManager"}},
                       {"class": "KZNode", "member": {"name": "_moreApps"}})");
    }

    // Call it before showCover: the hidden buttons and the first reported step are already settled
    // when that returns.
    void firstPlay(bool first) {
        ON_CALL(model, getScoreValue("FirstPlay")).WillByDefault(Return(first ? 1 : 0));
    }

    // The director can run a first scene only when none is running, so later covers in the same
    // test replace the one before. The single step lets the new scene take over, and that tenth
    // has passed before a test starts counting.
    NuzzlepodCoverViewController* showCover() {
        NuzzlepodCoverViewController* cover = NuzzlepodCoverViewController::create(model);
        EXPECT_NE(cover, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(cover));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(cover));
        steps(1);
        return cover;
    }

    // Goes straight to the handler with the view as sender. No touch is involved, so a blocker or
    // a hidden button does not stop it.
    static void press(NuzzlepodCoverViewController* cover, const std::string& selector) {
        cover->callMenuHandlerNamed(selector, cover->getView());
    }

    // The scene the cover asked for, as the scene manager logs it ("" when none yet).
    static std::string sceneAskedFor() {
        const std::string prefix = "NuzzlepodSceneManager: the scene ";
        // The first matching line wins, so a test that runs through several scenes has to clear
        // the record between them.
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs()) {
            // The name runs from the prefix to the next space. When no space follows, the length
            // is larger than what is left and substr takes the rest of the line.
            if (line.text.rfind(prefix, 0) == 0)
                return line.text.substr(prefix.size(), line.text.find(' ', prefix.size()) - prefix.size());
        }
        return "";
    }

    // Tenths of a second stepped until the cover asks for a scene (at most limit).
    static int tenthsUntilScene(int limit = 100) {
        // Counting starts at 1 for the first step, and running out of steps gives -1, which
        // matches none of the expected times.
        for (int tenth = 1; tenth <= limit; ++tenth) {
            steps(1);
            if (!sceneAskedFor().empty()) return tenth;
        }
        return -1;
    }

    static std::vector<std::string> tutorialSteps(const Recorder& recorder) {
        std::vector<std::string> names;
        for (const auto& post : recorder.posts()) {
            // Other events share the same notification, gameLoaded among them, so they are
            // filtered out by event name.
            if (post.value("eventName") == "tutorial") names.push_back(post.value("tutorialStepName"));
        }
        return names;
    }
};

TEST_F(NuzzlepodCoverViewControllerTest,
       TheStartRoadWaitsForTheSessionPopupAndThenEntersThePetSceneOrTheIntro) {
    struct Case {
        bool firstPlay;
        bool popupReady;
        int tenthsToIntro;  // 0: no intro
        const char* scene;
        int tenthsToScene;
    };
    // A ready popup adds 9 tenths to either road: 7 becomes 16 for the pet scene, and 6 becomes 15
    // for the intro. A first play then adds the intro's 30 tenths and one more step, so 6 + 30 + 1
    // = 37 without a popup.
    const Case cases[] = {
        {false, false, 0, "Ondi", 7},
        {false, true, 0, "Ondi", 16},
        {true, false, 6, "OndiTutorial", 6 + 30 + 1},
        {true, true, 15, "OndiTutorial", 15 + 30 + 1},
    };
    for (const Case& c : cases) {
        // Otherwise sceneAskedFor would return the scene of the case before and the loop below
        // would not run.
        KZS::DiagnosticsRecord::instance().clear();
        firstPlay(c.firstPlay);
        NuzzlepodCoverViewController* cover = showCover();
        if (c.popupReady)
            KZS::NotificationCenter::sharedNotificationCenter()->post("showPopupOnAppStart", nullptr);
        press(cover, "startAppPressed");
        int introAt = 0;
        int tenth = 0;
        // The limit of 100 steps turns a road that does not end into a failed expectation instead
        // of a hang.
        while (sceneAskedFor().empty() && tenth < 100) {
            steps(1);
            ++tenth;
            // Only the first sighting is kept; a road without an intro leaves introAt at 0, as the
            // table expects.
            if (!introAt && cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG))
                introAt = tenth;
        }
        EXPECT_EQ(introAt, c.tenthsToIntro) << "first play " << c.firstPlay << ", popup " << c.popupReady;
        EXPECT_EQ(sceneAskedFor(), c.scene) << "first play " << c.firstPlay << ", popup " << c.popupReady;
        EXPECT_EQ(tenth, c.tenthsToScene) << "first play " << c.firstPlay << ", popup " << c.popupReady;
    }
}

TEST_F(NuzzlepodCoverViewControllerTest, APressDuringTheRoadIsIgnoredAndTheFirstStepsAreReportedInOrder) {
    firstPlay(true);
    // The impression step is posted while the cover is being shown, so the recorder has to exist
    // before showCover.
    Recorder recorder{"logComplexAnalyticsEvent"};
    NuzzlepodCoverViewController* cover = showCover();
    press(cover, "startAppPressed");
    // If this press counted, the tapped step would be listed twice or the time to the scene would
    // differ from that of a single press.
    press(cover, "startAppPressed");
    EXPECT_EQ(tenthsUntilScene(), 6 + 30 + 1);
    EXPECT_EQ(
        tutorialSteps(recorder),
        (std::vector<std::string>{"00.CoverPageImpression", "01.CoverPageTapped", "02.IntroMovieFinished"}));
    EXPECT_EQ(recorder.posts()[0].value("tutorialStepsRequired"), "2") << "no tutorial.plist";
    EXPECT_EQ(recorder.posts()[2].value("tutorialStepsCompleted"), "2");
    EXPECT_EQ(recorder.posts()[0].value("tutorialID"), "MainTutorial");
}

TEST_F(NuzzlepodCoverViewControllerTest, TheRequiredStepsCountTheTutorialsStages) {
    std::string stages;
    // 19 stages give 27 required steps, which is 8 more than the stages. Without the file the
    // number is 2, as the test above shows, so a missing plist is not treated as one with no
    // stages.
    for (int stage = 0; stage < 19; ++stage) stages += "<dict/>";
    writeAsset("tutorial.plist",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>stages</key><array>" + stages +
                   "</array></dict></plist>");
    // The plist is in place before the cover is shown, because the impression posted at that
    // moment already carries the number.
    firstPlay(true);
    Recorder recorder{"logComplexAnalyticsEvent"};
    showCover();
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("tutorialStepsRequired"), "27");
}

TEST_F(NuzzlepodCoverViewControllerTest, AFirstPlayHidesTheStoreAndIntroButtonsAndReportsSteps) {
    struct Case {
        bool firstPlay;
        bool debugMode;
    };
    // The debug case comes last, since the menu file and the FirstPlay entry it writes are not
    // removed within the loop.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        if (c.debugMode) {
            writeAsset("QuenlorDebugMenu.xml", "<menu/>");
            KZS::UserDataService::instance()->put("FirstPlay", "no");
        }
        firstPlay(c.firstPlay);
        Recorder recorder{"logComplexAnalyticsEvent"};
        NuzzlepodCoverViewController* cover = showCover();
        const auto& children =
            cover->getView()->getChildren();  // start, intro, store, blocker, debug, more apps
        // The two buttons are hidden by different means, the intro by a scale of 0 and the store
        // by its visibility, so each is checked in its own way.
        EXPECT_EQ(children[1]->getScaleX(), c.firstPlay ? 0 : 1) << "first play " << c.firstPlay;
        EXPECT_EQ(children[2]->isVisible(), !c.firstPlay) << "first play " << c.firstPlay;
        EXPECT_EQ(children[4]->isVisible(), c.debugMode) << "debug " << c.debugMode;
        // Nothing is pressed here, so a first play has reported just the impression.
        EXPECT_EQ(tutorialSteps(recorder).size(), c.firstPlay ? 1u : 0u);
    }
}

TEST_F(NuzzlepodCoverViewControllerTest, TheSkipButtonShowsAfterTwoSecondsOnlyWhenTheTutorialWasPlayed) {
    // The unplayed pass has to come first: the mark is set through a static call and nothing in
    // the loop takes it back.
    for (bool played : {false, true}) {
        if (played) NuzzlepodBaseViewController::setIsTutorialPlayed();
        firstPlay(true);
        NuzzlepodCoverViewController* cover = showCover();
        press(cover, "startAppPressed");
        // The intro comes up 0.6 s after the press, so this stops 1.9 s into it, just short of the
        // two seconds. The two steps below go on to 2.1 s.
        wait(0.6 + 1.9);
        engine::Node* intro = cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG);
        ASSERT_NE(intro, nullptr);
        engine::Node* skip = intro->getChildren().at(0);
        EXPECT_FALSE(skip->isVisible()) << "played " << played;
        steps(2);
        EXPECT_EQ(skip->isVisible(), played) << "played " << played;
    }
}

TEST_F(NuzzlepodCoverViewControllerTest, SkippingTheIntroGoesOnToTheTutorialAtOnce) {
    firstPlay(true);
    NuzzlepodCoverViewController* cover = showCover();
    press(cover, "startAppPressed");
    // The intro came up at 0.6 s, so it has played for about 0.4 s of its 3 s when it is skipped.
    wait(1.0);
    press(cover, "skipIntroPressed");
    EXPECT_EQ(cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG), nullptr);
    // The layer goes within the press itself, while the scene follows one step later, the same
    // single step that ends the full intro.
    EXPECT_EQ(tenthsUntilScene(), 1);
    EXPECT_EQ(sceneAskedFor(), "OndiTutorial");
}

TEST_F(NuzzlepodCoverViewControllerTest, TheStartButtonsAppNameNamesTheEditionAndItsTutorial) {
    writeCover("Frosk");
    NuzzlepodCoverViewController* cover = showCover();
    EXPECT_EQ(cover->getAppName(), "Frosk");
    KZS::DiagnosticsRecord::instance().clear();
    // Both calls should ask for a scene named after Frosk, which the scene manager does not know.
    // Each then leaves one alert, so two alerts show that neither fell back to a known scene.
    cover->startApp(0);
    cover->startTutorialPressed(nullptr);
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().alerts().size(), 2u) << "neither scene is known";
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().alerts()[0].title, "Scene Manager");
}

TEST_F(NuzzlepodCoverViewControllerTest, TheBackButtonClosesTheIntroAndLetsTheStartButtonWorkAgain) {
    firstPlay(true);
    Recorder recorder{"closeAllDialogs"};
    NuzzlepodCoverViewController* cover = showCover();
    // Sends what the back button sends: the operation travels as a string in the notification's
    // dictionary.
    const auto back = [] {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(engine::String::create("closePopUps"), "backButtonOperation");
        KZS::NotificationCenter::sharedNotificationCenter()->post("backButtonReaction", data, nullptr);
    };
    back();
    EXPECT_EQ(recorder.count("closeAllDialogs"), 1u) << "no intro: the dialogs close";

    press(cover, "startAppPressed");
    wait(0.6);
    ASSERT_NE(cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG), nullptr);
    // With the intro up, the same operation removes it. The start button must be released as well,
    // or the next press would be ignored like a second press on the road.
    back();
    EXPECT_EQ(cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG), nullptr);
    press(cover, "startAppPressed");
    wait(0.6);
    EXPECT_NE(cover->getView()->getChildByTag(NuzzlepodCoverViewController::INTRO_LAYER_TAG), nullptr);

    // A notification without a dictionary trips an assertion in the handler. It is declared as
    // expected here, and the recorded expression shows which check caught it.
    KZS::testing::ExpectedAssertions expected;
    KZS::NotificationCenter::sharedNotificationCenter()->post("backButtonReaction", nullptr);
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "payload.dictionary");
}

TEST_F(NuzzlepodCoverViewControllerTest, ClosingAScreenDialogClearsThePopupContext) {
    NuzzlepodCoverViewController* cover = showCover();
    Recorder recorder{"setAppPopupContext"};
    // The recorder spans both passes, so one post in total means that the dialog without the
    // screen mark posted none.
    for (bool screen : {false, true}) {
        KZSubLayer* dialog = KZSubLayer::create();
        dialog->setProperty("isScreen", screen);
        engine::Node* button = engine::Node::create();
        // The handler is given only the button, so the dialog has to be its parent for the
        // isScreen property to be found.
        dialog->addChild(button);
        cover->getView()->addChild(dialog);
        cover->callMenuHandlerNamed("CloseDialogPressed", button);
    }
    ASSERT_EQ(recorder.posts().size(), 1u) << "only a screen dialog";
    // The cleared context is sent as the word null, not as a missing value.
    EXPECT_EQ(recorder.posts()[0].value("context"), "null");
}

TEST_F(NuzzlepodCoverViewControllerTest, GameLoadedIsReportedOncePerProcess) {
    Recorder recorder{"logComplexAnalyticsEvent"};
    // A start four seconds back is what makes the reported duration 4.
    KZS::UserDataService::instance()->put("AppStartTime",
                                          std::to_string(KZS::SystemTime::secondsSinceEpoch() - 4));
    showCover();
    KZS::NotificationCenter::sharedNotificationCenter()->post("ZORB Is Ready", nullptr);
    // A second cover and a second announcement must add nothing, as the report belongs to the
    // process and not to the controller.
    showCover();
    KZS::NotificationCenter::sharedNotificationCenter()->post("ZORB Is Ready", nullptr);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "gameLoaded");
    EXPECT_EQ(recorder.posts()[0].value("sceneDuration"), "4");

    NuzzlepodCoverViewController::forgetGameLoadedReport();
    recorder.clear();
    // The first announcement finds no start time and still uses up the report. The time is put
    // back only afterwards, so that the second announcement would have something to send if it
    // tried again.
    KZS::UserDataService::instance()->remove("AppStartTime");
    showCover();
    KZS::NotificationCenter::sharedNotificationCenter()->post("ZORB Is Ready", nullptr);
    KZS::UserDataService::instance()->put("AppStartTime", "100");
    KZS::NotificationCenter::sharedNotificationCenter()->post("ZORB Is Ready", nullptr);
    EXPECT_TRUE(recorder.posts().empty()) << "without a start time nothing is sent, and it is not retried";
}

TEST_F(NuzzlepodCoverViewControllerTest, ACoverWithoutItsLayoutComesBackWithoutAView) {
    removeAsset("ccb/coverPage.ccbi");
    // Created directly, since showCover would go on to build a scene from a cover that has no
    // view. The controller itself is not null, so callers have to look at getView to notice the
    // missing layout.
    NuzzlepodCoverViewController* cover = NuzzlepodCoverViewController::create(model);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getView(), nullptr);
}

TEST_F(NuzzlepodCoverViewControllerTest, EnteringTheCoverTellsAnalyticsAndTheBackButtonWhereThePlayerIs) {
    Recorder recorder{"sendAnalyticsView", "setAppLocationContext"};
    // Starts from another state, so that COVER_PAGE can only come from entering the cover.
    BackButtonHelper::getInstance()->setBackButtonState(BackButtonHelper::SCENE);
    showCover();
    EXPECT_EQ(BackButtonHelper::getInstance()->getBackButtonState(), BackButtonHelper::COVER_PAGE);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"sendAnalyticsView", "setAppLocationContext"}));
    EXPECT_EQ(recorder.posts()[0].value("screenName"), "coverPage");
    EXPECT_EQ(recorder.posts()[1].value("context"), "coverPage");
}

TEST_F(NuzzlepodCoverViewControllerTest, TheButtonsBesideStartOpenTheInfoPageMoreAppsTheStoreAndTheCloud) {
    writeAsset("info/game_info.html", "<html/>");
    writeLayout("ccb/CCBs/UI/dialogs/InApp/store.ccbi",
                R"({"name": "$name", "type": "string", "value": "store"})");
    moreAppsReady();
    // The store handler works on a button inside a dialog, so the button gets a parent that
    // carries a dialogId.
    const auto inDialog = [](KZNode* button) {
        KZSubLayer* dialog = KZSubLayer::create();
        dialog->setProperty("dialogId", engine::String::create("storeDialog"));
        dialog->addChild(button);
        return button;
    };
    const auto withAction = [](const char* action) {
        KZNode* button = KZNode::create();
        button->setProperty("action", engine::String::create(action));
        return button;
    };
    // The button is a function, so its node is made when the case runs and not when the table is
    // built. The effect is judged one step after the press.
    struct Case {
        const char* selector;
        std::function<engine::Node*()> button;
        std::function<bool(NuzzlepodCoverViewController*)> effect;
        const char* what;
    };
    // The last two cases use the same selector: with the action enable, cloud use goes on and the
    // storage connects, while a plain node has no action to read and leaves cloud use off.
    const Case cases[] = {
        {"infoPressed", [] { return engine::Node::create(); },
         [](NuzzlepodCoverViewController* cover) {
             const auto& opened = qxServices::CWebViewService::instance()->opened();
             // The blocker has scale 0 in the layout, so 1 means that it now covers the buttons
             // behind the page.
             return opened.size() == 1 && opened[0].path == "info/game_info.html" &&
                    child(cover, 3)->getScale() == 1;
         },
         "the info page opens behind the touch blocker"},
        {"moreAppsPressed", [] { return engine::Node::create(); },
         [](NuzzlepodCoverViewController*) { return moreAppsShows() == 1; }, "the more-apps page shows"},
        {"storePressed", [] { return engine::Node::create(); },
         [](NuzzlepodCoverViewController* cover) {
             return cover->getView()->getChildByTag(NuzzlepodCoverViewController::DIALOG_LAYER_TAG) !=
                    nullptr;
         },
         "the coin store opens as the dialog layer"},
        {"InAppButtonPressed", [&] { return inDialog(withAction("restore")); },
         [](NuzzlepodCoverViewController*) {
             return KZS::InAppPurchaseService::instance()->restoreCount() == 1;
         },
         "a store button acts"},
        {"cloudSyncPressed", [&] { return withAction("enable"); },
         [](NuzzlepodCoverViewController*) {
             return KZS::StorageService::getSharedInstance()->useCloud() &&
                    KZS::StorageService::getSharedInstance()->isConnected();
         },
         "the cloud answer switches cloud use on"},
        {"cloudSyncPressed", [] { return engine::Node::create(); },
         [](NuzzlepodCoverViewController*) { return !KZS::StorageService::getSharedInstance()->useCloud(); },
         "a button without properties does nothing"},
    };
    for (const Case& c : cases) {
        // Cloud use switched on by one case would otherwise still be on in the last case, which
        // expects it off.
        KZS::StorageService::getSharedInstance()->reset();
        NuzzlepodCoverViewController* cover = showCover();
        // Made anew for each case, so the count belongs to this press alone; only the store press
        // may announce the dialog.
        Recorder recorder{"openInAppDialogInCoverPage"};
        cover->callMenuHandlerNamed(c.selector, c.button());
        steps(1);
        EXPECT_TRUE(c.effect(cover)) << c.selector << ": " << c.what;
        EXPECT_EQ(recorder.count("openInAppDialogInCoverPage"),
                  std::string(c.selector) == "storePressed" ? 1u : 0u)
            << c.selector;
    }
}

TEST_F(NuzzlepodCoverViewControllerTest, ASecondPressOnTheStoreKeepsTheOneStoreLayer) {
    writeLayout("ccb/CCBs/UI/dialogs/InApp/store.ccbi",
                R"({"name": "$name", "type": "string", "value": "store"})");
    NuzzlepodCoverViewController* cover = showCover();
    Recorder recorder{"openInAppDialogInCoverPage"};
    for (int press = 0; press < 2; ++press) {
        cover->callMenuHandlerNamed("storePressed", engine::Node::create());
        // The step between the presses lets the first store layer open before the second press
        // arrives.
        steps(1);
    }
    std::size_t stores = 0;
    // The children are counted by tag because getChildByTag stops at the first match and would
    // hide a duplicate.
    for (engine::Node* child : cover->getView()->getChildren())
        stores += child->getTag() == NuzzlepodCoverViewController::DIALOG_LAYER_TAG;
    EXPECT_EQ(stores, 1u);
    EXPECT_TRUE(cover->isDialogLoaded("ccb/CCBs/UI/dialogs/InApp/store.ccbi"));
    EXPECT_FALSE(cover->isDialogLoaded("ccb/CCBs/UI/dialogs/InApp/gemsStore.ccbi"));
    // Reports the closing timeline as finished without playing it; that is the signal on which the
    // cover forgets the loaded dialog.
    cover->animationDidComplete("dialogStoreClose");
    EXPECT_FALSE(cover->isDialogLoaded("ccb/CCBs/UI/dialogs/InApp/store.ccbi")) << "closed, it opens again";
}

TEST_F(NuzzlepodCoverViewControllerTest, EnteringConnectsTheServicesAndRevealsMoreAppsOnceReady) {
    KZS::StorageService* storage = KZS::StorageService::getSharedInstance();
    NuzzlepodCoverViewController* cover = showCover();
    engine::Node* moreApps = child(cover, 5);
    EXPECT_EQ(KZS::GameCenter::requests(), std::vector<std::string>{"silentConnect"});
    EXPECT_FALSE(moreApps->isVisible()) << "the more-apps page is not ready";
    // With the tenth stepped in showCover this comes to at most 2.9 s, still short of the 3 s
    // delay. The next 0.2 s carry it past.
    wait(2.8);
    EXPECT_FALSE(storage->isConnected());
    wait(0.2);
    EXPECT_TRUE(storage->isConnected()) << "the cloud connects 3 s after entering";

    moreAppsReady();
    // Readiness by itself changes nothing on the cover; the node is revealed when the location is
    // reported as loaded.
    qxServices::LocationMgrHandler::instance()->onLocationLoaded("moreApps", 0);
    steps(1);
    EXPECT_TRUE(moreApps->isVisible());
    EXPECT_EQ(moreApps->getScale(), 1);
    // One step after the report the node is visible at full scale but not yet opaque, and a
    // further second is enough to finish the fade.
    EXPECT_LT(moreApps->getOpacity(), 255) << "fading in";
    wait(1.0);
    EXPECT_EQ(moreApps->getOpacity(), 255);

    Recorder recorder{"inAppPurchaseCompleted"};
    // The same post is made after leaving the cover in the next test, where it must bring no
    // completed purchase.
    KZS::NotificationCenter::sharedNotificationCenter()->post("2034", nullptr);
    EXPECT_EQ(recorder.count("inAppPurchaseCompleted"), 1u)
        << "the store hears purchases while the cover is up";
}

TEST_F(NuzzlepodCoverViewControllerTest, LeavingTheCoverStopsItsHelpersAnswering) {
    // The page is made ready, so that a count of no shows at the end cannot be put down to a page
    // that was unable to show.
    moreAppsReady();
    showCover();
    KZS::StorageService* storage = KZS::StorageService::getSharedInstance();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The replacement takes effect with this step; the posts below have to come after the cover
    // has left.
    steps(1);
    Recorder recorder{"inAppPurchaseCompleted"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("2034", nullptr);
    engine::Dictionary* link = engine::Dictionary::create();
    // A clicked link with this scheme is what would make a live cover show the more-apps page.
    link->setString("moreApps", "scheme");
    KZS::NotificationData data;
    data.dictionary = link;
    KZS::NotificationCenter::sharedNotificationCenter()->post("WebViewURLClicked", data, nullptr);
    // Long enough for the 3 s cloud connect to have fired if leaving had not cancelled it.
    wait(3.0);
    EXPECT_EQ(recorder.count("inAppPurchaseCompleted"), 0u);
    EXPECT_EQ(moreAppsShows(), 0) << "the cover's info page helper is gone with it";
    EXPECT_FALSE(storage->isConnected()) << "its cloud connect is cancelled";
}

}  // namespace

namespace {

// The sample cover and intro of the asset folder the host runs on.
class SampleCoverTest : public NuzzlepodCoverViewControllerTest {
protected:
    void SetUp() override {
        // The base fixture writes its small layouts first; moving the resource path afterwards
        // makes the cover load the samples instead.
        NuzzlepodCoverViewControllerTest::SetUp();
        const char* samples = std::getenv("ONDI_ASSETS_DIR");
        // A fatal failure in SetUp keeps the test body from running, so a missing variable is
        // reported here and a null path is not passed on.
        ASSERT_NE(samples, nullptr);
        KZS::CMService::setResourcePath(samples);
    }
};

TEST_F(SampleCoverTest, TheSampleLayoutsCarryTheCoverAndLeadAFirstPlayThroughTheIntro) {
    firstPlay(true);
    // Listens from before the cover is shown, as the enter timeline starts with it.
    Recorder recorder{"coverPage.enter"};
    NuzzlepodCoverViewController* cover = showCover();
    EXPECT_EQ(cover->getAppName(), "Ondi");
    wait(0.6);
    EXPECT_EQ(recorder.count("coverPage.enter"), 1u) << "the enter timeline ran";
    press(cover, "startAppPressed");
    // The same sum as for the written layouts, with 40 tenths for the sample intro where the short
    // one has 30: 6 + 40 + 1 = 47.
    EXPECT_EQ(tenthsUntilScene(), 6 + 40 + 1);
    EXPECT_EQ(sceneAskedFor(), "OndiTutorial");
    // An unknown scene would leave an alert, so an empty list confirms that the scene named by the
    // sample layout exists.
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty());
}

}  // namespace
