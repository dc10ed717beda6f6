#pragma once

#include <string>

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// When the rate-the-game prompt may show (a level gate and play time since it last
// showed, kept in user data as "rateUsLastTimeSeen"), and the feedback mail's subject and
// recipient.
class RateUsManager {
public:
    explicit RateUsManager(GameCharacterCallbacks& callbacks);
    virtual ~RateUsManager() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* rateUs);

    bool gotRequiredLevel(int level) const;
    // True when the prompt never showed, or more than the delay of play passed since.
    bool playTimeDelayExpired(int playTime) const;
    void onShow(int playTime);
    std::string getEmailSubject() const;
    std::string getEmailRecipient() const;

private:
    int m_requiredLevel;
    int m_playTimeDelay;
    std::string m_emailSubject;
    std::string m_emailRecipient;
    GameCharacterCallbacks& m_callbacks;
};
