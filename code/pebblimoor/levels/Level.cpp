/*
 * Reads the settings of one level from its dictionary and answers questions about them, leaving
 * gift and reward details to two member objects. build works through all keys even after a failure
 * and closes with one summary alert, while the getters return what was stored. Calling init before
 * a rebuild restores the defaults, so that values from the earlier configuration do not linger.
 */
#include "code/pebblimoor/levels/Level.h"

#include "code/pebblimoor/AssertSource.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/level";
const int kDefaultLevelUpPoints = 100;
}  // namespace

Level::Level(int levelIndex)
    : m_levelIndex(levelIndex),
      m_levelUpPoints(kDefaultLevelUpPoints),
      m_visualState(0),
      m_characterSize(0.0f),
      m_giftSettings(levelIndex) {}

// m_levelIndex is left alone because it identifies the level and forms the name used in its
// alerts.
void Level::init() {
    m_levelUpPoints = kDefaultLevelUpPoints;
    m_ageString.clear();
    m_visualState = 0;
    m_characterSize = 0.0f;
    m_needsCapacities.clear();
    m_giftSettings.init();
    // The reset matters because build does not touch m_reward when the Reward key is absent; an
    // earlier reward would otherwise survive.
    m_reward = CurrencyCombo();
}

bool Level::build(qxzorb::QXDictionary* levelDict) {
    QX_ASSERT_IN(kAssertSource, levelDict);
    // This covers a null dictionary where the assertion does not stop the program, as the reads
    // below dereference it.
    if (!levelDict) return false;
    const std::string name = getName();
    bool ok = QXDictUtils::readIntFromDictionary(levelDict, name, "LevelUpPoints", false, m_levelUpPoints);
    // &= makes the call on its right whatever ok holds, whereas && would skip every key after the
    // first failure.
    ok &= QXDictUtils::readStringFromDictionary(levelDict, name, "AgeString", false, m_ageString);
    ok &= QXDictUtils::readIntFromDictionary(levelDict, name, "VisualState", false, m_visualState);
    ok &= QXDictUtils::readFloatFromDictionary(levelDict, name, "CharacterSize", true, m_characterSize);
    ok &= QXDictUtils::readStrToIntDictFromDictionary(levelDict, name, "NeedCapacities", false,
                                                      m_needsCapacities);
    ok &= buildGiftSettings(levelDict);
    ok &= buildReward(levelDict);
    if (!ok) alert("Error reading or missing keys for " + name + "\n");
    return ok;
}

bool Level::buildGiftSettings(qxzorb::QXDictionary* levelDict) {
    qxzorb::QXObject* settings = levelDict->objectForKey("GiftSettings");
    // Gift settings are mandatory. An absent key fails without a message of its own and is covered
    // by build's summary alert, while a value of the wrong type is also reported separately.
    if (!settings) return false;
    auto* settingsDict = dynamic_cast<qxzorb::QXDictionary*>(settings);
    if (!settingsDict) {
        alert("\"GiftSettings\" key for " + getName() + " is not a dictionary\n");
        return false;
    }
    return m_giftSettings.build(settingsDict);
}

bool Level::buildReward(qxzorb::QXDictionary* levelDict) {
    qxzorb::QXObject* reward = levelDict->objectForKey("Reward");
    // Unlike the gift settings, a reward is optional, so its absence counts as success and
    // m_reward stays as it was.
    if (!reward) return true;
    auto* rewardArray = dynamic_cast<qxzorb::QXArray*>(reward);
    if (!rewardArray) {
        alert("\"Reward\" key for " + getName() + " is not an array\n");
        return false;
    }
    return m_reward.build(rewardArray);
}

// Index 7 gives "Level7".
std::string Level::getName() const { return "Level" + std::to_string(m_levelIndex); }

void Level::alert(const std::string& text) const { KZS::qx_alert_user("Level Configuration Error", text); }

int Level::getLevelIndex() const { return m_levelIndex; }

int Level::getLevelUpPoints() const { return m_levelUpPoints; }

int Level::getVisualState() const { return m_visualState; }

std::string Level::getAgeString() const { return m_ageString; }

int Level::getNeedCapacity(const std::string& needId) const {
    auto itr = m_needsCapacities.find(needId);
    QX_ASSERT_IN(kAssertSource, itr != m_needsCapacities.end());
    // A need without a configured capacity answers 0 where the assertion does not stop the
    // program, so a caller that divides by the capacity has to allow for zero.
    return itr == m_needsCapacities.end() ? 0 : itr->second;
}

float Level::getCharacterSize() const { return m_characterSize; }

int Level::getGiftMinPrize() const { return m_giftSettings.getMinPrize(); }

int Level::getGiftMaxPrize() const { return m_giftSettings.getMaxPrize(); }

int Level::getGiftPeriod() const { return m_giftSettings.getPeriod(); }

int Level::getReward(const std::string& currency) const { return m_reward.getValueForType(currency); }
