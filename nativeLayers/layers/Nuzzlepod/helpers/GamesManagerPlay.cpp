// Pause, resume, dialogs, the end of a game and the score.
#include <set>

#include "app/GlobalConstants.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "kzs/CMService.h"
#include "kzs/games/IExternalLayer.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "qxzorb/QXDictionary.h"

namespace gc = GlobalConstants;

namespace {

const float kSnapshotFadeDuration = 0.4f;

}  // namespace

void GamesManager::pauseMiniGamePressed() {
    if (m_pauseBlocked) return;
    pauseMiniGame();
    showGameDialog(m_miniGameId, true);
}

// The layer is told to pause only on the change from running to paused, but the notification goes
// out on each call while a game node exists, so its listeners must accept repeats.
void GamesManager::pauseMiniGame() {
    if (!m_runningGame && !m_sleepGame) return;
    if (!m_paused) {
        if (m_externalLayer) m_externalLayer->pause();
        m_paused = true;
    }
    HelperPosts::postWithId(gc::Notifications::MiniGamePaused);
}

// The dialog flag is cleared first and even without a game: a game over parked in onMiniGameOver
// would otherwise be parked again when it is replayed below.
void GamesManager::resumeMiniGame() {
    m_dialogShown = false;
    if ((m_runningGame || m_sleepGame) && m_paused) {
        if (m_externalLayer) m_externalLayer->resume();
        m_paused = false;
        HelperPosts::postWithId(gc::Notifications::MiniGameResume);
    }
    if (m_gameOverPending) {
        m_gameOverPending = false;
        // The cast picks the float overload of onMiniGameOver, the only one the scheduler can
        // call. The pending flag is already cleared, so a second resume before the delay ends does
        // not schedule the replay again.
        scheduleOnce(static_cast<void (GamesManager::*)(float)>(&GamesManager::onMiniGameOver), 0.3f);
    }
}

void GamesManager::showPauseGameDialog(const std::string& gameId) { showGameDialog(gameId, true); }

// Requests made while a dialog is up are dropped. The flag is set before the post, so a listener
// that asks for a dialog in turn is dropped too.
void GamesManager::showGameDialog(const std::string& gameId, bool pause) {
    if (m_dialogShown) return;
    m_dialogShown = true;
    engine::Dictionary* payload =
        HelperPosts::dictionary({{"miniGameId", gameId}, {"loadPauseDialog", pause ? "yes" : "no"}});
    // Only the points not yet banked are shown: with a total of 100 and 30 pending the dialog gets
    // 30.
    payload->setObject(engine::Integer::create(m_pendingScore), "score");
    HelperPosts::post(gc::Notifications::LoadMiniGameDialog, payload);
}

void GamesManager::onMiniGameOver(const std::string& gameId, bool hidePlayOn) {
    if (m_dialogShown) {
        // Replayed after the next resume, with the same offer (or none) of playing on.
        m_gameOverPending = true;
        m_gameOverPendingHidesPlayOn = hidePlayOn;
        return;
    }
    // From here pauseMiniGamePressed does nothing until playOnMiniGame lifts the block, so the
    // pause dialog cannot open over a finished game.
    m_pauseBlocked = true;
    engine::Dictionary* payload =
        HelperPosts::dictionary({{"miniGameId", gameId}, {"hidePlayOn", hidePlayOn ? "yes" : "no"}});
    payload->setObject(engine::Integer::create(m_pendingScore), "score");
    HelperPosts::post(gc::Notifications::OnMiniGameOver, payload);
}

void GamesManager::onMiniGameOver(float) { onMiniGameOver(m_miniGameId, m_gameOverPendingHidesPlayOn); }

// Both announcements go out even when showGameDialog drops the request because a dialog is already
// up.
void GamesManager::showGameOverDialog(const std::string& gameId) {
    showGameDialog(gameId, false);
    announce(gameId + ".gameOver");
    announce(gc::Notifications::MiniGameOver);
}

// While the flag is set, showGameDialog drops requests and onMiniGameOver parks the end of the
// game until resumeMiniGame.
void GamesManager::onShowPlayOnDialog(bool shown) { m_dialogShown = shown; }

void GamesManager::playOnMiniGame(const std::string& gameId) {
    m_pauseBlocked = false;
    m_dialogShown = false;
    // The flags above are reset even without a running game. A sleep game stops here and gets
    // neither the event nor the music.
    if (!m_runningGame) return;
    if (m_externalLayer) m_externalLayer->sendEvent("playOn", {});
    static const std::set<std::string> eatingMusic = {"servingGame", "slicingGame", "slicing2Game",
                                                      "whackAMole"};
    static const std::set<std::string> factoryMusic = {"bubblesGame", "match3Game", "matchtapGame"};
    // An id in neither set leaves the current music playing.
    if (eatingMusic.count(gameId)) playBackgroundMusic(kEatingContestMusic);
    if (factoryMusic.count(gameId)) playBackgroundMusic(kFactoryMusic);
    HelperPosts::postWithId(gc::Notifications::MiniGamePlayon);
}

