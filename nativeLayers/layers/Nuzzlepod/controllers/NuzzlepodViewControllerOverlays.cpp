/*
 * Tracks the buttons and need bars on stage and decides which overlays a button shows. Nodes are
 * registered when their enter transition has finished and removed when they exit; m_buttons maps a
 * key to its node, and m_needBars feeds the need updates. A refresh translates the button's id
 * into a key and type, builds a bit mask from the overlays present and the model's state, then
 * sets visibility and labels from that mask. Some requests, such as those for locations, go
 * directly to m_toolOverlayHelper instead.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

using Helper = NuzzlepodToolOverlayHelper;

// Bits of the scene's own masks beyond the helper's: the temporary lock.
const unsigned int kMaskTempLock = 0x100;
const int kLabelTag = Helper::OVERLAY_LABEL_TAG;

bool has(engine::Node* node, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

std::string text(engine::Node* node, const std::string& name) {
    // A missing property reads as an empty string, so callers can compare the result without
    // checking first.
    return has(node, name) ? propertiesOf(node)->getStringProperty(name) : std::string();
}

// Looks at direct children only, whereas labelUnder searches the whole subtree. Which one is used
// decides whether a nested label is found.
engine::Label* labelChild(engine::Node* overlay) {
    return overlay ? dynamic_cast<engine::Label*>(overlay->getChildByTag(kLabelTag)) : nullptr;
}

engine::Label* labelUnder(engine::Node* overlay) {
    return overlay ? dynamic_cast<engine::Label*>(KZLayer::getChildByTagRecursive(overlay, kLabelTag))
                   : nullptr;
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

bool isNeedBar(engine::Node* node) { return dynamic_cast<KZProgressBar*>(node) && has(node, "needId"); }

}  // namespace

// Node hooks

void NuzzlepodViewController::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    if (!node) return;
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    if (!tool) {
        // A progress bar without a "needId" is not tracked, as updateNeeds identifies its bars by
        // that property.
        if (isNeedBar(node)) m_needBars.push_back(static_cast<KZProgressBar*>(node));
        return;
    }
    std::string id = tool->getToolId();
    if (id == "dressupItem") {
        // A dress-up item is represented by its parent: id, properties, tag and registration below
        // all refer to the parent node.
        node = node->getParent();
        if (!has(node, "toolId")) return;
        id = text(node, "toolId");
    }
    if (has(node, "skip") && propertiesOf(node)->getBoolProperty("skip")) return;
    // A mini game's id takes precedence over the tool id, and updateRegisteredOverlay follows the
    // same order.
    if (has(node, "miniGameId")) id = text(node, "miniGameId");
    // Only a node that has "initOverlays" and carries tag 1 is registered; others get no overlays
    // from here.
    if (!has(node, "initOverlays") || node->getTag() != 1) return;
    std::string key = id;
    OverlayMaskType type = OVERLAY_TYPE_TOOL;
    // The translated key is also the registry key: a "needBar" whose location is "kitchen" is
    // registered under "kitchen", and lookups must use that name.
    keyAndType(node, key, type);
    m_toolOverlayHelper.updateOverlays(node, key, type);
    m_buttons.emplace(key, node);
}

void NuzzlepodViewController::notifyNodeExit(engine::Node* node) {
    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it) {
        // Matched by pointer, because the key may be a room or category that cannot be read back
        // from the node's id.
        if (it->second == node) {
            // Erasing invalidates the iterator, so the method returns right away and removes a
            // single entry per call.
            m_buttons.erase(it);
            return;
        }
    }
    if (!isNeedBar(node)) return;
    auto bar = std::find(m_needBars.begin(), m_needBars.end(), static_cast<KZProgressBar*>(node));
    if (bar != m_needBars.end()) m_needBars.erase(bar);
}

void NuzzlepodViewController::registerButton(const std::string& key, engine::Node* node) {
    m_buttons.emplace(key, node);
}
void NuzzlepodViewController::setCurrentHelpAnimation(const std::string& name) {
    m_currentHelpAnimation = name;
}

// Null when nothing is registered under the key; the key is the translated one, not necessarily
// the tool id.
engine::Node* NuzzlepodViewController::getRegisteredButton(const std::string& key) const {
    auto it = m_buttons.find(key);
    return it == m_buttons.end() ? nullptr : it->second;
}

const std::vector<KZProgressBar*>& NuzzlepodViewController::getNeedBars() const { return m_needBars; }

const std::map<std::string, int>& NuzzlepodViewController::getMiniGameRequiredLevels() const {
    return m_miniGameRequiredLevels;
}

void NuzzlepodViewController::clearMiniGameRequiredLevels() { m_miniGameRequiredLevels.clear(); }

// The key and type a button's overlays answer to: a need bar stands for its room, a
// dress-up or kitchen-market category for its category, anything else for the id itself.
void NuzzlepodViewController::keyAndType(engine::Node* node, std::string& key, OverlayMaskType& type) {
    // Both arguments are input and output. For other ids they stay as they are, so the caller has
    // to fill in key and type beforehand.
    if (key == "needBar") {
        key = has(node, "location") ? text(node, "location") : "livingroom";
        type = OVERLAY_TYPE_LOCATION;
    } else if (key == "dressupCategory" || key == "kitchenMarketCategory") {
        key = has(node, gc::NameParts::CategoryId) ? text(node, gc::NameParts::CategoryId) : "Guitars";
        type = OVERLAY_TYPE_CATEGORY;
    }
}

// Overlay lookup and mask

engine::Node* NuzzlepodViewController::getOverlay(engine::Node* node, const std::string& overlayId) {
    return m_toolOverlayHelper.getOverlayRecursive(node, overlayId);
}

unsigned int NuzzlepodViewController::getOverlayMask(engine::Node* node, const std::string& id,
                                                     OverlayMaskType type) {
    unsigned int mask = 0;
    // Asked only for an overlay the button has: a button that is no tool is never looked up.
    const auto count = [this, &id] { return m_model.getToolCount(id); };
    if (getOverlay(node, "lock")) mask |= Helper::MASK_HAS_OVERLAY;
    if (getOverlay(node, "tempLock")) {
        // An owned tool has outgrown the temporary lock. The early return also leaves out the
        // video, price, quantity and new bits.
        if (count() != 0) return mask | Helper::MASK_HAS_OVERLAY;
        // With no skips remaining, the lock bit is returned alone, without MASK_HAS_OVERLAY, so
        // updateOverlays shows the temporary lock yet returns false.
        if (m_model.getRemainingSkipTool(id) == 0) return kMaskTempLock;
        mask |= Helper::MASK_HAS_OVERLAY | kMaskTempLock;
    }
    bool videoShown = false;
    if (getOverlay(node, "rv")) {
        // The video is offered only for an unowned tool while an ad is ready. When it is, the
        // price below is left out, so the button shows one way to get the tool and not two.
        if (m_model.isToolRVObtainable(id) && isRewardedAdReady() && type == OVERLAY_TYPE_TOOL &&
            count() == 0) {
            mask |= Helper::MASK_REWARDED_VIDEO | Helper::MASK_HAS_OVERLAY;
            videoShown = true;
        } else {
            mask |= Helper::MASK_HAS_OVERLAY;
        }
    }
    if (getOverlay(node, "currency") && !videoShown) {
        mask |= Helper::MASK_HAS_OVERLAY;
        // The price disappears as soon as one is owned; from then on the quantity bit takes over.
        // Count 0 gives a price bit, count 1 or more gives MASK_QUANTITY.
        if (count() == 0)
            mask |=
                m_toolOverlayHelper.isGemsCurrenncy(id) ? Helper::MASK_GEM_PRICE : Helper::MASK_COIN_PRICE;
    }
    if (labelChild(getOverlay(node, "quantity"))) {
        mask |= Helper::MASK_HAS_OVERLAY | (count() >= 1 ? Helper::MASK_QUANTITY : 0);
    }
    if (labelUnder(getOverlay(node, "level"))) mask |= Helper::MASK_HAS_OVERLAY;
    // Only the new bit is taken from the helper's mask; its other bits are cut off so they cannot
    // mix with those worked out here.
    if (getOverlay(node, "isNew")) mask |= m_toolOverlayHelper.getOverlayMask(id, type) & Helper::MASK_NEW;
    return mask;
}

void NuzzlepodViewController::updatePriceLabelOverlay(engine::Node* node, const std::string& id) {
    // Writes only if the label is a direct child of the overlay; a null overlay is accepted and
    // ignored.
    if (engine::Label* label = labelChild(node))
        label->setString(std::to_string(m_model.getToolPrice(id, 0)));
}

// Refreshing a button; whether it has any overlay.
bool NuzzlepodViewController::updateOverlays(engine::Node* node, const std::string& id,
                                             OverlayMaskType type) {
    std::string key = id;
    // From here on key is used for the model and the mask, while id keeps the caller's name.
    keyAndType(node, key, type);
    const unsigned int mask = getOverlayMask(node, key, type);
    engine::Node* level = getOverlay(node, "level");
    // The label is found only if the overlay exists, so level is not null here.
    if (labelUnder(level)) level->setVisible(false);
    if (getCurrentLocation() == "playground" && has(node, "miniGameId")) {
        // Stored under the caller's id, so getMiniGameRequiredLevels is filled as playground
        // buttons are refreshed and stays empty until then.
        m_miniGameRequiredLevels[id] = getRequiredLevel(key, type, true);
    }
    setVisible(getOverlay(node, "tempLock"), (mask & kMaskTempLock) == kMaskTempLock);
    setVisible(getOverlay(node, "lock"), false);
    setVisible(getOverlay(node, "rv"), mask & Helper::MASK_REWARDED_VIDEO);
    engine::Node* currency = getOverlay(node, "currency");
    // Coin and gem prices use separate nodes, and at most one of their bits is set. The mask looks
    // only for "currency", so a button with just a "gems" node never shows a price.
    setVisible(currency, mask & Helper::MASK_COIN_PRICE);
    // The text is written even while the overlay is hidden, so it is already right when the
    // overlay appears.
    if (engine::Label* price = labelUnder(currency))
        price->setString(std::to_string(m_model.getToolPrice(key, 0)));
    if (engine::Node* gems = getOverlay(node, "gems")) {
        gems->setVisible(mask & Helper::MASK_GEM_PRICE);
        updatePriceLabelOverlay(gems, key);
    }
    engine::Node* quantity = getOverlay(node, "quantity");
    if (engine::Label* label = labelChild(quantity)) {
        quantity->setVisible(mask & Helper::MASK_QUANTITY);
        label->setString(std::to_string(m_model.getToolCount(key)));
    }
    setVisible(getOverlay(node, "isNew"), (mask & Helper::MASK_NEW) == Helper::MASK_NEW);
    // The bit is converted to bool, so the caller learns whether there is an overlay but not which
    // one.
    return mask & Helper::MASK_HAS_OVERLAY;
}

// Refresh requests

unsigned int NuzzlepodViewController::updateRegisteredOverlay(engine::Node* node) {
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    const std::string key =
        has(node, "miniGameId") ? text(node, "miniGameId") : (tool ? tool->getToolId() : "");
    // A node that is no tool falls back to the tool type, and to an empty key if it has no mini
    // game id either.
    const OverlayMaskType type = tool && tool->isCategory() ? OVERLAY_TYPE_CATEGORY : OVERLAY_TYPE_TOOL;
    // The result is 1 or 0 and not a mask, since updateOverlays returns a bool.
    return updateOverlays(node, key, type);
}

void NuzzlepodViewController::updateOverlay(const std::string& toolId) {
    // If the id leads to no registered button with a "toolId", all buttons are refreshed, because
    // the change may concern one registered under another key.
    engine::Node* node = getRegisteredButton(toolId);
    if (node && has(node, "toolId"))
        updateRegisteredOverlay(node);
    else
        updateOverlays();
}

void NuzzlepodViewController::updateOverlay(const KZS::NotificationData& data) {
    // Without a payload the request is dropped and does not turn into a full refresh.
    if (engine::Dictionary* payload = requiredPayload(data)) updateOverlay(payload->valueForKey("toolId"));
}

void NuzzlepodViewController::updateOverlays() {
    // A refresh may take a button off the stage, which edits the registry.
    std::vector<engine::Node*> buttons;
    for (const auto& entry : m_buttons) buttons.push_back(entry.second);
    for (engine::Node* node : buttons) {
        if (has(node, "toolId") &&
            std::find_if(m_buttons.begin(), m_buttons.end(),
                         [node](const auto& entry) { return entry.second == node; }) != m_buttons.end()) {
            updateRegisteredOverlay(node);
        }
    }
}

void NuzzlepodViewController::onUpdateOverlayRequest(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    const std::string toolId = payload->valueForKey("toolId");
    // The foreground is searched first, so it wins when both layers hold a node for the same tool.
    // The registry is not consulted, which lets this reach buttons that were never registered.
    engine::Node* node = _foreground ? KZLayer::getChildByProperty(_foreground, "toolId", toolId) : nullptr;
    if (!node && _background) node = KZLayer::getChildByProperty(_background, "toolId", toolId);
    if (node) m_toolOverlayHelper.updateOverlays(node, toolId, OVERLAY_TYPE_TOOL);
}

KZSubLayer* NuzzlepodViewController::homeSubLayer() const {
    // The lookup changes nothing, but getView is not const, hence the cast. The result is null
    // without a view, without a child named "home", or when that child is no KZSubLayer.
    KZLayer* view = const_cast<NuzzlepodViewController*>(this)->getView();
    return view ? dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(view, "name", "home")) : nullptr;
}

void NuzzlepodViewController::updateLocationOverlays() {
    KZSubLayer* home = homeSubLayer();
    if (!home) return;
    // Only direct children of the home layer are visited; a location node nested deeper is not
    // refreshed.
    for (engine::Node* child : home->getChildren()) {
        if (has(child, "location"))
            m_toolOverlayHelper.updateOverlays(child, text(child, "location"), OVERLAY_TYPE_LOCATION);
    }
}

engine::Node* NuzzlepodViewController::getLocationOverlay(const std::string& location) {
    KZSubLayer* home = homeSubLayer();
    if (!home) return nullptr;
    for (engine::Node* child : home->getChildren()) {
        // The first child with this location decides. The result can be null even then, if that
        // child has no "level" overlay.
        if (text(child, "location") == location) return getOverlay(child, "level");
    }
    return nullptr;
}

void NuzzlepodViewController::setNodeIncludingChildrenVisible(engine::Node* node) {
    if (!node) return;
    // Children hidden on their own are shown as well, so on a button this also reveals overlays
    // that a refresh had hidden.
    node->setVisible(true);
    for (engine::Node* child : node->getChildren()) setNodeIncludingChildrenVisible(child);
}
