/*
 * Fills a group of child nodes, its slots, with images or inventory items on notification, and
 * drives the scroll view around it. Entering the stage gathers and hides the slots, reads the
 * layout's properties, loads the inventory layout and takes over as scroll delegate; leaving
 * undoes these ties. A notification is tried as inventory data, then as a scroll command, then as
 * a list of images. The scroll arithmetic rests on m_direction, m_cellSize and m_lines, so they
 * have to be set before an offset or a size is worked out.
 */
#include "nodes/KZSpriteGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/layout/AnimationManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBase.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZCcbParseHelper.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/NodeSubscription.h"
#include "nodes/ViewControllerOf.h"

namespace {

constexpr char kScrollButtonsKey[] = "KZSpriteGroup.updateScrollButtons";
constexpr char kMissingSpriteTitle[] = "KZSpriteGroup without inventoryCcbi needs sprite children";

float propertyOr(const CCBDynamicProperties& properties, const char* name, float fallback) {
    return properties.hasProperty(name) ? properties.getFloatProperty(name) : fallback;
}

bool flagOr(const CCBDynamicProperties& properties, const char* name, bool fallback) {
    return properties.hasProperty(name) ? properties.getBoolProperty(name) : fallback;
}

// Searches by root node, because the group keeps the managers it loaded and not the controller's
// keys for them.
bool knowsLayout(KZViewController* controller, const engine::Node* root) {
    for (const std::string& key : controller->getAnimationManagerKeys()) {
        KZCCBAnimationManager* manager = controller->getAnimationManager(key);
        if (manager && manager->getRootNode() == root) return true;
    }
    return false;
}

}  // namespace

KZSpriteGroup* KZSpriteGroup::create() { return createInitialised(); }

// Covers a group destroyed while it still holds content. What onExit has let go is already out of
// these lists, so nothing is released twice.
KZSpriteGroup::~KZSpriteGroup() {
    clearPendingItems();
    removeAllClones();
    for (engine::AnimationManager* manager : m_animationManagers) manager->release();
    setInventory(nullptr);
}

bool KZSpriteGroup::init() { return true; }

void KZSpriteGroup::onEnterTransitionDidFinish() {
    KZObserverNodeT<engine::Node>::onEnterTransitionDidFinish();
    // The slots have to be known before readProperties, which may measure them for the cell size.
    // The properties in turn come before the subscription below, which needs the notification
    // name.
    initAvailableNodes();
    m_nextSlot = 0;
    readProperties();
    if (hasProperty("inventoryCcbi")) {
        const std::string file = getStringProperty("inventoryCcbi");
        // The layout is read by its asset name; the content service only tells whether it is there.
        if (KZS::CMService::lookForFile(file).empty()) {
            // The group then has no inventory, and showImages fills sprite slots directly instead.
            KZS::qx_alert_user("File not Found", file);
        } else {
            setInventory(loadNode(file));
        }
    }
    if (!m_inventoryNotification.empty()) {
        // onNotification chooses its branch by the id in the payload, so the notification's name
        // is put into a payload before the call is passed on.
        subscribeOnce(this, m_inventoryNotification,
                      [this](const std::string& name, const KZS::NotificationData& data) {
                          KZS::NotificationData named = data;
                          named.dictionary = payloadNamed(name, data.dictionary);
                          onNotification(named);
                      });
    }
    // The view is remembered so that onExit deals with the same one it was attached to here,
    // without searching the parents again.
    if ((m_delegatedView = getScrollView())) m_delegatedView->setDelegate(this);
    if (KZViewController* controller = getController()) controller->registerNodeTouchObserver(this);
}

void KZSpriteGroup::onExit() {
    KZObserverNodeT<engine::Node>::onExit();
    unscheduleAllCallbacks();
    removeAllClones();
    if (KZViewController* controller = getController()) {
        controller->unregisterNodeTouchObserver(this);
        controller->unregisterAnimationManager(this);
    }
    // The scroll view must not call a group that has gone.
    if (m_delegatedView && m_delegatedView->getDelegate() == this) m_delegatedView->setDelegate(nullptr);
    m_delegatedView = nullptr;
    clearPendingItems();
    // Done while the group still holds the inventory root, which is among the roots looked up
    // there.
    unregisterLoadedAnimations();
    setInventory(nullptr);
}

