/*
 * Turns the model's influences into collectible sprites and refreshes the displays once they are
 * applied; it also handles coins from scenery, tool use, spots and a tooltip for new players. A
 * creation notification goes through createInfluenceSprite, which adds a sprite to _header or, if
 * it can't, applies the influence at once. onApplyInfluence then updates XP, currency or needs.
 * m_coinSourceNode carries a touched scenery node over to the next influence, and
 * m_influenceTooltipDismissed stops the tooltip.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/ConsumableSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

// Rooms where the pet is being cared for, so no new spot appears.
bool spotsRest(const std::string& location) {
    return location == "bathroom" || location == "clinic" || location == "spa" || location == "petCare";
}

const int kCollectibleZOrder = 3000;
const float kCoinSourceDelay = 0.5f;
const float kDefaultDelay = 1.0f;
const float kCelebrateDelay = 0.25f;
const int kConsumableSize = 3;
// Keep this above kTooltipShown. The influences share one tooltip node, so a longer showing would
// let the hide meant for one influence remove the tooltip already placed over the next.
const float kTooltipStagger = 4.0f;
const float kTooltipShown = 3.0f;

int intOf(engine::Dictionary* payload, const std::string& key) {
    // Text that does not begin with a number gives 0 rather than an error.
    return std::atoi(payload->valueForKey(key).c_str());
}

}  // namespace

KZSprite* NuzzlepodViewController::getInfluenceSprite(const std::string& influenceeId) {
    // Matches part of the id, in this order, so an id holding both "xp" and "Coins" gets the XP
    // sprite. Ids that match nothing give null, which makes createInfluenceSprite apply the
    // influence without a sprite.
    if (influenceeId.find("xp") != std::string::npos) return _xpInfluence;
    if (influenceeId.find("Coins") != std::string::npos) return _currencyInfluence;
    if (influenceeId.find("Gems") != std::string::npos) return _gemsInfluence;
    return nullptr;
}

// New influences

void NuzzlepodViewController::onCreateInfluence(const KZS::NotificationData& data) {
    createInfluenceSprite(data, false);
}
void NuzzlepodViewController::onAutoInfluence(const KZS::NotificationData& data) {
    createInfluenceSprite(data, true);
}

void NuzzlepodViewController::createInfluenceSprite(const KZS::NotificationData& data, bool autoCollect) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    const std::string influencee = payload->valueForKey("influenceeId");
    KZSprite* look = getInfluenceSprite(influencee);
    engine::Node* departure = _influenceDepartureNode;
    float delay = kDefaultDelay;
    // A coin source serves one influence. It is cleared here so that the next one departs from
    // _influenceDepartureNode again.
    if (m_coinSourceNode) {
        departure = m_coinSourceNode;
        delay = kCoinSourceDelay;
        m_coinSourceNode = nullptr;
    }
    const bool celebrate = getCurrentLocation() == "celebrate";
    // Comes after the coin source check on purpose: in "celebrate" the delay is 0.25 seconds even
    // when the coins come from a touched node, which would otherwise give 0.5.
    if (celebrate) delay = kCelebrateDelay;
    // An influence no sprite carries (a need's, or one without its nodes) is applied at
    // once: the model holds it pending until it is applied.
    const int influenceId = intOf(payload, "influenceId");
    InfluenceSprite* sprite =
        look && _influenceLendingNode && departure && _header
            ? InfluenceSprite::create(autoCollect, look, departure, _influenceLendingNode, influenceId,
                                      influencee, intOf(payload, "influenceValue"),
                                      intOf(payload, "influenceSize"), _header, delay, celebrate)
            : nullptr;
    if (!sprite) {
        m_model.applyInfluence(influenceId);
        return;
    }
    // updateInfuenceTutorial finds waiting influences by going through _header's children, so the
    // sprite has to be added there and not to another node.
    _header->addChild(sprite, kCollectibleZOrder);
    if (!celebrate)
        registerNodeTouchObserver(sprite);
    else if (!autoCollect)
        sprite->unregisterTouchableNode();
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Influence_Created"},
               {"Influencee_ID", influencee},
               {"Influence_Value", std::to_string(intOf(payload, "influenceValue"))}});
}

void NuzzlepodViewController::createConsumableSprite(KZSprite* look, engine::Node* homeNode,
                                                     engine::Node* propertyNode,
                                                     const std::string& consumableId, int quantity) {
    addConsumableSprite(look, homeNode, propertyNode, consumableId, quantity, false);
}

void NuzzlepodViewController::createAutoConsumableSprite(KZSprite* look, engine::Node* homeNode,
                                                         engine::Node* propertyNode,
                                                         const std::string& consumableId, int quantity) {
    addConsumableSprite(look, homeNode, propertyNode, consumableId, quantity, true);
}

// Shared by the manual and automatic variants, which differ only in autoCollect. Size and delay
// are fixed here, unlike those of influences, which vary with the payload and the room.
void NuzzlepodViewController::addConsumableSprite(KZSprite* look, engine::Node* homeNode,
                                                  engine::Node* propertyNode, const std::string& consumableId,
                                                  int quantity, bool autoCollect) {
    ConsumableSprite* sprite = ConsumableSprite::create(
        look, _influenceDepartureNode, _influenceLendingNode, homeNode, propertyNode, 0, consumableId,
        quantity, kConsumableSize, _header, kCelebrateDelay, autoCollect);
    if (!sprite || !_header) return;
    sprite->setFlippedY(true);
    _header->addChild(sprite, kCollectibleZOrder);
    if (getCurrentLocation() == "celebrate")
        sprite->unregisterTouchableNode();
    else
        registerNodeTouchObserver(sprite);
}

// Influences applied

void NuzzlepodViewController::onApplyInfluence(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    applyInfluenceToView(payload->valueForKey("influenceeId"), payload->valueForKey("influenceValue"));
}

void NuzzlepodViewController::applyInfluenceToView(const std::string& influencee, const std::string& value) {
    // Ids are compared whole here, while getInfluenceSprite looks for a part. An id such as
    // "bonusCoins" would thus get the coin sprite but be handled as a need when applied.
    if (influencee == "xp") return updateXP(false);
    if (influencee == "Coins" || influencee == "Gems") {
        // Only the currencies report mission progress from here; XP has returned already, and all
        // other ids go on to the needs refresh.
        postMissionUpdate(gc::ConfigKeys::Currency, influencee, "Influence", value);
        return updateCurrency(influencee);
    }
    updateNeeds(true);
}

// Coins from scenery

void NuzzlepodViewController::onGenerateCoins(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    // The object under "toolObj" comes first. If it is absent or is not a node, the cast gives
    // null and the node is looked up by the name under "node".
    engine::Node* node = dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj"));
    if (!node) node = KZGlow::atollnode(data.dictionary->valueForKey("node"));
    generateCoinsForTouchedNode(node);
}

void NuzzlepodViewController::generateCoinsForTouchedNode(engine::Node* node) {
    if (!node || !isPlaygroundTutorialCompleted()) return;
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // Scenery gives coins only if its layout node carries a "coins" property, which also sets the
    // amount.
    if (!properties || !properties->hasProperty("coins")) return;
    // Must be set before the model is asked for the currency, because an influence created during
    // that call takes its departure point and its shorter delay from this node.
    m_coinSourceNode = node;
    m_model.generateCurrency("coinsGenerator", properties->getIntProperty("coins"), ConsumeDeferred, "Coins");
}

// Consumption

// The mission report follows the model's answer: a use that consumed nothing (an empty
// stock) advances no mission.
bool NuzzlepodViewController::consumeTool(const std::string& toolId, int times) {
    // Any answer other than 0 counts as a use, both for the mission report and for the result
    // returned to the caller.
    const int consumed = m_model.consumeTool(toolId, ConsumeNeedImmediateXpDeferred, times);
    if (consumed != 0) {
        postMissionUpdate(gc::Notifications::Consume, toolId, m_model.getToolCategory(toolId),
                          std::to_string(times));
    }
    return consumed != 0;
}

// Spots

void NuzzlepodViewController::activateSpotsPeriodic(float) { activateSpots(); }

void NuzzlepodViewController::activateSpots() {
    // The periodic tick and the return to the foreground both pass through here, so the rooms
    // where spots rest are excluded for both.
    if (!spotsRest(getCurrentLocation())) m_model.activateSpots();
}

void NuzzlepodViewController::onActivateSpot(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    notifySpot(payload->valueForKey("spotId"));
}

void NuzzlepodViewController::notifySpot(const std::string& spotId) {
    // Two notifications go out, a general one and one for the level. A spot "mud" at level 2 sends
    // the Show prefix followed by "mud", then the same prefix followed by "mud2".
    notify(gc::Notifications::Show + spotId);
    notify(gc::Notifications::Show + spotId + std::to_string(m_model.getSpotLevel(spotId)));
}

void NuzzlepodViewController::onShowAllSpots(const KZS::NotificationData&) { m_model.reloadSpots(); }

// The tooltip over waiting influences, for new players: shown over each in turn until
// one of them is touched.

void NuzzlepodViewController::updateInfuenceTutorial(float) {
    if (!_header || !_helpInfluence || m_influenceTooltipDismissed) return;
    // The delayed callbacks below hold a plain this pointer. They test this handle first, so that
    // they do nothing once the controller is gone.
    const std::weak_ptr<KZViewController* const> scene = getHandle();
    int turn = 0;
    for (engine::Node* child : _header->getChildren()) {
        if (!dynamic_cast<InfluenceSprite*>(child)) continue;
        // Only influence sprites use up a turn, so other children of the header leave no gaps. The
        // first influence has the tooltip from 0 to 3 seconds, the second from 4 to 7, the third
        // from 8 to 11.
        const float start = kTooltipStagger * static_cast<float>(turn++);
        // The position is taken now, not when the turn comes, so the tooltip appears where the
        // sprite stood when the round was scheduled.
        const engine::Vec2 position = child->getPosition();
        child->runAction(engine::Sequence::create(engine::DelayTime::create(start),
                                                  engine::CallFunc::create([this, scene, child, position] {
                                                      if (!scene.expired())
                                                          showInfluenceTooltip(child, position);
                                                  })));
        child->runAction(engine::Sequence::create(engine::DelayTime::create(start + kTooltipShown),
                                                  engine::CallFunc::create([this, scene, child] {
                                                      if (!scene.expired()) hideInfluenceTooltip(child);
                                                  })));
    }
}

void NuzzlepodViewController::showInfluenceTooltip(engine::Ref*, const engine::Vec2& position) {
    // Tested again because the player may have dismissed the tooltip after this turn was
    // scheduled.
    if (m_influenceTooltipDismissed || !_helpInfluence) return;
    _helpInfluence->setVisible(true);
    _helpInfluence->setPosition(position);
    runAnimation("animateInfluenceTutorial", nullptr, false);
}

void NuzzlepodViewController::hideInfluenceTooltip(engine::Ref*) {
    if (!m_influenceTooltipDismissed && _helpInfluence) _helpInfluence->setVisible(false);
}

void NuzzlepodViewController::onHideInfluenceTooltip(const KZS::NotificationData&) {
    // Set even if the layout has no tooltip node. Turns already scheduled still fire, but they
    // find the flag and change nothing.
    m_influenceTooltipDismissed = true;
    if (_helpInfluence) _helpInfluence->setVisible(false);
}

bool NuzzlepodViewController::isInfluenceTooltipDismissed() const { return m_influenceTooltipDismissed; }
