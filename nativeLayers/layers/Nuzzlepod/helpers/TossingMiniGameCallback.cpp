/*
 * Hands a tossing event's points to the games manager; atoi turns a value without leading digits
 * into 0.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/TossingMiniGameCallback.h"

#include <cstdlib>

#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"

TossingMiniGameCallback::TossingMiniGameCallback(GamesManager* manager)
    : MiniGameCallback(manager, "tossBallTarget") {}

void TossingMiniGameCallback::increaseScore(int, const Event& event) {
    manager()->increaseScore(std::atoi(event.second.c_str()));
}