void KZSpriteGroup::readProperties() {
    // The row flag wins by being present, not by being true: with "useAsRowTemplate" set to false,
    // "useAsColTemplate" is not read.
    if (hasProperty("useAsRowTemplate")) {
        m_templateMode = getBoolProperty("useAsRowTemplate");
        if (m_templateMode) m_direction = DirectionRows;
    } else if (hasProperty("useAsColTemplate")) {
        m_templateMode = getBoolProperty("useAsColTemplate");
        if (m_templateMode) m_direction = DirectionColumns;
    }
    // "rowHeight" also switches the direction to rows, whichever template flag was read above,
    // while "colWidth" gives only the size.
    if (hasProperty("rowHeight")) {
        m_cellSize = getFloatProperty("rowHeight");
        m_direction = DirectionRows;
    } else if (hasProperty("colWidth")) {
        m_cellSize = getFloatProperty("colWidth");
    } else if (m_direction != DirectionNone) {
        // Without a given size the cell takes the largest extent among the group and its slots: a
        // group 100 wide with slots of 80 and 120 gets columns of 120.
        float widest = m_direction == DirectionColumns ? getContentSize().width : getContentSize().height;
        for (engine::Node* slot : m_slots) {
            const engine::Size size = slot->getBoundingBox().size;
            widest = std::max(widest, m_direction == DirectionColumns ? size.width : size.height);
        }
        m_cellSize = widest;
    }
    m_inventoryNotification = getStringProperty("notificationForInventory");
    m_underlayLayout = getStringProperty("itemUnderlayCcbi");
    m_overlayLayout = getStringProperty("itemOverlayCcbi");
    m_extraMargin = propertyOr(*this, "extraMargin", 0);
    m_itemAnimation = getStringProperty("itemAnimationName");
    // The interval is read only when an animation is named, and does not go below 0.01 seconds,
    // which is also what an absent property gives.
    if (!m_itemAnimation.empty())
        m_itemInterval = std::max(0.01f, propertyOr(*this, "itemAnimationInterval", 0));
    m_cloneAnimation = getStringProperty("itemCloneAnimationName");
    m_fillBackwards = flagOr(*this, "fillInBackwards", false);
    m_bounceRange = propertyOr(*this, "bounceRange", 0);
    m_canScaleUp = flagOr(*this, "canScaleUp", true);
    m_canScaleDown = flagOr(*this, "canScaleDown", true);
    m_canFit1D = flagOr(*this, "canFit1D", true);
}

void KZSpriteGroup::initAvailableNodes() {
    m_slots.clear();
    const bool keepChildren = flagOr(*this, "keepPlacesholdersAsIs", false);
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* slot : children) {
        // Items the group added itself are children too, and must not be taken for slots.
        if (std::find(m_clones.begin(), m_clones.end(), slot) != m_clones.end()) continue;
        m_slots.push_back(slot);
        // Slots stay hidden as placeholders; showImages makes a sprite slot visible once it has
        // its texture.
        slot->setVisible(false);
        slot->setLocalZOrder(1000);
        if (!keepChildren) slot->removeAllChildren();
    }
}

// Template mode reuses its slots in a circle: with 3 slots the fourth call returns the first again
// and raises m_lineCycle. Otherwise each slot is handed out once and leaves the list, so the
// fourth call returns null until initAvailableNodes refills it.
engine::Node* KZSpriteGroup::getNextNode() {
    if (m_templateMode) {
        if (m_slots.empty()) return nullptr;
        if (m_nextSlot >= m_slots.size()) {
            m_nextSlot = 0;
            ++m_lineCycle;
        }
        return m_slots[m_nextSlot++];
    }
    if (m_slots.empty()) return nullptr;
    engine::Node* slot = m_slots.front();
    m_slots.erase(m_slots.begin());
    return slot;
}

