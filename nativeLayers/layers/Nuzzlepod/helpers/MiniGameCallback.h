#pragma once

#include <string>

#include "kzs/games/IExternalLayerCallback.h"

class GameCharacterInterface;
class GamesManager;

// The events of a normal mini-game: its start, a won level (the score, the next level, a
// mission update and analytics), a lost one with or without the offer to play on.
class MiniGameCallback : public IExternalLayerCallback {
public:
    MiniGameCallback(GamesManager* manager, std::string gameId);

    void notify(const Events& events, IExternalLayer* layer) override;
    // A won level is worth the level plus nine points.
    void increaseScore(int level, const Event& event) override;
    // The model of the scene the game runs in, looked up once it is there; may be null.
    virtual GameCharacterInterface* initCharacter();

protected:
    GamesManager* manager() const { return m_manager; }

private:
    bool notifyGameStartIfNeeded(const Events& events);
    void onLevelWon(const Event& event);

    GamesManager* m_manager;
    GameCharacterInterface* m_model = nullptr;
    std::string m_gameId;
};
