#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "kzs/games/ExternalLayerConfig.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine
namespace qxzorb {
class QXDictionary;
}
class IExternalLayer;
class IExternalLayerCallback;

// Creates, runs and ends the pet scene's mini-games: framework game layers built from a
// layer name, the game's configuration and the level's parameters. It keeps the level, the
// score, the pause and dialog flags, tears the game node down between levels and at the
// end, and turns the games' events into notifications for the scene, mission updates and
// analytics. Engine thread only.
class GamesManager : public engine::Ref {
public:
    enum removeGameNodeType { kGameEnd = 0, kSleepGameEnd = 1, kNextLevel = 3 };

    // Where game configurations come from; GameLevelData::getData unless a test sets another.
    using LevelDataSource = std::function<qxzorb::QXDictionary*(const std::string& name)>;
    static void setLevelDataSource(LevelDataSource source);

    static const char* const kEatingContestMusic;
    static const char* const kFactoryMusic;

    GamesManager();
    ~GamesManager() override;
    GamesManager(const GamesManager&) = delete;
    GamesManager& operator=(const GamesManager&) = delete;

    // Game creation.
    void createMiniGame(engine::Node* parent, const std::string& gameId, int level);
    void createSleepMiniGame(engine::Node* parent, const std::string& gameId, int level);
    engine::Node* initMiniGame(const std::string& gameId, const std::string& configuration,
                               const std::string& layerName, int level, const std::string& music,
                               std::unique_ptr<IExternalLayerCallback> callback);
    engine::Node* initInlineMiniGame(const std::string& configuration, const std::string& layerName,
                                     int level, std::unique_ptr<IExternalLayerCallback> callback);
    qxzorb::QXDictionary* getGameLevelData(const std::string& configuration);

    // Pause, resume and dialogs.
    void pauseMiniGamePressed();
    void pauseMiniGame();
    void resumeMiniGame();
    void showPauseGameDialog(const std::string& gameId);
    void showGameDialog(const std::string& gameId, bool pause);
    void showGameOverDialog(const std::string& gameId);
    void onMiniGameOver(const std::string& gameId, bool hidePlayOn);
    void onMiniGameOver(float);
    void onShowPlayOnDialog(bool shown);
    void playOnMiniGame(const std::string& gameId);
    void playBackgroundMusic(const std::string& path);
    void removeGameNode(removeGameNodeType type);
    void fadingOutGameSnapshotDidComplete(engine::Node* node);
    // The picture of the finished game that the end of a game fades out (retained).
    void setGameSnapshot(engine::RenderTexture* snapshot);
    engine::RenderTexture* getGameSnapshot() const;

    // Score.
    void increaseScore(int points);
    bool isScorePending() const;
    void increaseTotalScore();
    int getTotalScore();
    void setTotalScore(int score);
    void setPlayAgain(bool playAgain);
    bool getPlayAgain() const;
    bool shouldPlayTutorial(int level) const;
    bool shouldPlayPowerupTutorial(int level) const;

    // State.
    int getLevel() const;
    void setLevel(int level);
    bool getIsPaused() const;
    void setIsPaused(bool paused);
    engine::Node* getMiniGameParent() const;
    const std::string& getMiniGameId() const;
    bool isMiniGameRunning() const;
    void notifyWillStartMiniGame();
    bool willStartMiniGame() const;
    void blockLevelUpUntilNewGame();

private:
    void deferredCreateMiniGame(float);
    void deferredCreateSleepMiniGame(float);
    engine::Node* createGame(const std::string& gameId, int level);
    ExternalLayerConfig levelConfig(const std::string& configuration, int level);
    engine::Node* buildLayer(const std::string& layerName, const ExternalLayerConfig& config,
                             std::unique_ptr<IExternalLayerCallback> callback, bool announceStart);
    void setParent(engine::Node* parent);
    void scheduleOnce(void (GamesManager::*selector)(float), float delay);
    void hookForPoolManager(float);
    void unhookPoolManager();
    static void announce(const std::string& name);
    void removeNode(engine::Node*& node, bool levelPassed);
    void fadeOutGameSnapshot();

    engine::Node* m_miniGameParent = nullptr;
    engine::Node* m_runningGame = nullptr;
    engine::Node* m_sleepGame = nullptr;
    engine::RenderTexture* m_gameSnapshot = nullptr;
    int m_totalScore = 0;
    int m_pendingScore = 0;
    int m_level = -1;
    std::string m_miniGameId;
    IExternalLayer* m_externalLayer = nullptr;
    // Owned and deleted here, not left to leak one a level. The one before the current game's
    // lives until the next level's layer replaces it, so a layer reporting its last events
    // still reaches it.
    std::unique_ptr<IExternalLayerCallback> m_callback;
    std::unique_ptr<IExternalLayerCallback> m_previousCallback;
    bool m_dialogShown = false;
    bool m_playAgain = false;
    bool m_paused = false;
    bool m_pauseBlocked = false;
    bool m_willStart = false;
    bool m_levelUpBlocked = false;
    bool m_gameOverPending = false;
    bool m_gameOverPendingHidesPlayOn = false;
    bool m_hooked = false;
    qxzorb::QXDictionary* m_levelData = nullptr;
};