// Returns null without a controller or when loading fails. The group retains the layout's
// animation manager, not the root, so a caller that keeps the root must retain it itself, as
// setInventory does.
engine::Node* KZSpriteGroup::loadNode(const std::string& file) {
    KZViewController* controller = getController();
    engine::Node* root = controller ? controller->loadNode(file, true, false) : nullptr;
    if (engine::AnimationManager* manager = root ? engine::AnimationManager::ofDocumentRoot(root) : nullptr) {
        manager->retain();
        m_animationManagers.push_back(manager);
    }
    return root;
}

// The controller keeps the timelines of every layout it loads: those the group loaded go with
// the group's content, and a manager the controller no longer knows calls nobody back.
void KZSpriteGroup::unregisterLoadedAnimations() {
    KZViewController* controller = getController();
    for (engine::AnimationManager* manager : m_animationManagers) {
        engine::Node* root = manager->getRootNode();
        if (controller && root) {
            // Has to be checked before the unregistering below, after which the controller could
            // no longer be asked whether it knew this layout.
            if (!knowsLayout(controller, root)) manager->setDelegate(nullptr);
            controller->unregisterAnimationManager(root);
        }
        // Balances the retain in loadNode, also when there is no controller or root to unregister
        // with.
        manager->release();
    }
    m_animationManagers.clear();
}

// The inventory root runs while the group holds it; a root that already runs (one on stage)
// is neither entered twice nor left by the group.
void KZSpriteGroup::setInventory(engine::Node* inventory) {
    // Setting the held root again must do nothing: the release below could otherwise destroy the
    // node about to be retained.
    if (inventory == m_inventory) return;
    if (m_inventory) {
        // The group ends only a run it began itself, and only if the node has not already been
        // left by other means.
        if (m_inventoryEntered && m_inventory->isRunning()) m_inventory->onExit();
        m_inventory->release();
    }
    m_inventory = inventory;
    m_inventoryEntered = m_inventory && !m_inventory->isRunning();
    if (!m_inventory) return;
    m_inventory->retain();
    if (m_inventoryEntered) m_inventory->onEnter();
}

void KZSpriteGroup::removeAllClones() {
    for (engine::Node* clone : m_clones) {
        // The group holds a reference of its own to each clone, so the clone outlives its removal
        // and is let go by the release that follows. Whatever is put into m_clones must be
        // retained.
        clone->removeFromParentAndCleanup(true);
        clone->release();
    }
    m_clones.clear();
}

void KZSpriteGroup::onNotification(const KZS::NotificationData& data) {
    const std::string id = data.dictionary ? data.dictionary->valueForKey("notificationId") : std::string();
    if (id.empty()) return;
    // The id is not empty at this point, so a group without an inventory notification cannot match
    // by accident.
    if (id == m_inventoryNotification) {
        handleNotificationForInventory(data.dictionary);
        return;
    }
    const std::string command = getStringProperty("on" + id);
    // A scroll word has to be caught before the split, or it would be looked up as an image name.
    if (runScrollCommand(command)) return;
    showImages(KZCcbParseHelper::split(command, ','), getStringProperty("directory"));
}

// The result tells whether the word is a scroll command, not whether anything moved, so the caller
// does not go on to treat it as an image.
bool KZSpriteGroup::runScrollCommand(const std::string& command) {
    if (command != "row-up" && command != "row-down" && command != "page-up" && command != "page-down" &&
        command != "run-item-animation")
        return false;
    engine::ScrollView* scroll = getScrollView();
    // "run-item-animation" is accepted here but scrolls nothing. The size test also protects the
    // divisions by m_cellSize below.
    if (!scroll || command == "run-item-animation" || m_cellSize <= 0) return true;
    // Offsets run from view - content up to 0. With a view of 300, content of 1000 and cells of
    // 100, row-up from -650 stops at -700 instead of reaching -750, and row-down from there gives
    // -600.
    const int view =
        static_cast<int>(alongAxis(engine::Vec2(scroll->getViewSize().width, scroll->getViewSize().height)));
    const int content =
        static_cast<int>(alongAxis(engine::Vec2(getContentSize().width, getContentSize().height)));
    const int offset = static_cast<int>(alongAxis(scroll->getContentOffset()));
    const int cell = static_cast<int>(m_cellSize);
    // Whole cells that fit in the view. A page moves one cell less, so a line stays in sight as a
    // reference: a view of 300 with cells of 100 moves by 200.
    const int page = static_cast<int>(std::floor(view / m_cellSize));
    int target = offset;
    if (command == "row-up") {
        target = std::max(view - content, offset - cell);
    } else if (command == "row-down") {
        target = std::min(offset + cell, 0);
    } else if (command == "page-up") {
        target = std::max(view - content, offset - cell * (page - 1));
    } else if (m_direction != DirectionRows || std::ceil(view / m_cellSize) < m_lines) {
        // Rows get here only with more lines than the view can show, at least 4 for a view of 300
        // with cells of 100; otherwise the offset stays as it was. Columns skip that test.
        target = std::min(offset + cell * (page - 1), 0);
    }
    scroll->setContentOffset(onAxis(scroll->getContentOffset(), static_cast<float>(target)), true);
    return true;
}

