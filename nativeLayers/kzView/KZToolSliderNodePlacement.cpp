/*
 * Places tools on the shelf and tells the layout what changed. swapNodeParent is the step that
 * moves a tool between the container and a slot, or between two slots, and it updates the tool's
 * tag and overlay on the way. notify sends the numbered and plain slider notifications with a node
 * as sender, while post and postNamed send messages without a sender. Whether a slot is full is
 * read from the children of its attacher, not from a stored flag, so the node tree is the state
 * these queries rely on.
 */
#include <cstdint>
#include <string>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/kzView/KZToolSliderNode.h"
#include "nativeLayers/kzView/ToolSliderNames.h"

namespace gc = GlobalConstants;

namespace Nuzzlepod {

namespace {

// Indexed by the SNT_ value, so the entries must keep the order of that enumeration. The first
// three are the names that get a location number.
const char* const SliderNotification3[] = {
    "SetLocation",  "MoveRight",     "MoveLeft",         "CollapsePlaceHolder",     "UnCollapsePlaceHolder",
    "EnableSlider", "DisableSlider", "EnterPlaceHolder", "EmptyPlaceHolderPressed", "Undefined"};

std::string toolIdOf(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties ? properties->getStringProperty(SliderNames::ToolId) : std::string();
}

engine::Node* attacherOf(engine::Node* placeholder) {
    return placeholder ? KZLayer::getChildByProperty(placeholder, "name", "Attacher") : nullptr;
}

}  // namespace

void KZToolSliderNode::notify(int type, engine::Node* node, unsigned location) {
    if (type < SNT_SetLocation || type >= SNT_Total) {
        return SliderNames::assertion(__LINE__,
                                      "notificationType >= SNT_SetLocation && notificationType < SNT_Total");
    }
    const unsigned n = m_placeholderCount;
    if (type == SNT_SetLocation && location != 1 && location != n)
        return SliderNames::assertion(__LINE__, "Notify SetLocation with illegal location");
    if (type == SNT_MoveLeft && (location < 1 || location > n - 1))
        return SliderNames::assertion(__LINE__, "Notify MoveLeft with illegal location");
    if (type == SNT_MoveRight && (location < 2 || location > n))
        return SliderNames::assertion(__LINE__, "Notify MoveRight with illegal location");
    std::string name = SliderNotification3[type];
    // SNT_MoveLeft with location 3 becomes "MoveLeft3". The checks above keep such names to
    // locations on the shelf, counted from 1.
    if (type <= SNT_MoveLeft) name += std::to_string(location);
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(toolIdOf(node), SliderNames::ToolId);
    data.dictionary->setString(name, "notificationId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, node);
}

void KZToolSliderNode::notifyHasTools() {
    // Leaves out the two edge slots: with five placeholders it reports locations 2, 3 and 4, read
    // from indexes 1, 2 and 3. Writing the limit as k + 1 keeps a count of 0 from wrapping round,
    // as an unsigned count - 1 would.
    for (unsigned k = 2; k + 1 <= m_placeholderCount; ++k)
        notifyPlaceHolderState(k, !isPlaceHolderEmpty(m_placeholders[k - 1].get()));
}

void KZToolSliderNode::notifyPlaceHolderState(unsigned location, bool full) {
    const std::string number = std::to_string(location);
    postNamed(full ? m_shelfId + ".Full" + number : m_shelfId + ".Empty" + number);
}

// A null placeholder, or one without an attacher, counts as empty.
bool KZToolSliderNode::isPlaceHolderEmpty(engine::Node* placeholder) {
    engine::Node* attacher = attacherOf(placeholder);
    return !attacher || attacher->getChildren().empty();
}

bool KZToolSliderNode::areAllPlaceHoldersEmpty() const {
    for (const NodeRef& placeholder : m_placeholders) {
        if (!isPlaceHolderEmpty(placeholder.get())) return false;
    }
    return true;
}

// Moves a tool between the "Tools" container and a placeholder's attacher; a tool keeps its
// timers and actions on the way (a consumption may be pending).
void KZToolSliderNode::swapNodeParent(engine::Node* tool, engine::Node* from, engine::Node* to) {
    // An id of the stored order that no tool node bears has nothing to move.
    if (!tool || !to) return;
    engine::Node* container = m_toolsContainer.get();
    // Here from matters just for telling whether the tool leaves the container; the actual removal
    // uses the tool's own parent. A tool has tag 1 once it leaves for a slot and -1 when parked,
    // and a move between slots keeps the tag.
    if (from == container) {
        if (!m_isTutorial) RequestUpdateOverlay(toolIdOf(tool));
        tool->setTag(1);
    }
    engine::Node* parent = to;
    if (to == container) {
        tool->setTag(-1);
    } else if (engine::Node* attacher = attacherOf(to)) {  // else the placeholder holds the tool itself
        parent = attacher;
    }
    // Removal drops the old parent's reference, which may be the last one, so the extra retain
    // keeps the tool alive until addChild has taken its own.
    tool->retain();
    tool->removeFromParentAndCleanup(false);
    parent->addChild(tool);
    tool->release();
    // Sent after addChild, so the particles are already under the new slot when the notification
    // arrives.
    if (from == container) {
        if (engine::Node* particles = KZLayer::getChildByProperty(tool, SliderNames::ToolId, "Particles"))
            notify(SNT_EnterPlaceHolder, particles);
    }
}

void KZToolSliderNode::RequestUpdateOverlay(const std::string& toolId) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(toolId, SliderNames::ToolId);
    payload->setString(gc::Notifications::RequestUpdateOverlay, "notificationId");
    post(gc::Notifications::RequestUpdateOverlay, payload);
}

// Accepts both places swapNodeParent may attach a tool to: the slot's attacher or the slot itself.
// A parked tool gives null, which onToolConsumed uses to skip the collapse.
engine::Node* KZToolSliderNode::placeholderHolding(engine::Node* tool) const {
    engine::Node* parent = tool->getParent();
    for (const NodeRef& placeholder : m_placeholders) {
        if (parent && (parent == placeholder.get() || parent == attacherOf(placeholder.get())))
            return placeholder.get();
    }
    return nullptr;
}

// An unknown id gives null, which swapNodeParent ignores, so callers can pass the result straight
// on.
engine::Node* KZToolSliderNode::toolNode(const std::string& toolId) const {
    const auto entry = m_toolNodes.find(toolId);
    return entry == m_toolNodes.end() ? nullptr : entry->second.get();
}

// m_enabled is also what canPage tests, so disabling the buttons makes the shelf refuse page
// notifications too.
void KZToolSliderNode::setButtonsEnabled(bool enabled) {
    m_enabled = enabled;
    notify(enabled ? SNT_EnableSlider : SNT_DisableSlider, m_leftButton.get());
    notify(enabled ? SNT_EnableSlider : SNT_DisableSlider, m_rightButton.get());
}

void KZToolSliderNode::enableButtons() { setButtonsEnabled(true); }

void KZToolSliderNode::disableButtons() { setButtonsEnabled(false); }

void KZToolSliderNode::postNamed(const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(name, "notificationId");
    post(name, payload);
}

void KZToolSliderNode::post(const std::string& name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

}  // namespace Nuzzlepod
