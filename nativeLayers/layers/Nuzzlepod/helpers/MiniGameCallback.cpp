/*
 * Translates the events of a running mini-game into calls on the games manager and into
 * notifications. A batch that opens with "GameStart" is only announced; in other batches each
 * event is handled in turn, and a win raises the score, creates the next level and reports it.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/MiniGameCallback.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

// The manager is used right here to look up the scene, so it must not be null.
MiniGameCallback::MiniGameCallback(GamesManager* manager, std::string gameId)
    : m_manager(manager), m_gameId(std::move(gameId)) {
    initCharacter();
}

GameCharacterInterface* MiniGameCallback::initCharacter() {
    // A found model is kept; a failed lookup is tried again on the next call, such as after a win.
    if (m_model) return m_model;
    KZLayer* root = KZLayer::getRootView(m_manager->getMiniGameParent());
    auto* scene = dynamic_cast<NuzzlepodBaseViewController*>(root ? root->getViewController() : nullptr);
    if (scene) m_model = scene->getGameCharacter(true);
    return m_model;
}

void MiniGameCallback::notify(const Events& events, IExternalLayer*) {
    // Only the first event is checked, and a "GameStart" there ends the handling of the whole
    // batch.
    if (notifyGameStartIfNeeded(events)) return;
    for (const Event& event : events) {
        if (event.first == "success") {
            onLevelWon(event);
        } else if (event.first == "fail") {
            m_manager->onMiniGameOver(m_gameId, false);
        } else if (event.first == "failNoPlayon") {
            // Both kinds of failure end the game; the flag is true only for "failNoPlayon".
            m_manager->onMiniGameOver(m_gameId, true);
        }
    }
}

bool MiniGameCallback::notifyGameStartIfNeeded(const Events& events) {
    if (events.empty() || events.front().first != "GameStart") return false;
    HelperPosts::postWithId(gc::Notifications::MiniGameStart);
    return true;
}

void MiniGameCallback::onLevelWon(const Event& event) {
    // The score is raised for the level just won, before createMiniGame() is asked for the next
    // one. nextLevel is also taken beforehand, so the reports below do not depend on what that
    // call does to the manager's level.
    increaseScore(m_manager->getLevel(), event);
    const std::string nextLevel = std::to_string(m_manager->getLevel() + 1);
    m_manager->createMiniGame(nullptr, m_gameId, m_manager->getLevel() + 1);
    HelperPosts::post(gc::Notifications::MissionUpdate, {{"type", "Minigame"},
                                                         {"toolId", "Level"},
                                                         {"scene", "playground"},
                                                         {gc::NameParts::Category, m_gameId},
                                                         {"times", nextLevel}});
    GameCharacterInterface* model = initCharacter();
    // Without a model the event is still let through; only a model that says DeltaDNA is inactive
    // holds it back.
    HelperPosts::postComplex(!model || model->isDeltaDnaActive(), {{"eventName", "miniGameLevelUp"},
                                                                   {"isPaused", "false"},
                                                                   {"missionLevelReached", nextLevel},
                                                                   {"missionName", m_gameId}});
}

// The amount grows by one with each level: level 1 adds 10, level 5 adds 14.
void MiniGameCallback::increaseScore(int level, const Event&) { m_manager->increaseScore(level + 9); }
