/*
 * Drives the sleep game through its manager: a success scores the current level and then creates
 * the next, while a fail removes the game node and announces the game's end. Events with other
 * names are ignored.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/SleepMiniGameCallback.h"

#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

SleepMiniGameCallback::SleepMiniGameCallback(GamesManager* manager, std::string gameId)
    : m_manager(manager), m_gameId(std::move(gameId)) {}

void SleepMiniGameCallback::notify(const Events& events, IExternalLayer*) {
    for (const Event& event : events) {
        if (event.first == "success") {
            increaseScore(m_manager->getLevel(), event);
            m_manager->createSleepMiniGame(nullptr, m_gameId, m_manager->getLevel() + 1);
        } else if (event.first == "fail") {
            m_manager->removeGameNode(GamesManager::kSleepGameEnd);
            HelperPosts::postWithId("sleepMiniGameOver");
        }
    }
}

// The score grows with the level: level 1 passes 10 to the manager, level 5 passes 14.
void SleepMiniGameCallback::increaseScore(int level, const Event&) { m_manager->increaseScore(level + 9); }
