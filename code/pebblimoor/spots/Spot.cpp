/*
 * Keeps a spot's level in a score owned elsewhere, so the object itself holds only configuration.
 * build must run before activation, since it sets the number of levels and the score's range from
 * it. activate changes the score and then posts a notification, while increaseLevel and
 * decreaseLevel change the score silently.
 */
#include "code/pebblimoor/spots/Spot.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "engine/base/Dictionary.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;

Spot::Spot(const std::string& id, KZS::ScoreInterface& levelScore, GameCharacterCallbacks& callbacks)
    : m_levelScore(levelScore), m_id(id), m_callbacks(callbacks) {}

void Spot::init() {
    m_sensitivity = 1;
    m_numberOfLevels = 1;
}

bool Spot::build(qxzorb::QXDictionary* spotDict) {
    bool built =
        QXDictUtils::readIntFromDictionary(spotDict, m_id, "NumberOfLevels", kOptionalKey, m_numberOfLevels);
    // Not short-circuited: this key is read even when the one before it failed.
    built &= QXDictUtils::readIntFromDictionary(spotDict, m_id, "Sensitivity", kOptionalKey, m_sensitivity);
    // Without a level to reach, a plain spot would report every activation as done and
    // never count as active, so the activation loop would not end.
    built &= m_numberOfLevels >= 1;
    if (!built) {
        KZS::qx_alert_user("Spot Configuration Error", "Error reading or missing keys for " + m_id + "\n");
        return false;
    }
    m_levelScore.setMaxValue(m_numberOfLevels);
    m_levelScore.setMinValue(0);
    return true;
}

// Jumps straight to the top: with 3 levels, a spot at 0 goes to 3, while one already at 1 is
// refused and nothing is posted. The score must change before notifyActivate, which reads the
// level back.
bool Spot::activate() {
    if (isActivated()) return false;
    m_levelScore.setValue(m_numberOfLevels);
    notifyActivate();
    return true;
}

void Spot::increaseLevel() { m_levelScore.increaseValue(1); }

void Spot::decreaseLevel() { m_levelScore.increaseValue(-1); }

int Spot::getLevel() const { return m_levelScore.getValue(); }

bool Spot::isActive() const { return getLevel() > 0; }

bool Spot::isActivated() const { return isActive(); }

int Spot::getActivationCount() const { return isActive() ? 1 : 0; }

const std::string& Spot::getId() const { return m_id; }

int Spot::getSensitivity() const { return m_sensitivity; }

int Spot::getNumberOfLevels() const { return m_numberOfLevels; }

void Spot::notifyActivate() const {
    engine::Dictionary* payload = engine::Dictionary::create();
    // The value comes first and the key second; the level travels as text.
    payload->setString(m_id, "spotId");
    payload->setString(std::to_string(getLevel()), "level");
    m_callbacks.postNotification(GlobalConstants::Notifications::ActivateSpot, payload);
}