void GamesManager::playBackgroundMusic(const std::string& path) {
    const std::string resolved = KZS::CMService::lookForFile(path);
    if (resolved.empty()) return;
    qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playBackgroundMusic(resolved, true, 0);
}

void GamesManager::removeGameNode(removeGameNodeType type) {
    m_dialogShown = false;
    m_paused = false;
    // Level data is kept across kNextLevel and given up only when a game ends. The pointer is
    // nulled after the release so that a second end does not release it twice.
    if (type == kGameEnd || type == kSleepGameEnd) {
        if (m_levelData) m_levelData->release();
        m_levelData = nullptr;
        engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    }
    if (type != kSleepGameEnd) unhookPoolManager();
    if (type == kGameEnd) m_willStart = false;
    // The layer is not owned here. Forgetting it before its node goes keeps a later pause, resume
    // or play-on from calling into a removed layer.
    m_externalLayer = nullptr;
    // One call removes at most one node, the running game before the sleep game. The snapshot
    // fades only when an end finds neither node, so a caller that wants the fade must have removed
    // the game already.
    if (m_runningGame) {
        removeNode(m_runningGame, type == kNextLevel);
    } else if (m_sleepGame) {
        removeNode(m_sleepGame, type == kNextLevel);
    } else if (type != kNextLevel) {
        fadeOutGameSnapshot();
    }
}

void GamesManager::fadeOutGameSnapshot() {
    if (!m_gameSnapshot) return;
    m_gameSnapshot->runAction(engine::Sequence::create(
        engine::FadeOut::create(kSnapshotFadeDuration),
        engine::CallFuncN::create([this](engine::Node* node) { fadingOutGameSnapshotDidComplete(node); })));
}

void GamesManager::fadingOutGameSnapshotDidComplete(engine::Node* node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    // The reference held by m_gameSnapshot keeps the node alive through its removal from the
    // parent, and is dropped only here. Another node is just detached.
    if (node == m_gameSnapshot) setGameSnapshot(nullptr);
}

// A fade still under way ends with the picture: its call would reach a manager that is gone.
void GamesManager::setGameSnapshot(engine::RenderTexture* snapshot) {
    // Retaining the new picture before releasing the old one keeps it alive when both are the same
    // object.
    if (snapshot) snapshot->retain();
    if (m_gameSnapshot) {
        m_gameSnapshot->stopAllActions();
        m_gameSnapshot->release();
    }
    m_gameSnapshot = snapshot;
}

engine::RenderTexture* GamesManager::getGameSnapshot() const { return m_gameSnapshot; }

// The node is taken by reference so that the member itself becomes null, which is what
// isMiniGameRunning and the pause checks read. The level-passed event goes to the controller
// before the node leaves the tree.
void GamesManager::removeNode(engine::Node*& node, bool levelPassed) {
    if (levelPassed) {
        KZLayer* root = KZLayer::getRootView(m_miniGameParent);
        if (KZViewController* controller = root ? root->getViewController() : nullptr) {
            controller->notify("miniGame.levelPassed", nullptr);
        }
    }
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

void GamesManager::increaseScore(int points) { m_pendingScore += points; }
bool GamesManager::isScorePending() const { return m_pendingScore > 0; }

// With a total of 100 and 30 pending this gives 130 and 0, so a second call adds nothing.
void GamesManager::increaseTotalScore() {
    m_totalScore += m_pendingScore;
    m_pendingScore = 0;
}

// Reading the total also banks the pending points, after which isScorePending is false and dialogs
// show a score of 0.
int GamesManager::getTotalScore() {
    increaseTotalScore();
    return m_totalScore;
}

// Pending points are left alone and still count: after setTotalScore(0) with 20 pending,
// getTotalScore returns 20.
void GamesManager::setTotalScore(int score) { m_totalScore = score; }

void GamesManager::setPlayAgain(bool playAgain) {
    m_playAgain = playAgain;
    if (playAgain) increaseTotalScore();
}

bool GamesManager::getPlayAgain() const { return m_playAgain; }
bool GamesManager::shouldPlayTutorial(int level) const { return level == 1 && !m_playAgain; }
bool GamesManager::shouldPlayPowerupTutorial(int level) const { return level == 3; }
int GamesManager::getLevel() const { return m_level; }
void GamesManager::setLevel(int level) { m_level = level; }
bool GamesManager::getIsPaused() const { return m_paused; }
// This changes the flag without telling the layer. Once it is true, pauseMiniGame no longer pauses
// the layer, and while it is false resumeMiniGame does not resume it.
void GamesManager::setIsPaused(bool paused) { m_paused = paused; }
engine::Node* GamesManager::getMiniGameParent() const { return m_miniGameParent; }
const std::string& GamesManager::getMiniGameId() const { return m_miniGameId; }
// A sleep game does not count as running here.
bool GamesManager::isMiniGameRunning() const { return m_runningGame != nullptr; }
void GamesManager::notifyWillStartMiniGame() { m_willStart = true; }
bool GamesManager::willStartMiniGame() const { return m_willStart; }
void GamesManager::blockLevelUpUntilNewGame() { m_levelUpBlocked = true; }
