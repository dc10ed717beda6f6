/*
 * Holds one mini-game's two multipliers, filled by build, and passes its best result straight
 * through to a score object owned elsewhere, so no copy of it is kept here.
 */
#include "code/pebblimoor/minigames/MiniGame.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"

using ConfigurationSection::kRequiredKey;

// The score must outlive the game, which keeps a bare pointer to it.
MiniGame::MiniGame(const std::string& id, KZS::ScoreInterface& highScore)
    : m_id(id), m_needMultiplier(0.0f), m_currencyMultiplier(0.0f), m_highScore(&highScore) {}

bool MiniGame::build(qxzorb::QXDictionary* gameDict) {
    // Stored first and joined last, so a failed first read does not keep the second key from being
    // read.
    bool ok = QXDictUtils::readFloatFromDictionary(gameDict, m_id, "NeedMultiplier", kRequiredKey,
                                                   m_needMultiplier);
    return QXDictUtils::readFloatFromDictionary(gameDict, m_id, "CurrencyMultiplier", kRequiredKey,
                                                m_currencyMultiplier) &&
           ok;
}

const std::string& MiniGame::getId() const { return m_id; }

float MiniGame::getNeedMultiplier() const { return m_needMultiplier; }

float MiniGame::getCurrencyMultiplier() const { return m_currencyMultiplier; }

int MiniGame::getHighScore() const { return m_highScore->getValue(); }

void MiniGame::setHighScore(int score) {
    if (score > m_highScore->getValue()) m_highScore->setValue(score);
}
