/*
 * Shows a choice's text and reports taps on it to the lists above. A touch counts when it ends,
 * unless untouch() was called since it began. The label is looked up in the layout and created
 * only when a text is set and none is found, so an element made in code can carry text without a
 * layout. Touch registration with the view controller lasts from the end of the enter transition
 * until exit.
 */
#include "nodes/KZDropDownElement.h"

#include "engine/base/String.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZDropDownList.h"
#include "nodes/ViewControllerOf.h"

namespace {

constexpr char kName[] = "name";
constexpr char kTextLabelName[] = "text";

}  // namespace

KZDropDownElement* KZDropDownElement::create() { return createInitialised(); }

void KZDropDownElement::onEnter() {
    KZObserverNodeT<engine::Layer>::onEnter();
    // A label that setText() created earlier is found again here, because it carries the same name
    // property.
    m_textLabel = findTextLabel();
}

void KZDropDownElement::onEnterTransitionDidFinish() {
    KZObserverNodeT<engine::Layer>::onEnterTransitionDidFinish();
    if (KZViewController* controller = getController()) controller->registerTouchableNode(this);
}

void KZDropDownElement::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    if (KZViewController* controller = getController()) controller->unregisterTouchableNode(this);
    KZObserverNodeT<engine::Layer>::onExit();
}

// Texts set before the element entered the stage go to the layout's own label too.
void KZDropDownElement::setText(const std::string& text) {
    if (!m_textLabel) m_textLabel = findTextLabel();
    if (!m_textLabel) {
        m_textLabel = KZLabelBMFont::create();
        // Without this name, the lookup in onEnter() would miss the new label and replace the
        // pointer with null.
        m_textLabel->setProperty(kName, engine::String::create(kTextLabelName));
        addChild(m_textLabel);
    }
    m_textLabel->setString(text);
}

std::string KZDropDownElement::getText() const {
    // Before a label is known the text reads as empty.
    return m_textLabel ? m_textLabel->getString() : std::string();
}

void KZDropDownElement::handleElementPressed() {
    // A list's handler may cause this element to be dropped from its view; the extra reference
    // keeps it alive until every list has been told.
    retain();
    // The walk does not stop at the first list: with nested lists each one takes this element as
    // its choice, the innermost first.
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* list = dynamic_cast<KZDropDownList*>(node)) list->handleElementPressed(this);
    }
    release();
}

// A scroll withdraws the touches of every element; a new touch starts afresh.
bool KZDropDownElement::touchBegan(engine::Touch*, engine::Event*) {
    m_cancelled = false;
    return true;
}

void KZDropDownElement::touchMoved(engine::Touch*, engine::Event*) {}

void KZDropDownElement::touchEnded(engine::Touch*, engine::Event*) {
    if (m_cancelled) {
        // The withdrawal is used up by this touch.
        m_cancelled = false;
        return;
    }
    handleElementPressed();
}

void KZDropDownElement::touchCancelled(engine::Touch*, engine::Event*) {}

KZLabelBMFont* KZDropDownElement::findTextLabel() {
    return dynamic_cast<KZLabelBMFont*>(KZLayer::getChildByProperty(this, kName, kTextLabelName));
}

KZViewController* KZDropDownElement::getController() { return viewControllerOf(this); }
