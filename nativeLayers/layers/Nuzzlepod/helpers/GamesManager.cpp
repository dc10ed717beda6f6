/*
 * Starts mini-games inside a parent node and carries them from level to level. A create call only
 * records the parent, id and level; a short timer then removes the old node, finds the game's row
 * in a table, builds its configuration and layer, and adds the new node to the parent. The sleep
 * game takes a parallel path with its own node, callback and no start notice. While a regular
 * game's parent is set, a per-frame hook on that parent keeps the SDK's object pool popped in step
 * with the engine's.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"

#include <cstring>

#include "app/GlobalConstants.h"
#include "app/bridges/GameLevelData.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/MiniGameCallback.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/SleepMiniGameCallback.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/TossingMiniGameCallback.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

namespace gc = GlobalConstants;

const char* const GamesManager::kEatingContestMusic = "miniGames/eating/sounds/eating_contest_music.mp3";
const char* const GamesManager::kFactoryMusic = "miniGames/factoryGame/sound/factory_music.mp3";

namespace {

enum class CallbackKind { Normal, Tossing };

// One playable game: the id callers use, the name of its level data, the factory's layer name, the
// music for level 1 and the callback type. The id and the layer name may differ, as with
// "eatingContest" and "eatingGame"; empty music starts no track.
struct GameRow {
    const char* id;
    const char* configuration;
    const char* layer;
    const char* music;
    CallbackKind callback;
};

const GameRow kGames[] = {
    {"balloons", "balloonsConfiguration", "Balloons", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"matchtapGame", "matchTapConfiguration", "matchtapGame", GamesManager::kFactoryMusic,
     CallbackKind::Normal},
    {"eatingContest", "eatingContestConfiguration", "eatingGame", "", CallbackKind::Normal},
    {"tossBallTarget", "tossingConfiguration", "tossingGame", GamesManager::kFactoryMusic,
     CallbackKind::Tossing},
    {"servingGame", "servingConfiguration", "servingGame", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"catchingGame", "presentCatchingGameConfiguration", "catchingGameV4", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"slicingGame", "slicingConfiguration", "slicingGame", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"slicing2Game", "slicing2Configuration", "slicing2Game", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"bubblesGame", "bubblesConfiguration", "bubblesGame", GamesManager::kFactoryMusic, CallbackKind::Normal},
    {"match3Game", "match3Configuration", "match3Game", GamesManager::kFactoryMusic, CallbackKind::Normal},
    {"whackAMole", "whackingConfiguration", "whackingGame", GamesManager::kEatingContestMusic,
     CallbackKind::Normal},
    {"brickbreakerGame", "brickBreakerConfiguration", "brickbreakerGame", GamesManager::kFactoryMusic,
     CallbackKind::Normal},
};

const char* const kSleepGameId = "sleepMiniGame";
const char* const kHookKey = "hookForPoolManager";

// A function-local static is built on first use, so the default loader is ready however early a
// caller asks for it.
GamesManager::LevelDataSource& levelDataSource() {
    static GamesManager::LevelDataSource source = [](const std::string& name) {
        return GameLevelData::getData(name.c_str());
    };
    return source;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void playEffect(const char* file) {
    const std::string path = KZS::CMService::lookForFile(file);
    qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(path, 1, 1.0f, "-1");
}

// Handed to the engine's autorelease pool once a frame: its end pops the SDK's object pool.
class AutoReleaseHook : public engine::Ref {
public:
    ~AutoReleaseHook() override { qxzorb::QXPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

// An empty function restores the default loader, so the stored source can be called without a
// check.
void GamesManager::setLevelDataSource(LevelDataSource source) {
    levelDataSource() = source ? std::move(source)
                               : [](const std::string& name) { return GameLevelData::getData(name.c_str()); };
}

GamesManager::GamesManager() {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "backFromMiniGame.pressed", this,
        [this](const std::string&, const KZS::NotificationData&) { pauseMiniGamePressed(); });
}

GamesManager::~GamesManager() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    // Cancels a creation still waiting on its timer. The pool hook is scheduled with the parent as
    // target, so this call misses it and unhookPoolManager has to remove it separately.
    scheduler()->unscheduleAllForTarget(this);
    unhookPoolManager();
    if (m_levelData) m_levelData->release();
    setGameSnapshot(nullptr);
}

void GamesManager::createMiniGame(engine::Node* parent, const std::string& gameId, int level) {
    // Level 1 is a fresh start and lifts a block left by an earlier run; later levels respect it.
    if (level == 1) m_levelUpBlocked = false;
    m_pauseBlocked = true;
    setParent(parent);
    m_level = level;
    m_miniGameId = gameId;
    qxLog(kLogTrace, "QX", "%s %s %d", "createMiniGame", gameId.c_str(), level);
    // A blocked level awaits no start: a start awaited for good would hold back every level-up.
    if (m_levelUpBlocked) return;
    m_willStart = true;
    scheduleOnce(&GamesManager::deferredCreateMiniGame, 0.01f);
}

void GamesManager::createSleepMiniGame(engine::Node* parent, const std::string& gameId, int level) {
    setParent(parent);
    m_level = level;
    m_miniGameId = gameId;
    scheduleOnce(&GamesManager::deferredCreateSleepMiniGame, 0.01f);
}

// A null or unchanged parent keeps the current one. The hook comes off before the pointer changes,
// because unscheduling needs the old parent as its target.
void GamesManager::setParent(engine::Node* parent) {
    if (!parent || parent == m_miniGameParent) return;
    unhookPoolManager();
    m_miniGameParent = parent;
}

// An interval and repeat count of 0 make the selector run a single time, after the delay.
void GamesManager::scheduleOnce(void (GamesManager::*selector)(float), float delay) {
    scheduler()->schedule(selector, this, 0, 0, delay, false);
}

void GamesManager::deferredCreateMiniGame(float) {
    // Read before the old node is removed, so that a pause in force during the level change can be
    // applied again to the new game below.
    const bool wasPaused = m_paused;
    // Level 1 ends whatever ran before with kGameEnd and no sound; level 3, say, removes level 2
    // with kNextLevel and plays the level-change effect.
    removeGameNode(m_level < 2 ? kGameEnd : kNextLevel);
    if (m_level >= 2) playEffect("miniGames/level_change.mp3");
    // The hook is added once per parent and then outlives level changes; a second one would pop
    // the SDK's pool twice a frame.
    if (m_miniGameParent && !m_hooked) {
        m_hooked = true;
        scheduler()->schedule([this](float dt) { hookForPoolManager(dt); }, m_miniGameParent, 0, false,
                              kHookKey);
    }
    m_runningGame = createGame(m_miniGameId, m_level);
    if (m_runningGame && m_miniGameParent) m_miniGameParent->addChild(m_runningGame);
    if (wasPaused) pauseMiniGame();
    m_pauseBlocked = false;
    // The game is up (or never will be): the wait for its start is over.
    m_willStart = false;
    HelperPosts::post(
        gc::Notifications::LogAnalyticsEvent,
        {{"eventName", "Start_Mini_Game_Level_" + m_miniGameId}, {"Level_Number", std::to_string(m_level)}});
    announce(gc::Notifications::MiniGameCreated);
}

void GamesManager::deferredCreateSleepMiniGame(float) {
    removeGameNode(m_level < 2 ? kSleepGameEnd : kNextLevel);
    if (m_level >= 2) playEffect("miniGames/level_changeEmpty.mp3");
    // Any other id builds nothing here, though the previous node has already been removed by then.
    if (m_miniGameId != kSleepGameId) return;
    m_sleepGame = initInlineMiniGame("sleepMiniGameConfiguration", "Balloons", m_level,
                                     std::make_unique<SleepMiniGameCallback>(this, m_miniGameId));
    if (m_sleepGame && m_miniGameParent) m_miniGameParent->addChild(m_sleepGame);
}

// Looks the id up in the table and picks the callback type from the row. An unknown id gives
// nullptr; the caller then adds no child but still ends the wait and announces the creation.
engine::Node* GamesManager::createGame(const std::string& gameId, int level) {
    for (const GameRow& row : kGames) {
        if (gameId != row.id) continue;
        std::unique_ptr<IExternalLayerCallback> callback;
        if (row.callback == CallbackKind::Tossing) {
            callback = std::make_unique<TossingMiniGameCallback>(this);
        } else {
            callback = std::make_unique<MiniGameCallback>(this, gameId);
        }
        return initMiniGame(gameId, row.configuration, row.layer, level, row.music, std::move(callback));
    }
    return nullptr;
}

engine::Node* GamesManager::initMiniGame(const std::string& gameId, const std::string& configuration,
                                         const std::string& layerName, int level, const std::string& music,
                                         std::unique_ptr<IExternalLayerCallback> callback) {
    // Music starts only with level 1, so the track is not restarted at each level-up.
    if (level == 1 && !music.empty()) playBackgroundMusic(music);
    ExternalLayerConfig config = levelConfig(configuration, level);
    // Per-game exceptions, applied after levelConfig so that they win: servingGame shows its
    // tutorial at level 2 whatever shouldPlayTutorial answered.
    if (gameId == "matchtapGame" && level == 3) {
        config.parameters["powerUpTutorial"] = "hammer";
    } else if (gameId == "servingGame" && level == 2) {
        config.parameters["showTutorial"] = "1";
    }
    return buildLayer(layerName, config, std::move(callback), true);
}

engine::Node* GamesManager::initInlineMiniGame(const std::string& configuration, const std::string& layerName,
                                               int level, std::unique_ptr<IExternalLayerCallback> callback) {
    return buildLayer(layerName, levelConfig(configuration, level), std::move(callback), false);
}

// Parameters are passed as strings, with "1" and "0" for flags. Lives are reset at level 1 and
// carried over from level 2 on.
ExternalLayerConfig GamesManager::levelConfig(const std::string& configuration, int level) {
    ExternalLayerConfig config;
    config.configuration = getGameLevelData(configuration);
    config.parameters = {{"level", std::to_string(level)},
                         {"showTutorial", shouldPlayTutorial(level) ? "1" : "0"},
                         {"showWelcome", "0"},
                         {"startPaused", "0"},
                         {"resetLives", level <= 1 ? "1" : "0"}};
    return config;
}

engine::Node* GamesManager::buildLayer(const std::string& layerName, const ExternalLayerConfig& config,
                                       std::unique_ptr<IExternalLayerCallback> callback, bool announceStart) {
    m_externalLayer = CExternalGameLayerFactory::instance()->get(layerName, config);
    // The layer receives its callback as a raw pointer, so the manager must own it. The outgoing
    // callback is kept for one more build, since the layer it served may still refer to it; the
    // one before that is destroyed here.
    m_previousCallback = std::move(m_callback);
    m_callback = std::move(callback);
    // The callback hears of the start before the layer is given it, so "GameStart" precedes
    // anything the layer reports itself. The sleep game passes false and skips this.
    if (announceStart) m_callback->notify({{"GameStart", ""}}, m_externalLayer);
    m_externalLayer->setCallback(m_callback.get());
    m_externalLayer->setParameters(config.parameters);
    return m_externalLayer->getNode();
}

// The dictionary is retained while m_levelData holds it, and the destructor gives that reference
// back. A null result is not kept, so the next call asks the source again.
qxzorb::QXDictionary* GamesManager::getGameLevelData(const std::string& configuration) {
    if (!m_levelData) {
        m_levelData = levelDataSource()(configuration);
        if (m_levelData) m_levelData->retain();
    }
    return m_levelData;
}

// Runs every frame. The object has no other owner, so it dies when the engine drains its
// autorelease pool, and its destructor does the work.
void GamesManager::hookForPoolManager(float) { engine::createAutoreleased<AutoReleaseHook>(); }

// Clearing the flag lets the next deferredCreateMiniGame hook onto whichever parent is then set.
// Calling this with no hook in place does nothing.
void GamesManager::unhookPoolManager() {
    if (m_hooked && m_miniGameParent) scheduler()->unschedule(kHookKey, m_miniGameParent);
    m_hooked = false;
}

void GamesManager::announce(const std::string& name) { KZLayer::notify(name, nullptr); }
