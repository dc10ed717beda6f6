/*
 * Raises the level score by one per activation, until the level equals the number of levels read
 * by Spot::build.
 */
#include "code/pebblimoor/spots/GradualSpot.h"

#include "kzs/ScoreInterface.h"

bool GradualSpot::activate() {
    if (isActivated()) return false;
    m_levelScore.increaseValue(1);
    notifyActivate();
    return true;
}

bool GradualSpot::isActivated() const { return getLevel() == getNumberOfLevels(); }

int GradualSpot::getActivationCount() const { return getLevel(); }
