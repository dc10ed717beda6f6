/*
 * Decides which small overlays on a tool, category or location button apply (price, quantity,
 * rewarded video, new) and shows or hides them. Overlays are ordinary nodes found by their
 * "overlayId" property, on the button or near it. updateOverlays() is the main path: it builds a
 * bit mask from the overlays present and the model's state, then applies it overlay by overlay,
 * mostly with a delayed scale animation. No button state is stored here, so the buttons must be
 * updated again when the model changes.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodToolOverlayHelper.h"

#include <list>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/nodes/Label.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"

namespace {

constexpr float kDefaultDelay = 1.0f;
constexpr float kDefaultDuration = 0.5f;

// The cast is a question, not an assumption: a node without dynamic properties, or without this
// one, gets the fallback.
float floatProperty(engine::Node* node, const char* name, float otherwise) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) ? properties->getFloatProperty(name) : otherwise;
}

bool hasStringProperty(engine::Node* node, const char* name, const std::string& value) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) && properties->getStringProperty(name) == value;
}

// Looks at direct children only and returns the first match. The node must not be null;
// getOverlay() and getOverlayRecursive() check before calling.
engine::Node* childWithOverlayId(engine::Node* node, const std::string& overlayId) {
    for (engine::Node* child : node->getChildren()) {
        if (hasStringProperty(child, "overlayId", overlayId)) return child;
    }
    return nullptr;
}

bool isLayer(engine::Node* node) { return dynamic_cast<KZLayer*>(node) != nullptr; }

// The first node with "toolButtonId" at or above node, below the nearest layer.
engine::Node* buttonAbove(engine::Node* node) {
    // A layer ends the climb before its own properties are read, so the search cannot leave the
    // button's layer. A null node simply gives null.
    for (; node && !isLayer(node); node = node->getParent()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (properties && properties->hasProperty("toolButtonId")) return node;
    }
    return nullptr;
}

}  // namespace

NuzzlepodToolOverlayHelper::NuzzlepodToolOverlayHelper(NuzzlepodViewControllerInterface& controller,
                                                       GameCharacterInterface& model)
    : m_controller(controller), m_model(model) {}

// An item already shown counts as level 1 without asking the model. A type outside the three cases
// gets 0.
int NuzzlepodToolOverlayHelper::getRequiredLevel(const std::string& id, OverlayMaskType type, bool shown) {
    if (shown) return 1;
    switch (type) {
        case OVERLAY_TYPE_TOOL:
            return m_model.getToolRequiredLevel(id);
        case OVERLAY_TYPE_CATEGORY:
            return m_model.getCategoryRequiredLevel(id);
        case OVERLAY_TYPE_LOCATION:
            return m_model.getLocationRequiredLevel(id);
    }
    return 0;
}

bool NuzzlepodToolOverlayHelper::isGemsCurrenncy(const std::string& toolId) {
    return m_model.getToolPriceCurrency(toolId) == "Gems";
}

// Needs both a tool that can be earned by video and an ad that is ready now. The answer is not
// kept, so it can differ from one call to the next.
bool NuzzlepodToolOverlayHelper::isRewardedVideoNow(const std::string& toolId) {
    return m_model.isToolRVObtainable(toolId) && m_controller.isRewardedAdReady();
}

bool NuzzlepodToolOverlayHelper::isNew(const std::string& id, OverlayMaskType type) {
    if (type == OVERLAY_TYPE_CATEGORY) {
        // The first listed tool of the category decides, and later ones are not looked at. A
        // category with no tool in the list is not new.
        for (const std::string& tool : m_model.getUnlockedTools(m_model.getCurrentLevel())) {
            if (m_model.getToolCategory(tool) == id) return m_model.getToolCount(tool) != 0;
        }
        return false;
    }
    if (type != OVERLAY_TYPE_TOOL || m_model.getCurrentLevel() != getRequiredLevel(id, type, true))
        return false;
    // A count of -1 does not settle the matter here: such a tool is new only if it belongs to the
    // playground and its mini game still has the high score -1.
    if (m_model.getToolCount(id) != -1) return true;
    return m_model.getToolLocation(id) == "playground" && m_model.getMiniGameHighScore(id) == -1;
}

// Works from the model alone, without a button. A count of 3 gives the quantity bit. A count of 0
// gives one way to get the tool, with video ahead of a price. A negative count gives neither,
// leaving at most the new bit.
unsigned int NuzzlepodToolOverlayHelper::getOverlayMask(const std::string& id, OverlayMaskType type) {
    unsigned int mask = 0;
    const int count = m_model.getToolCount(id);
    if (count >= 1) mask |= MASK_QUANTITY;
    if (count == 0) {
        if (isRewardedVideoNow(id))
            mask |= MASK_REWARDED_VIDEO;
        else
            mask |= isGemsCurrenncy(id) ? MASK_GEM_PRICE : MASK_COIN_PRICE;
    }
    if (isNew(id, type)) mask |= MASK_NEW;
    return mask;
}

// An overlay without a Label under the expected tag does not count, which lets updateOverlays()
// use the "quantity" node without a null check.
bool NuzzlepodToolOverlayHelper::hasLabel(engine::Node* button, const std::string& overlayId) {
    engine::Node* overlay = getOverlay(button, overlayId);
    return overlay && dynamic_cast<engine::Label*>(overlay->getChildByTag(OVERLAY_LABEL_TAG));
}

// Unlike the version without a button, a state bit is set only when the matching overlay exists.
// MASK_HAS_OVERLAY records that something was found even if it should be hidden, and becomes the
// result of updateOverlays().
unsigned int NuzzlepodToolOverlayHelper::getOverlayMask(engine::Node* button, const std::string& id,
                                                        OverlayMaskType type) {
    unsigned int mask = 0;
    if (getOverlay(button, "lock")) mask |= MASK_HAS_OVERLAY;
    // Video and price bits can both be set here, since each overlay is judged by itself;
    // updateOverlays() settles the clash in favour of the video.
    if (getOverlay(button, "rv"))
        mask |= MASK_HAS_OVERLAY | (isRewardedVideoNow(id) ? MASK_REWARDED_VIDEO : 0);
    // Only a price or a quantity asks the model for a count: a room's button has neither.
    if (getOverlay(button, "currency")) {
        mask |= MASK_HAS_OVERLAY;
        if (m_model.getToolCount(id) == 0) mask |= isGemsCurrenncy(id) ? MASK_GEM_PRICE : MASK_COIN_PRICE;
    }
    if (hasLabel(button, "quantity"))
        mask |= MASK_HAS_OVERLAY | (m_model.getToolCount(id) >= 1 ? MASK_QUANTITY : 0);
    if (hasLabel(button, "level")) mask |= MASK_HAS_OVERLAY;
    if (getOverlay(button, "isNew")) mask |= MASK_HAS_OVERLAY | (isNew(id, type) ? MASK_NEW : 0);
    return mask;
}

bool NuzzlepodToolOverlayHelper::updateOverlays(engine::Node* button, const std::string& id,
                                                OverlayMaskType type) {
    const unsigned int mask = getOverlayMask(button, id, type);
    // The level and lock overlays are hidden whatever the mask says.
    if (hasLabel(button, "level")) overlaySetVisible(getOverlay(button, "level"), false);
    overlaySetVisible(getOverlay(button, "lock"), false);
    overlaySetVisible(getOverlay(button, "isNew"), mask & MASK_NEW);
    const bool rewardedVideo = (mask & MASK_REWARDED_VIDEO) && isRewardedVideoNow(id);
    overlaySetVisible(getOverlay(button, "rv"), rewardedVideo);
    overlaySetVisible(getOverlay(button, "currency"), (mask & MASK_COIN_PRICE) && !rewardedVideo);
    if (hasLabel(button, "quantity")) {
        engine::Node* quantity = getOverlay(button, "quantity");
        const int count = m_model.getToolCount(id);
        // Switched directly, without the animation used for the others. The text is rewritten only
        // for a count of at least 1, so a hidden label keeps its old number.
        quantity->setVisible(count > 0 && (mask & MASK_QUANTITY));
        auto* label = dynamic_cast<engine::Label*>(quantity->getChildByTag(OVERLAY_LABEL_TAG));
        if (label && (mask & MASK_QUANTITY)) label->setString(std::to_string(count));
    }
    return mask & MASK_HAS_OVERLAY;
}

void NuzzlepodToolOverlayHelper::overlaySetVisible(engine::Node* overlay, bool visible) {
    if (!overlay || overlay->isVisible() == visible) return;
    // A second animation must not start over a running one: it would read the half-scaled size as
    // the full size and leave the overlay small. The visibility is set at once instead.
    if (overlay->getActionByTag(OVERLAY_ACTION_TAG)) {
        overlay->setVisible(visible);
        return;
    }
    const float delay = floatProperty(overlay, "overlayDelay", kDefaultDelay);
    const float duration = floatProperty(overlay, "overlayDuration", kDefaultDuration);
    // The full scale has to be read before the animation starts, because both sequences pass
    // through 0 and need it to return to.
    const float scaleX = overlay->getScaleX();
    const float scaleY = overlay->getScaleY();
    // Showing shrinks to 0 first, so the overlay turns visible without a flash and then grows;
    // with the defaults it takes 1.0 + 0.5 = 1.5 seconds. Hiding ends by restoring the scale on
    // the hidden node, otherwise the next showing would read 0 as its full size.
    engine::Action* animation =
        visible
            ? static_cast<engine::Action*>(engine::Sequence::create(
                  engine::ScaleTo::create(0, 0), engine::Show::create(), engine::DelayTime::create(delay),
                  engine::ScaleTo::create(duration, scaleX, scaleY)))
            : engine::Sequence::create(engine::DelayTime::create(delay), engine::ScaleTo::create(duration, 0),
                                       engine::Hide::create(), engine::ScaleTo::create(0, scaleX, scaleY));
    animation->setTag(OVERLAY_ACTION_TAG);
    overlay->runAction(animation);
}

// Searches from near to far: the node's own children, its siblings under the parent, then the
// children of the nearest node above with "toolButtonId". The nearest match wins, so a button's
// own overlay comes before a shared one.
engine::Node* NuzzlepodToolOverlayHelper::getOverlay(engine::Node* node, const std::string& overlayId) {
    if (!node || isLayer(node)) return nullptr;
    if (engine::Node* overlay = childWithOverlayId(node, overlayId)) return overlay;
    engine::Node* parent = node->getParent();
    if (parent && !isLayer(parent)) {
        if (engine::Node* overlay = childWithOverlayId(parent, overlayId)) return overlay;
    }
    return getOverlayRecursive(node, overlayId);
}

// Despite the name it does not descend: it climbs to the button, which may be the node itself, and
// checks that button's direct children.
engine::Node* NuzzlepodToolOverlayHelper::getOverlayRecursive(engine::Node* node,
                                                              const std::string& overlayId) {
    engine::Node* button = buttonAbove(node);
    return button ? childWithOverlayId(button, overlayId) : nullptr;
}

// Asks only the button found by climbing, so it can be false for a sibling overlay that
// getOverlay() would return.
bool NuzzlepodToolOverlayHelper::findOverlay(engine::Node* node, const std::string& overlayId) {
    return getOverlayRecursive(node, overlayId) != nullptr;
}
