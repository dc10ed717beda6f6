#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

#include <string>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "nodes/KZSprite.h"

namespace {

// Rooms where the pet is being cared for, so no new spot appears.
bool spotsRest(const std::string& location) {
    return location == "bathroom" || location == "clinic" || location == "spa" || location == "petCare";
}

}  // namespace

KZSprite* NuzzlepodViewController::getInfluenceSprite(const std::string& influenceeId) {
    if (influenceeId.find("xp") != std::string::npos) return _xpInfluence;
    if (influenceeId.find("Coins") != std::string::npos) return _currencyInfluence;
    if (influenceeId.find("Gems") != std::string::npos) return _gemsInfluence;
    return nullptr;
}

// Influences applied

void NuzzlepodViewController::onApplyInfluence(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    applyInfluenceToView(payload->valueForKey("influenceeId"), payload->valueForKey("influenceValue"));
}

void NuzzlepodViewController::applyInfluenceToView(const std::string& influencee, const std::string& value) {
    if (influencee == "xp") return updateXP(false);
    if (influencee == "Coins" || influencee == "Gems") {
        postMissionUpdate("Currency", influencee, "Influence", value);
        return updateCurrency(influencee);
    }
    updateNeeds(true);
}

// Coins from scenery

void NuzzlepodViewController::onGenerateCoins(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    engine::Node* node = dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj"));
    if (!node) node = KZGlow::atollnode(data.dictionary->valueForKey("node"));
    generateCoinsForTouchedNode(node);
}

void NuzzlepodViewController::generateCoinsForTouchedNode(engine::Node* node) {
    if (!node || !isPlaygroundTutorialCompleted()) return;
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    if (!properties || !properties->hasProperty("coins")) return;
    m_coinSourceNode = node;
    m_model.generateCurrency("coinsGenerator", properties->getIntProperty("coins"), ConsumeMode(0), "Coins");
}

// Consumption

// The mission report follows the model's answer: a use that consumed nothing (an empty
// stock) advances no mission.
bool NuzzlepodViewController::consumeTool(const std::string& toolId, int times) {
    const int consumed = m_model.consumeTool(toolId, ConsumeMode(2), times);
    if (consumed != 0) {
        postMissionUpdate("Consume", toolId, m_model.getToolCategory(toolId), std::to_string(times));
    }
    return consumed != 0;
}

// Spots

void NuzzlepodViewController::activateSpotsPeriodic(float) { activateSpots(); }

void NuzzlepodViewController::activateSpots() {
    if (!spotsRest(getCurrentLocation())) m_model.activateSpots();
}

void NuzzlepodViewController::onActivateSpot(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    notifySpot(payload->valueForKey("spotId"));
}

void NuzzlepodViewController::notifySpot(const std::string& spotId) {
    notify("show" + spotId);
    notify("show" + spotId + std::to_string(m_model.getSpotLevel(spotId)));
}

void NuzzlepodViewController::onShowAllSpots(const KZS::NotificationData&) { m_model.reloadSpots(); }