void KZSpriteGroup::showImages(const std::vector<std::string>& images, const std::string& directory) {
    if (images.empty()) return;
    // The minimum of 1 prevents a division by zero when no slot is left. The line count rounds up:
    // 7 images over 3 slots give (7 + 2) / 3 = 3 lines.
    const std::size_t slots = std::max<std::size_t>(1, m_slots.size());
    m_lines = static_cast<int>((images.size() + slots - 1) / slots);
    for (const std::string& image : images) {
        engine::Node* slot = getNextNode();
        if (m_inventory && slot) {
            addInventoryItem(slot, image, nullptr, false);
            continue;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(slot);
        // A null slot fails the cast as well, so running out of slots and meeting a child that is
        // no sprite both end here, and the remaining images are not shown.
        if (!sprite) {
            KZS::qx_alert_user(kMissingSpriteTitle, image);
            return;
        }
        // An empty entry still uses up its slot: "a.png,EMPTY,b.png" leaves a gap between the two
        // images.
        if (image.empty() || image == "EMPTY") {
            sprite->setVisible(false);
            continue;
        }
        engine::Texture2D* texture =
            engine::Director::getInstance()->getTextureCache()->addImage(directory + image);
        // A texture that does not load uses up its slot too, and leaves the sprite as it was.
        if (!texture) continue;
        sprite->setTexture(texture);
        // The rect is taken from the new texture, because the slot may have carried an image of
        // another size.
        const engine::Size size = texture->getContentSize();
        sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        sprite->setVisible(true);
    }
}

// Records where the content stood when the touch began, so scrollViewDidScroll can measure the
// drag. Returning false leaves the touch to others.
bool KZSpriteGroup::nodeTouchBegan(engine::Node*, engine::Touch*, engine::Event*) {
    if (engine::ScrollView* scroll = getScrollView()) m_touchStartOffset = scroll->getContentOffset();
    return false;
}

void KZSpriteGroup::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_bounceRange > 0 && !m_correctingBounce) {
        // The bounce range is a share of the view size: 0.1 of a view 400 wide lets the content go
        // 40 past either end.
        const engine::Size size = view->getViewSize();
        const engine::Vec2 reach(size.width * m_bounceRange, size.height * m_bounceRange);
        const engine::Vec2 low = view->minContainerOffset() - reach;
        const engine::Vec2 high = view->maxContainerOffset() + reach;
        const engine::Vec2 offset = view->getContentOffset();
        const engine::Vec2 clamped(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
        // setContentOffset can call back into this method, so the flag keeps one correction from
        // starting another.
        m_correctingBounce = true;
        if (clamped != offset) view->setContentOffset(clamped, false);
        m_correctingBounce = false;
    }
    const float delta = m_direction == DirectionColumns ? view->getContentOffset().x - m_touchStartOffset.x
                                                        : view->getContentOffset().y - m_touchStartOffset.y;
    // Beyond a quarter of a cell the touch counts as a drag, and untouch keeps the buttons in the
    // group from ending it as a press. With cells of 100 that is any distance over 25, in either
    // direction.
    if (std::fabs(delta) > m_cellSize * 0.25f) {
        // A type added to this collection must implement KZTouchableToolInterface, because the
        // cast below relies on it.
        engine::Array* pressables = engine::Array::create();
        KZLayer::getChildrenOfType<KZPressableNode>(pressables, this);
        KZLayer::getChildrenOfType<KZPressableSprite>(pressables, this);
        for (engine::Ref* node : pressables->objects())
            dynamic_cast<KZTouchableToolInterface*>(node)->untouch();
    }
    // Handed to the scheduler, so the controller is not notified from inside the scroll view's
    // callback.
    scheduleOnce([this](float dt) { updateScrollButtons(dt); }, 0, kScrollButtonsKey);
}

