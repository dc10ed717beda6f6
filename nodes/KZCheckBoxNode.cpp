/*
 * Keeps a two-state button and announces its changes. Taps and the layout's starting value both
 * end in onChecked() or onUnchecked(), which ignore a request for the state already held, so
 * notifications follow real changes only. The starting value is applied each time an enter
 * transition finishes, not just the first time.
 */
#include "nodes/KZCheckBoxNode.h"

#include "kzs/NotificationCenter.h"
#include "nodes/NodeKitNames.h"
#include "nodes/ObjectNotification.h"

namespace {

constexpr char kIsChecked[] = "isChecked";
constexpr char kChecked[] = "checked";
constexpr char kUnchecked[] = "unchecked";
constexpr char kValueChanged[] = "ValueChanged";

}  // namespace

KZCheckBoxNode* KZCheckBoxNode::create() {
    return CcbNode<KZCheckBoxNode, NodeLayoutLoader>::createInitialised();
}

void KZCheckBoxNode::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    // The base must be named here: an unqualified call would find this same function and recurse
    // without end.
    CcbNode<KZCheckBoxNode, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

bool KZCheckBoxNode::init() { return true; }

void KZCheckBoxNode::onEnterTransitionDidFinish() {
    KZPressableNode::onEnterTransitionDidFinish();
    initDefaultValue();
}

void KZCheckBoxNode::onExit() {
    KZPressableNode::onExit();
    unscheduleAllCallbacks();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
}

// Only a press the button makes toggles it: not one refused by the press lock, nor one
// withdrawn because the touch became a scroll.
void KZCheckBoxNode::touchEnded(engine::Touch* touch, engine::Event* event) {
    // The toggle is decided before the base class handles the end of the touch, so both tests see
    // the press as it stood until then.
    if (!isRecentlyPressed() && !isPressWithdrawn()) setChecked(!m_checked);
    KZPressableNode::touchEnded(touch, event);
}

void KZCheckBoxNode::initDefaultValue() {
    if (hasProperty(kIsChecked) && getBoolProperty(kIsChecked)) {
        // Silent drops only the "checked" pair; the value change is still posted. A new box is
        // already unchecked, so the other branch returns early and posts nothing.
        onChecked(true);
    } else {
        onUnchecked(false);
    }
}

void KZCheckBoxNode::setChecked(bool checked) {
    if (checked) {
        onChecked(false);
    } else {
        onUnchecked(false);
    }
}

void KZCheckBoxNode::onChecked(bool silent) {
    if (m_checked) return;
    // The state is set before any post, so an observer that asks isChecked() gets the new value.
    m_checked = true;
    if (!silent) {
        postNotification(std::string(NodeKitNames::SelfPrefix) + kChecked, this, nullptr);
        postNotification(getToolId() + "." + kChecked, nullptr, nullptr);
    }
    handleValueChanged();
}

void KZCheckBoxNode::onUnchecked(bool silent) {
    if (!m_checked) return;
    m_checked = false;
    if (!silent) {
        postNotification(std::string(NodeKitNames::SelfPrefix) + kUnchecked, this, nullptr);
        postNotification(getToolId() + "." + kUnchecked, nullptr, nullptr);
    }
    handleValueChanged();
}

// No dot goes in here, unlike the pair above: id "box" posts "box.checked" but "boxValueChanged".
void KZCheckBoxNode::handleValueChanged() { postObjectNotification(getToolId() + kValueChanged, this); }
