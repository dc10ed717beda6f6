#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/view/KZProgressBar.h"

namespace {

const float kWantsOnNeedFullDelay = 2.0f;

}  // namespace

void NuzzlepodViewController::launchBabyWantsOnNeedFull(const KZS::NotificationData&) {
    scheduleOnce(&NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed, kWantsOnNeedFullDelay);
}

// A need of this room filled beyond its want's limit brings a want at once and counts for
// the missions.
void NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed(float) {
    const std::string location = getCurrentLocation();
    const std::vector<KZProgressBar*> bars = m_needBars;
    for (KZProgressBar* bar : bars) {
        const std::string need = bar->getStringProperty("needId");
        if (getLocationFromNeed(need) != location) continue;
        if (m_model.getNeedValueInPercents(need) <= m_model.getBabyWantsUpperNeedLimit(need)) continue;
        m_babyWantsHelper.launchBabyWants(true, true, std::string());
        postMissionUpdate("Need", need, need, "1");
    }
}

void NuzzlepodViewController::disableBabyWants() { m_babyWantsAnimationDisabled = true; }
void NuzzlepodViewController::enableBabyWants() { m_babyWantsAnimationDisabled = false; }
bool NuzzlepodViewController::getBabyWantsAnimationDisabled() const { return m_babyWantsAnimationDisabled; }
