/*
 * Plays mini games through a GamesManager whose layers come from a factory the tests can inspect.
 * A test starts a game, steps a frame so that the layer gets built, fires events such as "success"
 * or "fail" on that layer, and checks the parameters of the next layer, the score, the sounds and
 * the posted notifications. Creation is deferred to a later frame, so stepping before looking at a
 * new layer is essential. The factory, the audio engine and the level data source are shared
 * beyond a single manager, which is why the fixture and some tests reset them.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::Return;

// Music paths are relative to the asset folder; the checks put assets() and a slash in front of
// them before comparing.
const char* const kEating = "miniGames/eating/sounds/eating_contest_music.mp3";
const char* const kFactory = "miniGames/factoryGame/sound/factory_music.mp3";

// Gives each test a manager, a parent node on the screen for the game layers and a recorder of the
// manager's posts. The level data source it installs captures the fixture and is set on the class,
// not on the manager, so it has to be taken out again before the fixture goes away.
class GamesManagerTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // Forgets the layers of earlier tests. The unknown-game test relies on this, as it expects
        // lastLayer to be null.
        CExternalGameLayerFactory::instance()->reset();
        for (const char* file :
             {kEating, kFactory, "miniGames/level_change.mp3", "miniGames/level_changeEmpty.mp3"}) {
            writeAsset(file, "sound");
        }
        // Answers each request with an empty but non-null dictionary and notes the name asked for,
        // so tests can tell which configuration was fetched and how often.
        GamesManager::setLevelDataSource([this](const std::string& name) {
            asked.push_back(name);
            return qxzorb::QXDictionary::create();
        });
        parent = engine::Node::create();
        screen->getView()->addChild(parent);
        manager = keep(new GamesManager());
        // Drops the reference that came with new; the one held through keep carries the manager
        // through the test.
        manager->release();
    }
    void TearDown() override {
        // The lambda set in SetUp points at this fixture, so a later call through it would reach a
        // destroyed object.
        GamesManager::setLevelDataSource(nullptr);
        HelperTest::TearDown();
        CExternalGameLayerFactory::instance()->reset();
    }

    // The step lets the deferred creation run. For an id that builds no layer, the result is
    // whatever layer the factory made last, or null if there was none.
    CExternalGameLayer* start(const std::string& id, int level = 1) {
        manager->createMiniGame(parent, id, level);
        steps(1);
        return CExternalGameLayerFactory::instance()->lastLayer();
    }
    // Each new level is a new layer, so tests ask again after a win instead of keeping the old
    // pointer.
    static CExternalGameLayer* layer() { return CExternalGameLayerFactory::instance()->lastLayer(); }
    static std::string music() { return engine::AudioEngine::getInstance()->getBackgroundMusic(); }
    // Keeps just the effect requests, in the order they were made, so back() is the latest effect
    // and background music does not get in the way.
    std::vector<std::string> effects() const {
        std::vector<std::string> files;
        for (const auto& request : engine::AudioEngine::getInstance()->getRequests()) {
            if (request.kind == engine::AudioEngine::Request::Kind::PlayEffect) files.push_back(request.file);
        }
        return files;
    }

    std::vector<std::string> asked;
    engine::Node* parent = nullptr;
    GamesManager* manager = nullptr;
    // Several tests compare the full list of recorded names, so adding a name here can change what
    // those lists contain.
    NotificationRecorder recorder{"miniGame.start",     "miniGame.created",  "miniGame.levelPassed",
                                  "miniGame.paused",    "miniGame.resume",   "miniGame.playon",
                                  "loadMiniGameDialog", "onMiniGameOver",    "sleepMiniGameOver",
                                  "missionUpdate",      "logAnalyticsEvent", "logComplexAnalyticsEvent",
                                  "balloons.gameOver",  "miniGame.over"};
};

// One row of the table below. The layer name can differ from the game id, as with whackAMole and
// whackingGame, and an empty music field means that no background music is expected.
struct GameCase {
    const char* id;
    const char* configuration;
    const char* layer;
    const char* music;
};

// Takes every game in the table through the same course: start at level 1, win once, check level
// 2, then close. One manager serves all rows, so each pass has to clear what the previous one left
// behind.
TEST_F(GamesManagerTest, EachGameIsBuiltFromItsLayerConfigurationAndMusicAndItsLevelsFollowItsWins) {
    const GameCase cases[] = {
        {"balloons", "balloonsConfiguration", "Balloons", kEating},
        {"matchtapGame", "matchTapConfiguration", "matchtapGame", kFactory},
        {"eatingContest", "eatingContestConfiguration", "eatingGame", ""},
        {"tossBallTarget", "tossingConfiguration", "tossingGame", kFactory},
        {"servingGame", "servingConfiguration", "servingGame", kEating},
        {"catchingGame", "presentCatchingGameConfiguration", "catchingGameV4", kEating},
        {"slicingGame", "slicingConfiguration", "slicingGame", kEating},
        {"slicing2Game", "slicing2Configuration", "slicing2Game", kEating},
        {"bubblesGame", "bubblesConfiguration", "bubblesGame", kFactory},
        {"match3Game", "match3Configuration", "match3Game", kFactory},
        {"whackAMole", "whackingConfiguration", "whackingGame", kEating},
        {"brickbreakerGame", "brickBreakerConfiguration", "brickbreakerGame", kFactory},
    };
    for (const GameCase& game : cases) {
        SCOPED_TRACE(game.id);
        // The audio engine, the recorded posts and the asked names are all checked against exact
        // values below, so each row starts with them empty.
        engine::AudioEngine::getInstance()->reset();
        recorder.clear();
        asked.clear();
        CExternalGameLayer* first = start(game.id);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), game.layer);
        EXPECT_EQ(asked, std::vector<std::string>{game.configuration});
        EXPECT_NE(first->config().configuration, nullptr);
        EXPECT_EQ(music(), *game.music ? assets() + "/" + game.music : "");
        // The serving game is the one row that still shows its tutorial at level 2; the others
        // show it at level 1 alone.
        const bool tutorialAtTwo = std::string(game.id) == "servingGame";
        // The whole map is compared, so an additional parameter at level 1 fails here too.
        EXPECT_EQ(first->parameters(), (std::map<std::string, std::string>{{"level", "1"},
                                                                           {"showTutorial", "1"},
                                                                           {"showWelcome", "0"},
                                                                           {"startPaused", "0"},
                                                                           {"resetLives", "1"}}));
        EXPECT_TRUE(manager->isMiniGameRunning());
        EXPECT_EQ(first->getNode()->getParent(), parent);
        EXPECT_EQ(recorder.names(),
                  (std::vector<std::string>{"miniGame.start", "logAnalyticsEvent", "miniGame.created"}));
        EXPECT_EQ(recorder.posts()[1].value("eventName"), std::string("Start_Mini_Game_Level_") + game.id);

        recorder.clear();
        // The value 25 stands for points reported by the game. The tossing game is credited with
        // it, while the other games ignore it and earn points by level.
        first->fire("success", "25");
        steps(1);
        CExternalGameLayer* second = layer();
        ASSERT_NE(second, first);
        EXPECT_EQ(second->name(), game.layer);
        EXPECT_EQ(asked.size(), 1u) << "the configuration is fetched once a game";
        EXPECT_EQ(second->parameters().at("level"), "2");
        // Lives are reset on the first level of a game and carried over into the next one.
        EXPECT_EQ(second->parameters().at("resetLives"), "0");
        EXPECT_EQ(second->parameters().at("showTutorial"), tutorialAtTwo ? "1" : "0");
        EXPECT_EQ(first->getNode()->getParent(), nullptr);
        EXPECT_EQ(second->getNode()->getParent(), parent);
        EXPECT_EQ(recorder.count("miniGame.levelPassed"), 1u);
        ASSERT_EQ(recorder.count("missionUpdate"), 1u);
        // Indexing post 0 also demands that missionUpdate goes out before the other posts of the
        // win. Its "times" value is the level reached, 2 after winning level 1.
        EXPECT_EQ(recorder.posts()[0].value("times"), "2");
        EXPECT_EQ(recorder.posts()[0].value("category"), game.id);
        EXPECT_EQ(effects().back(), assets() + "/miniGames/level_change.mp3");
        const int points = std::string(game.id) == "tossBallTarget" ? 25 : 10;
        EXPECT_EQ(manager->getTotalScore(), points)
            << "a win of level 1 is worth level + 9, the tossing game's own points";

        // Blocks further levels, clears the score and removes the game. The score check expects
        // one win's points, so a total carried over from the previous row would spoil it.
        manager->blockLevelUpUntilNewGame();
        manager->setTotalScore(0);
        manager->removeGameNode(GamesManager::kGameEnd);
        EXPECT_FALSE(manager->isMiniGameRunning());
    }
}

// The matchtap game gets the powerUpTutorial parameter at level 3, and it is absent at levels 1
// and 2. The second part starts another game at level 1, where the tutorial would normally show,
// with the play-again flag set.
TEST_F(GamesManagerTest, LevelParametersForTutorialsPowerUpsAndPlayingAgain) {
    start("matchtapGame");
    EXPECT_EQ(layer()->parameters().count("powerUpTutorial"), 0u);
    layer()->fire("success");
    steps(1);
    EXPECT_EQ(layer()->parameters().count("powerUpTutorial"), 0u);
    layer()->fire("success");
    steps(1);
    EXPECT_EQ(layer()->parameters().at("level"), "3");
    EXPECT_EQ(layer()->parameters().at("powerUpTutorial"), "hammer");

    manager->setPlayAgain(true);
    start("balloons");
    EXPECT_EQ(layer()->parameters().at("showTutorial"), "0") << "a restarted play skips the tutorial";
}

// Two wins in one report raise the level from 1 to 3, yet one layer is built, for level 3. Each
// win still has its own mission update and analytics event, and the score adds 10 for level 1 and
// 11 for level 2.
TEST_F(GamesManagerTest, TwoWinsInOneReportCountBothAndBuildOneLevel) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    start("balloons");
    // Counted before the report, so that the difference shows exactly how many layers the two wins
    // built.
    const std::size_t made = CExternalGameLayerFactory::instance()->layers().size();
    layer()->fire({{"success", ""}, {"success", ""}});
    // The second step leaves room for a second creation to show up, if each win had scheduled its
    // own.
    steps(2);
    EXPECT_EQ(CExternalGameLayerFactory::instance()->layers().size(), made + 1) << "the timer started again";
    EXPECT_EQ(manager->getLevel(), 3);
    EXPECT_EQ(layer()->parameters().at("level"), "3");
    std::vector<std::string> times;
    for (const auto& post : recorder.posts())
        if (post.name == "missionUpdate") times.push_back(post.value("times"));
    EXPECT_EQ(times, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(recorder.count("logComplexAnalyticsEvent"), 2u);
    EXPECT_EQ(manager->getTotalScore(), 10 + 11);
}

TEST_F(GamesManagerTest, AWinAfterTheGameWasClosedCreatesNothingUntilANewGameStartsAtLevelOne) {
    // The pointer is kept because the closed game's layer is the one that reports the late win.
    CExternalGameLayer* old = start("balloons");
    manager->blockLevelUpUntilNewGame();
    manager->removeGameNode(GamesManager::kGameEnd);
    const std::size_t made = CExternalGameLayerFactory::instance()->layers().size();
    old->fire("success");
    steps(2);
    EXPECT_EQ(CExternalGameLayerFactory::instance()->layers().size(), made);
    EXPECT_FALSE(manager->willStartMiniGame()) << "no start is awaited for a level that is not created";
    post("backFromMiniGame.pressed");
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 0u) << "pauses stay ignored";

    // Starting a new game lifts the block, and exactly one more layer appears.
    start("balloons");
    EXPECT_EQ(CExternalGameLayerFactory::instance()->layers().size(), made + 1);
    EXPECT_TRUE(manager->isMiniGameRunning());
}

// With no game node present, ending a game or a sleep game fades the snapshot and then detaches
// and forgets it. Moving to the next level, or ending a game whose node is still there, leaves the
// snapshot alone.
TEST_F(GamesManagerTest, TheEndOfAGameWithoutItsNodeFadesThePictureOfTheGameOut) {
    struct Case {
        const char* what;
        bool running;
        GamesManager::removeGameNodeType type;
        bool faded;
    };
    const Case cases[] = {
        {"game end", false, GamesManager::kGameEnd, true},
        {"sleep game end", false, GamesManager::kSleepGameEnd, true},
        {"next level", false, GamesManager::kNextLevel, false},
        {"a game still up", true, GamesManager::kGameEnd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.running) start("balloons");
        // Held by the test as well, because the fade takes the picture off its parent and the
        // checks still read it afterwards.
        engine::RenderTexture* snapshot = keep(engine::RenderTexture::create(8, 8));
        parent->addChild(snapshot);
        manager->setGameSnapshot(snapshot);
        manager->removeGameNode(c.type);
        // Two steps fall short of the fade's length, and the three further steps below carry it
        // past the end.
        steps(2);
        EXPECT_EQ(snapshot->getParent(), parent) << "the fade takes 0.4 s";
        steps(3);
        EXPECT_EQ(snapshot->getParent() == nullptr, c.faded);
        EXPECT_EQ(manager->getGameSnapshot() == nullptr, c.faded);
        if (c.faded) {
            EXPECT_EQ(snapshot->getOpacity(), 0);
        }
        // Cases without a fade leave the snapshot with both the manager and the parent, so it is
        // cleared by hand before the next case.
        manager->setGameSnapshot(nullptr);
        snapshot->removeFromParent();
    }
}

TEST_F(GamesManagerTest, AStartIsAwaitedOnlyUntilTheGameIsUp) {
    // The notice raises the flag, and createMiniGame alone does not lower it. It falls in the step
    // that builds the layer, when isMiniGameRunning takes over.
    manager->notifyWillStartMiniGame();
    manager->createMiniGame(parent, "balloons", 1);
    EXPECT_TRUE(manager->willStartMiniGame());
    steps(1);
    EXPECT_FALSE(manager->willStartMiniGame());
    EXPECT_TRUE(manager->isMiniGameRunning());
    manager->removeGameNode(GamesManager::kGameEnd);
    EXPECT_FALSE(manager->isMiniGameRunning() || manager->willStartMiniGame());
}

TEST_F(GamesManagerTest, PausesAreIgnoredWhileALevelIsBeingCreatedAndAPausedGameStartsItsNextLevelPaused) {
    // Calls the manager directly instead of start(), which would step and so close the gap between
    // request and creation that this check needs.
    manager->createMiniGame(parent, "balloons", 1);
    post("backFromMiniGame.pressed");
    EXPECT_EQ(recorder.count("miniGame.paused"), 0u);
    steps(1);

    post("backFromMiniGame.pressed");
    EXPECT_TRUE(layer()->isPaused());
    EXPECT_EQ(recorder.count("miniGame.paused"), 1u);
    ASSERT_EQ(recorder.count("loadMiniGameDialog"), 1u);
    // Copied out of the recorder, so later posts cannot disturb it.
    const auto dialog = recorder.posts().back();
    EXPECT_EQ(dialog.value("loadPauseDialog"), "yes");
    EXPECT_EQ(dialog.value("miniGameId"), "balloons");

    manager->showGameDialog("balloons", true);
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1u) << "one dialog until the game resumes";

    // The win below builds a new layer, and the paused state has to pass from the manager to that
    // layer, since the layer paused earlier is replaced.
    manager->setIsPaused(true);
    layer()->fire("success");
    steps(1);
    EXPECT_TRUE(layer()->isPaused()) << "the next level starts paused";
    EXPECT_TRUE(manager->getIsPaused());

    manager->resumeMiniGame();
    EXPECT_FALSE(layer()->isPaused());
    EXPECT_EQ(recorder.count("miniGame.resume"), 1u);
}

TEST_F(GamesManagerTest, AGameOverDuringADialogWaitsForTheResumeAndKeepsItsOfferToPlayOn) {
    for (const char* event : {"fail", "failNoPlayon"}) {
        SCOPED_TRACE(event);
        recorder.clear();
        start("balloons");
        manager->pauseMiniGamePressed();
        layer()->fire(event);
        EXPECT_EQ(recorder.count("onMiniGameOver"), 0u);
        manager->resumeMiniGame();
        wait(0.2);
        EXPECT_EQ(recorder.count("onMiniGameOver"), 0u);
        wait(0.1);
        ASSERT_EQ(recorder.count("onMiniGameOver"), 1u);
        const auto over = recorder.posts().back();
        EXPECT_EQ(over.value("hidePlayOn"), std::string(event) == "fail" ? "no" : "yes");
        EXPECT_EQ(over.value("miniGameId"), "balloons");

        post("backFromMiniGame.pressed");
        // The one dialog counted is from the pause before the failure, so this press has added
        // none.
        EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1u) << "no pause once the game is over";
        manager->removeGameNode(GamesManager::kGameEnd);
    }
}

TEST_F(GamesManagerTest, PlayOnResumesTheGameWithItsMusicAndGameOverAnnouncesTheEnd) {
    // No dialog is open in this test, so the failure is announced at once, without the wait needed
    // after a resume.
    start("servingGame");
    layer()->fire("fail");
    ASSERT_EQ(recorder.count("onMiniGameOver"), 1u);
    EXPECT_EQ(recorder.posts().back().value("hidePlayOn"), "no");
    // Silenced on purpose, so that the music found after playing on must have been started again
    // by playOnMiniGame.
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    manager->playOnMiniGame("servingGame");
    EXPECT_EQ(layer()->eventsReceived(), std::vector<std::string>{"playOn"});
    EXPECT_EQ(music(), assets() + "/" + kEating);
    EXPECT_EQ(recorder.count("miniGame.playon"), 1u);

    start("balloons");
    manager->showGameOverDialog("balloons");
    EXPECT_EQ(recorder.posts().back().name, "miniGame.over");
    EXPECT_EQ(recorder.count("balloons.gameOver"), 1u);
    // The end of the game makes a short run of posts. The third from last carries "no" for
    // loadPauseDialog, where the request made by a pause carries "yes".
    EXPECT_EQ(recorder.posts()[recorder.posts().size() - 3].value("loadPauseDialog"), "no");
}

// The sleep game borrows the Balloons layer but has its own configuration, its own level sound and
// its own end notification. It neither posts miniGame.start nor counts as a running mini game.
TEST_F(GamesManagerTest, TheSleepGameCountsItsLevelsAndEndsOnAFail) {
    manager->createSleepMiniGame(parent, "sleepMiniGame", 1);
    steps(1);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->name(), "Balloons");
    EXPECT_EQ(asked, std::vector<std::string>{"sleepMiniGameConfiguration"});
    EXPECT_EQ(recorder.count("miniGame.start"), 0u);
    EXPECT_FALSE(manager->isMiniGameRunning()) << "the sleep game is not a normal game";

    layer()->fire("success");
    steps(1);
    EXPECT_EQ(layer()->parameters().at("level"), "2");
    EXPECT_EQ(effects().back(), assets() + "/miniGames/level_changeEmpty.mp3");
    EXPECT_EQ(manager->getTotalScore(), 10);

    // Both wins are counted before a layer is built, so the level goes from 2 to 4 with no layer
    // for level 3. Levels 1, 2 and 3 have then earned 10, 11 and 12, which makes 33.
    layer()->fire({{"success", ""}, {"success", ""}});
    steps(1);
    EXPECT_EQ(layer()->parameters().at("level"), "4") << "each win of one report counts a level";
    EXPECT_EQ(manager->getTotalScore(), 10 + 11 + 12);

    // Fetched before the failure, because a fail ends the sleep game and takes this node off its
    // parent.
    engine::Node* node = layer()->getNode();
    layer()->fire("fail");
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(recorder.count("sleepMiniGameOver"), 1u);
}

// Objects created through the SDK wait in its shared pool until it is drained. The manager drains
// it each frame while a game is up and stops once the game is removed.
TEST_F(GamesManagerTest, TheSdkPoolIsDrainedEveryFrameWhileAGameIsUp) {
    auto* pool = qxzorb::QXPoolManager::sharedPoolManager();
    start("balloons");
    qxzorb::QXString::create("made by a game");
    // Makes sure something is pending, as the zero expected after the step would otherwise prove
    // nothing.
    ASSERT_GT(pool->pendingCount(), 0u);
    steps(1);
    EXPECT_EQ(pool->pendingCount(), 0u);

    manager->removeGameNode(GamesManager::kGameEnd);
    qxzorb::QXString::create("made after the game");
    steps(2);
    EXPECT_EQ(pool->pendingCount(), 1u) << "no more draining once the game is gone";
    // The pool is shared by the whole process, so the string left pending is cleared here rather
    // than handed on to the next test.
    pool->pop();
}

// With no matching layer, the manager is not running a game, yet the created notification and the
// start analytics event still go out. A listener therefore cannot take miniGame.created as proof
// that a layer exists.
TEST_F(GamesManagerTest, AnUnknownGameCreatesNothingButIsStillReported) {
    start("noSuchGame");
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(manager->isMiniGameRunning());
    EXPECT_EQ(recorder.count("miniGame.created"), 1u);
    EXPECT_EQ(recorder.count("logAnalyticsEvent"), 1u);
}

TEST_F(GamesManagerTest, LevelUpAnalyticsFollowTheModelsSwitch) {
    start("balloons");
    layer()->fire("success");
    EXPECT_EQ(recorder.count("logComplexAnalyticsEvent"), 0u);
    // Builds the level 2 layer, so that the next win comes from the current level and not from the
    // replaced one.
    steps(1);
    // The switch is flipped in the middle of a game, so the manager has to ask the model at each
    // win instead of remembering the answer from the start. The second win leads from level 2 to
    // 3, the level the event reports.
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    layer()->fire("success");
    ASSERT_EQ(recorder.count("logComplexAnalyticsEvent"), 1u);
    const auto event = recorder.posts().back();
    EXPECT_EQ(event.value("eventName"), "miniGameLevelUp");
    EXPECT_EQ(event.value("missionLevelReached"), "3");
    EXPECT_EQ(event.value("missionName"), "balloons");
}

}  // namespace
