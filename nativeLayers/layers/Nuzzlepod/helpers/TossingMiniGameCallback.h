#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/MiniGameCallback.h"

// The tossing game reports its own points with each won level.
class TossingMiniGameCallback : public MiniGameCallback {
public:
    explicit TossingMiniGameCallback(GamesManager* manager);

    // The points are the event's value in decimal.
    void increaseScore(int level, const Event& event) override;
};
