/*
 * Runs a button that opens a view of choices and keeps the chosen one. On entering it subscribes
 * to the bind message and prepares the view; only after the transition does it announce itself, so
 * a screen can answer with the choices at once. Binding refills the view and chooses the first
 * element through the same handler that taps reach from the elements. That handler updates the
 * selection and label, closes the view and then reports the choice.
 */
#include "nodes/KZDropDownList.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLayer.h"
#include "nodes/DynamicScrollView.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/NodeSubscription.h"
#include "nodes/ObjectNotification.h"

namespace {

constexpr char kName[] = "name";
constexpr char kLabelName[] = "label";
constexpr char kElementViewName[] = "dynamicSrollView";

}  // namespace

KZDropDownList* KZDropDownList::create() {
    return CcbNode<KZDropDownList, NodeLayoutLoader>::createInitialised();
}

void KZDropDownList::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<KZDropDownList, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

bool KZDropDownList::init() { return true; }

void KZDropDownList::onEnter() {
    m_viewController = getController();
    // Must come before the "Loaded" post in initDropDownList(), or a bind sent in direct answer to
    // it would be missed.
    subscribeOnce(this, getToolId() + ".bind",
                  [this](const std::string&, const KZS::NotificationData& data) { fillElements(data); });
    m_label = dynamic_cast<KZLabelBMFont*>(KZLayer::getChildByProperty(this, kName, kLabelName));
    // This text stands in the label until a choice is made.
    if (hasProperty(kName)) m_name = getStringProperty(kName);
    initDynamicScrollView();
    KZPressableNode::onEnter();
}

void KZDropDownList::initDynamicScrollView() {
    m_elementView =
        dynamic_cast<DynamicScrollView*>(KZLayer::getChildByProperty(this, kName, kElementViewName));
    // A layout without a scroll view of that name gets an empty one, so the code that opens and
    // closes the list has a view to work on.
    if (!m_elementView) {
        m_elementView = DynamicScrollView::create();
        addChild(m_elementView);
    }
    m_elementView->setVisible(false);
}

void KZDropDownList::onEnterTransitionDidFinish() {
    KZPressableNode::onEnterTransitionDidFinish();
    initDropDownList();
}

void KZDropDownList::initDropDownList() { postObjectNotification(getToolId() + "Loaded", this); }

void KZDropDownList::onExit() {
    KZPressableNode::onExit();
    unscheduleAllCallbacks();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
}

void KZDropDownList::touchEnded(engine::Touch* touch, engine::Event* event) {
    KZPressableNode::touchEnded(touch, event);
    setExpand(!m_expanded);
}

void KZDropDownList::setExpand(bool expand) {
    if (expand) {
        onExpand();
    } else {
        onCollapse();
    }
}

void KZDropDownList::onExpand() {
    if (m_expanded) return;
    m_elementView->setVisible(true);
    postNotification("self.collapsed", this, nullptr);
    postNotification(getToolId() + ".collapsed", nullptr, nullptr);
    // The flag changes last, so an observer that asks isExpanded() during the posts above still
    // gets false.
    m_expanded = true;
}

void KZDropDownList::onCollapse() {
    if (!m_expanded) return;
    m_elementView->setVisible(false);
    postNotification("self.expanded", this, nullptr);
    postNotification(getToolId() + ".expanded", nullptr, nullptr);
    // As in onExpand(), the flag follows the posts: isExpanded() stays true while they are made.
    m_expanded = false;
}

void KZDropDownList::fillElements(const KZS::NotificationData& data) {
    // A missing dictionary, a missing "items" entry or one that is not an array all become null,
    // which empties the list.
    populateItemsInView(data.dictionary ? dynamic_cast<engine::Array*>(data.dictionary->objectForKey("items"))
                                        : nullptr);
}

void KZDropDownList::populateItemsInView(engine::Array* items) {
    // A bind before onEnter() has set up the view is ignored.
    if (!m_elementView) return;
    const int count = items ? static_cast<int>(items->count()) : 0;
    m_elementView->clear();
    m_elementView->dynamicDialogLoader(count, "");
    setLabel(m_name);
    for (int index = 0; index < count; ++index) {
        auto* item = dynamic_cast<KZDropDownElement*>(items->objectAtIndex(static_cast<std::size_t>(index)));
        KZDropDownElement* element = getElement(index);
        // One bad entry is skipped without shifting the others: item 2 always fills element 2.
        if (!item || !element) continue;
        // Only text and id are copied; the payload's elements are not put into the view
        // themselves.
        element->setText(item->getText());
        element->setId(item->getId());
    }
    // The first copy joins the view in the next frame, so it is chosen here, not through its parents.
    if (KZDropDownElement* first = getElement(0)) handleElementPressed(first);
}

void KZDropDownList::handleElementPressed(KZDropDownElement* element) {
    // Selection and label are set before the final post, so its receiver can read the new choice
    // from the list.
    m_currentSelection = element;
    setLabel(element->getText());
    // Does nothing when the list is closed, so the automatic first choice on a closed list posts
    // no "expanded" pair.
    onCollapse();
    postObjectNotification(getToolId() + "ElementPressed", element);
}

KZDropDownElement* KZDropDownList::getElement(int index) const {
    // The index counts the view's objects; the element may be nested within that object.
    return m_elementView
               ? KZLayer::getFirstChildOfType<KZDropDownElement>(m_elementView->getObjectAtIndex(index))
               : nullptr;
}

std::string KZDropDownList::getLabel() const { return m_label ? m_label->getString() : std::string(); }

void KZDropDownList::setLabel(const std::string& text) {
    // A layout without a label is allowed: the text is dropped and getLabel() answers empty.
    if (m_label) m_label->setString(text);
}
