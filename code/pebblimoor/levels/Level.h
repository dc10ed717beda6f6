#pragma once

#include <map>
#include <string>

#include "code/pebblimoor/currencies/CurrencyCombo.h"
#include "code/pebblimoor/gifts/GiftSettings.h"

namespace qxzorb {
class QXDictionary;
}

// One level of the pet as its entry of "Levels" configures it: the experience to leave it,
// the pet's look and age, every need's capacity, the free gift and the level-up reward.
class Level {
public:
    explicit Level(int levelIndex);
    virtual ~Level() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* levelDict);
    virtual int getLevelIndex() const;
    virtual int getLevelUpPoints() const;
    virtual int getVisualState() const;
    virtual std::string getAgeString() const;
    // The level must configure the need.
    virtual int getNeedCapacity(const std::string& needId) const;

    float getCharacterSize() const;
    int getGiftMinPrize() const;
    int getGiftMaxPrize() const;
    int getGiftPeriod() const;
    // 0 for a currency the reward does not name.
    int getReward(const std::string& currency) const;

private:
    std::string getName() const;
    void alert(const std::string& text) const;
    bool buildGiftSettings(qxzorb::QXDictionary* levelDict);
    bool buildReward(qxzorb::QXDictionary* levelDict);

    int m_levelIndex;
    int m_levelUpPoints;
    std::string m_ageString;
    int m_visualState;
    float m_characterSize;
    std::map<std::string, int> m_needsCapacities;
    GiftSettings m_giftSettings;
    CurrencyCombo m_reward;
};
