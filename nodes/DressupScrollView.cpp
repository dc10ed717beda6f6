/*
 * Reorders the dress-up panel each time it is shown, so that an empty tool the player may use
 * comes to the top. The notification handler first undoes the previous reordering, then asks
 * findPriorityNode for a candidate and rotates the item containers down to it. The saved positions
 * link one showing to the next: they are stored by item index and given back in the same order.
 * What moves is the parent of each sprite, not the sprite itself.
 */
#include "nodes/DressupScrollView.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/NodeSubscription.h"
#include "nodes/PetSceneToolQueries.h"
#include "nodes/ViewControllerOf.h"

namespace {

constexpr char kQuantityOverlay[] = "quantity";

// An item that is no touchable tool yields an empty id instead of failing.
std::string toolIdOf(engine::Node* item) {
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(item);
    return tool ? tool->getToolId() : std::string();
}

}  // namespace

DressupScrollView* DressupScrollView::create() { return engine::createInitialised<DressupScrollView>(); }

void DressupScrollView::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<DressupScrollView, PlainScrollViewLayoutLoader>::registerCcbNodeLoader(library);
}

DressupScrollView::~DressupScrollView() {
    // The class has more than one base, so the cast settles which address identifies the observer;
    // onExit passes the same one.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
}

// Listening from the stage's entry to its exit: a panel never on stage leaves no observer
// behind, and one that comes back listens again.
void DressupScrollView::onEnter() {
    KZScrollView::onEnter();
    subscribeOnce(this, kSidePanelShow,
                  [this](const std::string&, const KZS::NotificationData& data) { onSidePanelShow(data); });
}

void DressupScrollView::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    KZScrollView::onExit();
}

void DressupScrollView::onSidePanelShow(const KZS::NotificationData& data) {
    // This has to come first: the search below judges visibility by position, and the loop appends
    // to m_savedPositions, which must not still hold the last showing's entries.
    resetSidePanel();
    // A notice without a dictionary, or with text that is no number, counts as level 0.
    m_currentLevel = data.dictionary ? std::atoi(data.dictionary->valueForKey("currentLevel").c_str()) : 0;
    engine::Node* priority = findPriorityNode();
    if (!priority) return;
    const std::vector<engine::Node*> items = getItems(this);
    if (items.empty() || !items.front()->getParent()) return;
    // Read before the loop, which may move the first container on its first pass.
    const float top = items.front()->getParent()->getPositionY();
    // Each container takes the y of the one after it until the priority one is reached, which
    // takes the top. With A, B, C at 300, 200, 100 and C as priority, A goes to 200, B to 100 and
    // C to 300, and 300, 200, 100 are saved in that order. The old position is saved before each
    // move.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        engine::Node* a = items[i]->getParent();
        engine::Node* b = items[i + 1]->getParent();
        if (!a || !b) return;
        m_savedPositions.push_back(a->getPosition());
        // Only reached when the first item is itself the priority; a later one is caught as b one
        // pass earlier.
        if (a == priority) {
            a->setPositionY(top);
            return;
        }
        a->setPositionY(b->getPositionY());
        if (b == priority) {
            m_savedPositions.push_back(b->getPosition());
            b->setPositionY(top);
            return;
        }
    }
}

// The order follows the child tree, not the positions on screen, so it stays the same after a
// reordering; resetSidePanel depends on that. The returned pointers are not retained.
std::vector<engine::Node*> DressupScrollView::getItems(engine::Node* node) {
    engine::Array* found = engine::Array::create();
    for (engine::Node* child : node->getChildren())
        KZLayer::getChildrenOfType<KZPressableSprite>(found, child);
    std::vector<engine::Node*> items;
    for (engine::Ref* item : found->objects()) items.push_back(static_cast<engine::Node*>(item));
    return items;
}

int DressupScrollView::getNumberOfVisibleItems(const std::vector<engine::Node*>& items) {
    // The view's own space, where the corners are converted to, not its box in the parent.
    const engine::Rect view(0, 0, getViewSize().width, getViewSize().height);
    int visible = 0;
    for (engine::Node* item : items) {
        if (!item->getParent()) continue;
        const engine::Vec2 corner = item->getBoundingBox().origin;
        // The bounding box is in the parent's space, so its origin corner goes through world space
        // into the view's. Only that corner decides: an item that is partly in view but has its
        // origin outside is not counted.
        visible += view.containsPoint(convertToNodeSpace(item->getParent()->convertToWorldSpace(corner)));
    }
    return visible;
}

// Returns the container to move up, or null when there is no scene to ask, when an empty tool with
// a quantity overlay is already in view, or when nothing further down qualifies. The visible count
// serves as an index, so the visible items are taken to lead the list.
engine::Node* DressupScrollView::findPriorityNode() {
    auto* scene = dynamic_cast<PetSceneToolQueries*>(viewControllerOf(this));
    if (!scene) return nullptr;
    const std::vector<engine::Node*> items = getItems(this);
    const std::size_t visible = static_cast<std::size_t>(getNumberOfVisibleItems(items));
    for (std::size_t i = 0; i < visible && i < items.size(); ++i) {
        if (scene->getToolCount(toolIdOf(items[i])) == 0 && scene->getOverlay(items[i], kQuantityOverlay))
            return nullptr;
    }
    for (std::size_t i = visible; i < items.size(); ++i) {
        const std::string toolId = toolIdOf(items[i]);
        // Only a count of exactly 0 is empty, so a tool reporting -1 is passed over. At level 3 a
        // tool that requires level 4 is skipped and the search goes on.
        if (items[i]->getParent() && scene->getToolCount(toolId) == 0 &&
            m_currentLevel >= scene->getToolRequiredLevel(toolId))
            return items[i]->getParent();
    }
    return nullptr;
}

void DressupScrollView::resetSidePanel() {
    const std::vector<engine::Node*> items = getItems(this);
    for (std::size_t i = 0; !m_savedPositions.empty() && i < items.size(); ++i) {
        if (engine::Node* container = items[i]->getParent()) container->setPosition(m_savedPositions.front());
        // Dropped even when the item has no parent, so that the remaining positions stay matched
        // to their items.
        m_savedPositions.pop_front();
    }
}
