/*
 * Gates a prompt by level and by play time since its last showing, and supplies the subject and
 * recipient of a mail. build() reads the settings into the members, which start with the
 * constructor's values. The two gates are separate tests, and neither calls the other. onShow()
 * stores the play time that playTimeDelayExpired() reads back under the same key, so the delay
 * starts again only when onShow() is called.
 */
#include "code/pebblimoor/prompts/RateUsManager.h"

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;

namespace {
const char* const kLastTimeSeenKey = "rateUsLastTimeSeen";
const char* const kReaderSection = "RateUs";
// The operator's support address; a configuration can name another.
const char* const kDefaultEmailRecipient = "support@ondi.example";
}  // namespace

RateUsManager::RateUsManager(GameCharacterCallbacks& callbacks)
    : m_requiredLevel(6),
      m_playTimeDelay(600),
      m_emailSubject("Help Us!"),
      m_emailRecipient(kDefaultEmailRecipient),
      m_callbacks(callbacks) {}

void RateUsManager::init() {}

bool RateUsManager::build(qxzorb::QXDictionary* rateUs) {
    bool ok = QXDictUtils::readIntFromDictionary(rateUs, kReaderSection, "RequiredLevel", kOptionalKey,
                                                 m_requiredLevel);
    // The read stands left of && so that it runs even after an earlier one failed; the other way
    // round, one bad attribute would leave the later ones unread.
    ok = QXDictUtils::readIntFromDictionary(rateUs, kReaderSection, "PlayTimeDelay", kOptionalKey,
                                            m_playTimeDelay) &&
         ok;
    ok = QXDictUtils::readStringFromDictionary(rateUs, kReaderSection, "EmailSubject", kOptionalKey,
                                               m_emailSubject) &&
         ok;
    ok = QXDictUtils::readStringFromDictionary(rateUs, kReaderSection, "EmailRecipient", kOptionalKey,
                                               m_emailRecipient) &&
         ok;
    if (!ok) KZS::qx_alert_user("RateUs Configuration Error", "Missing attributes for\n");
    return ok;
}

bool RateUsManager::gotRequiredLevel(int level) const { return level >= m_requiredLevel; }

bool RateUsManager::playTimeDelayExpired(int playTime) const {
    const std::string lastTimeSeen = m_callbacks.getData(kLastTimeSeenKey);
    // The empty test comes first, so stoi gets no empty string. The comparison is strict: with a
    // delay of 600 and a last showing at 1000, play time 1600 is too early and 1601 passes.
    return lastTimeSeen.empty() || m_playTimeDelay < playTime - qxUtils::stoi(lastTimeSeen);
}

void RateUsManager::onShow(int playTime) {
    m_callbacks.saveData(kLastTimeSeenKey, std::to_string(playTime), true);
}

std::string RateUsManager::getEmailSubject() const { return m_emailSubject; }

std::string RateUsManager::getEmailRecipient() const { return m_emailRecipient; }
