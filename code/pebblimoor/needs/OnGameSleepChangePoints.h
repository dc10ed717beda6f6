#pragma once

namespace qxzorb {
class QXDictionary;
}

// How fast a need changes while the pet sleeps, from a level on (points per second).
class OnGameSleepChangePoints {
public:
    OnGameSleepChangePoints();

    bool build(qxzorb::QXDictionary* entry);
    int getMinLevel() const;
    float getChangePoints() const;

private:
    int m_minLevel;
    float m_changePoints;
};
