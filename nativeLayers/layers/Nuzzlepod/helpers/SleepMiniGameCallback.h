#pragma once

#include <string>

#include "kzs/games/IExternalLayerCallback.h"

class GamesManager;

// The events of the sleep mini-game: each won level starts the next, a lost one ends it.
class SleepMiniGameCallback : public IExternalLayerCallback {
public:
    SleepMiniGameCallback(GamesManager* manager, std::string gameId);

    void notify(const Events& events, IExternalLayer* layer) override;
    void increaseScore(int level, const Event& event) override;

private:
    GamesManager* m_manager;
    std::string m_gameId;
};