void KZSpriteGroup::updateScrollButtons(float) {
    KZViewController* controller = getController();
    engine::ScrollView* scroll = getScrollView();
    // The "name" property forms the prefix of the notifications, so a group without one announces
    // nothing.
    if (!hasProperty("name") || !controller || !scroll) return;
    const std::string name = getStringProperty("name");
    const int view =
        static_cast<int>(alongAxis(engine::Vec2(scroll->getViewSize().width, scroll->getViewSize().height)));
    const int content =
        static_cast<int>(alongAxis(engine::Vec2(getContentSize().width, getContentSize().height)));
    const int offset = static_cast<int>(alongAxis(scroll->getContentOffset()));
    // Uses the same limits as runScrollCommand. With a view of 300 and content of 1000, an offset
    // of -700 gives cannotScrollUp and canScrollDown, and an offset of 0 the reverse.
    controller->notify(name + (view - content < offset ? ".canScrollUp" : ".cannotScrollUp"));
    controller->notify(name + (offset < 0 ? ".canScrollDown" : ".cannotScrollDown"));
}

// Returns how many slots the view shows at once: 3 per line in a view 350 high with rows of 100
// gives 9. Without a scroll view it is a single line's worth.
int KZSpriteGroup::updateBounds(int slotsPerLine) {
    // Relies on m_lines being up to date: a margin of 20 and 5 lines of 100 give 520.
    const float length = m_extraMargin + m_cellSize * m_lines;
    const engine::Size own = getContentSize();
    setContentSize(m_direction == DirectionRows ? engine::Size(own.width, length)
                                                : engine::Size(length, own.height));
    engine::ScrollView* scroll = getScrollView();
    if (!scroll) return slotsPerLine;
    // The container is resized through the scroll view, and other nodes on the way up directly, so
    // the scrollable area follows the group's new size.
    for (engine::Node* node = getParent(); node && node != scroll; node = node->getParent()) {
        if (node == scroll->getContainer()) {
            scroll->setContentSize(getContentSize());
        } else {
            node->setContentSize(getContentSize());
        }
    }
    const engine::Size view = scroll->getViewSize();
    int fitting = 0;
    if (m_direction == DirectionRows) {
        // This is the low end of the offset range, where the first rows show: a view of 300 and a
        // length of 520 give -220. Columns start at 0 instead.
        scroll->setContentOffset(engine::Vec2(0, view.height - length), false);
        fitting = m_cellSize > 0 ? static_cast<int>(std::floor(view.height / m_cellSize)) : 0;
    } else {
        scroll->setContentOffset(engine::Vec2(0, 0), false);
        // Columns round up and so count one that is only partly visible, while rows round down:
        // 350 over 100 gives 4 columns but 3 rows.
        fitting = m_cellSize > 0 ? static_cast<int>(std::ceil(view.width / m_cellSize)) : 0;
    }
    scroll->updateInset();
    return slotsPerLine * fitting;
}

engine::ScrollView* KZSpriteGroup::getScrollView() {
    return KZLayer::getParentOfType<engine::ScrollView>(this);
}

KZViewController* KZSpriteGroup::getController() { return viewControllerOf(this); }

// Only DirectionRows selects y; a group with no direction is treated like columns. Sizes are
// passed in as points, so offsets and extents share this one choice.
float KZSpriteGroup::alongAxis(const engine::Vec2& point) const {
    return m_direction == DirectionRows ? point.y : point.x;
}

// Replaces the scrolling coordinate and keeps the other one, so a scroll command does not shift
// the content sideways.
engine::Vec2 KZSpriteGroup::onAxis(const engine::Vec2& point, float value) const {
    return m_direction == DirectionRows ? engine::Vec2(point.x, value) : engine::Vec2(value, point.y);
}
