#pragma once

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// When the scene points a hand at what to do next while the player is idle: delays in
// seconds, given until the pet reaches the expiry level.
class AutoHelp {
public:
    explicit AutoHelp(GameCharacterCallbacks& callbacks);

    void init();
    bool build(qxzorb::QXDictionary* autoHelp);

    // The delay while the pet's level is below the expiry level, else -1.
    int getInitialDelay() const;
    int getPeriodicDelay() const;
    bool isAutoMapOnLevelUp() const;

private:
    int delayBeforeExpiry(int delay) const;

    int m_initialDelay;
    int m_periodicDelay;
    int m_expiryLevel;
    bool m_autoMapOnLevelUp;
    GameCharacterCallbacks& m_callbacks;
};
