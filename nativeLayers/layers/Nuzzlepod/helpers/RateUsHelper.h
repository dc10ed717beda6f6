#pragma once

class GameCharacterInterface;

// When the scene may ask the player to rate the game, remembered per app version once the
// player declined or rated; opens the store page or a support mail and reports the
// rate-us analytics.
class RateUsHelper {
public:
    static const char* const kDontShow;

    explicit RateUsHelper(GameCharacterInterface& model);

    bool shouldArmRateUs() const;
    void arm();
    void setArmed(bool armed) { m_armed = armed; }
    bool isArmed() const { return m_armed; }
    bool shouldShowRateUs() const;
    bool showRateUs();
    void markDontShowRateUs() const;
    bool dontShowRateUsMarked() const;
    const char* toStringDontShowRateUsValue() const;
    void resetDontShowRateUs() const;
    void openStoreApp() const;
    void sendMail() const;
    void rateUsRated() const;
    void rateUsClose() const;
    void rateUsLater() const;
    void logShowRateUsAnalytics() const;
    void logRateUsClickedAnalytics() const;

private:
    void logResult(const char* result) const;

    bool m_armed = false;
    GameCharacterInterface& m_model;
};
