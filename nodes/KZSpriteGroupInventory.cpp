/*
 * Fills the group's slots from a payload, one item per timer tick. A payload first sets up the
 * inventory and line count, then its items are queued in a sorted map, and the scheduled callback
 * walks that map with a cursor before adding fillers. Items and fillers share one placement
 * routine, which moves a node out of the inventory, scales it and attaches it between its
 * decorations. Update-only payloads bypass the queue and timer and just send notifications to
 * decorations already placed. Queued items stay retained until the reveal ends or a clear drops
 * them.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationData.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZSpriteBase.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZNode.h"
#include "nodes/KZSpriteGroup.h"

namespace {

constexpr char kRevealKey[] = "KZSpriteGroup.showNextItem";
constexpr char kName[] = "name";

// The text goes through atoi, so "1" counts as set, while "true" or an empty value reads as 0 and
// counts as unset.
bool isNonZero(engine::Dictionary* payload, const char* key) {
    return std::atoi(payload->valueForKey(key).c_str()) != 0;
}

// The filler name: the counter in place of the format's "%d" (the format is payload text,
// never a printf format).
std::string fillerNamed(const std::string& format, int counter) {
    std::string name = format;
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(counter));
    return name;
}

void setTreeOpacity(engine::Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) setTreeOpacity(child, opacity);
}

}  // namespace

void KZSpriteGroup::handleNotificationForInventory(engine::Dictionary* payload) {
    if (!payload) return;
    const std::string filler = payload->valueForKey("filler");
    if (isNonZero(payload, "clear")) resetInventory(filler);
    // An inventory already held is kept, so "ccbi" and "inventory" take effect only on the first
    // payload or after a clear. A non-empty "ccbi" wins over "inventory".
    if (!m_inventory) {
        const std::string file = payload->valueForKey("ccbi");
        if (!file.empty()) {
            setInventory(loadNode(file));
        } else if (auto* inventory = dynamic_cast<engine::Node*>(payload->objectForKey("inventory"))) {
            setInventory(inventory);
        }
    }
    const bool updateOnly = isNonZero(payload, "updateOnly");
    auto* items = dynamic_cast<engine::Array*>(payload->objectForKey("items"));
    const int count = items ? static_cast<int>(items->count()) : 0;
    if (!updateOnly) {
        const int perLine = static_cast<int>(m_slots.size());
        // Rounds up, so 7 items over 3 slots need 3 lines; a group without slots gets 0 instead of
        // a division by zero.
        m_lines = perLine > 0 ? (count + perLine - 1) / perLine : 0;
        m_slotsToFill = perLine;
        if (m_templateMode) {
            m_slotsToFill = updateBounds(perLine);
            if (!filler.empty() && m_slotsToFill > m_lines) {
                const int lines = m_lines;
                m_lines = m_slotsToFill;
                updateBounds(perLine);
                m_lines = lines;
            }
        }
    }
    queueItems(items, updateOnly);
    if (updateOnly) return;
    m_pendingSlot = nullptr;
    m_itemsPlaced = 0;
    m_fillerName = filler;
    m_fillerCounter = 1;
    // Taken after queueing, because a cursor set earlier would miss items that sort before it, or
    // already stand at the end of an empty map.
    m_revealCursor = m_pendingItems.begin();
    if (KZViewController* controller = getController(); controller && !m_cloneAnimation.empty()) {
        for (engine::Node* clone : m_clones) controller->runAnimation(m_cloneAnimation, clone, false);
    }
    // The floor of 0.01 keeps a zero or negative interval from reaching the scheduler.
    schedule([this](float dt) { showNextItem(dt); }, std::max(0.01f, m_itemInterval), kRevealKey);
}

void KZSpriteGroup::resetInventory(const std::string& filler) {
    removeAllClones();
    for (engine::Node* child : getChildren()) child->setScale(0);
    unregisterLoadedAnimations();
    setInventory(nullptr);
    m_lineCycle = 0;
    initAvailableNodes();
    m_nextSlot = 0;
    m_pendingSlot = nullptr;
    m_itemsPlaced = 0;
    m_fillerName = filler;
    m_fillerCounter = 1;
    unschedule(kRevealKey);
    clearPendingItems();
}

// Updates are applied at once. Other items are looked up, given a sort key and retained for the
// reveal; one whose node is in neither the inventory nor the group is dropped silently.
void KZSpriteGroup::queueItems(engine::Array* items, bool updateOnly) {
    if (!items) return;
    std::vector<engine::Ref*> named;
    if (engine::Array* nodes = KZLayer::getChildrenWithProperty(m_inventory, kName)) named = nodes->objects();
    // Reversing the list changes the positions used in the keys, so among items of equal index the
    // last named node is revealed first.
    if (m_fillBackwards) std::reverse(named.begin(), named.end());
    for (engine::Ref* entry : items->objects()) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry);
        if (!item) continue;
        const std::string name = item->valueForKey(kName);
        if (updateOnly) {
            addInventoryItem(nullptr, name, item, true);
            continue;
        }
        engine::Node* node = KZLayer::getChildByProperty(m_inventory, kName, name);
        if (!node) node = KZLayer::getChildByProperty(this, kName, name);
        if (!node) continue;
        // A node found only in the group comes after the inventory's own.
        const int position = static_cast<int>(std::find(named.begin(), named.end(), node) - named.begin());
        // The index outranks the position as long as positions stay below 1000: index 2 at
        // position 5 gives 2005, after index 1 at position 40, which gives 1040. A missing or
        // non-numeric index counts as 0.
        const int key = position + 1000 * std::atoi(item->valueForKey("index").c_str());
        // Retained before the old entry is released, so a dictionary queued twice under one key
        // survives. With equal keys the later item replaces the earlier one.
        item->retain();
        if (engine::Dictionary*& queued = m_pendingItems[key]) queued->release();
        m_pendingItems[key] = item;
    }
}

// Does one step per tick. With 2 items placed and 5 slots to fill, ticks 1 and 2 place items, 3 to
// 5 place fillers, and the sixth stops the timer and releases the queue.
void KZSpriteGroup::showNextItem(float) {
    if (m_revealCursor != m_pendingItems.end()) {
        createItem(m_revealCursor->second);
        ++m_revealCursor;
        return;
    }
    if (m_itemsPlaced < m_slotsToFill) {
        createFiller(nullptr, m_fillerName);
        // Counted even if the filler could not be placed, otherwise the timer would never stop
        // once slots or filler nodes run out.
        ++m_itemsPlaced;
        return;
    }
    unschedule(kRevealKey);
    clearPendingItems();
}

engine::Node* KZSpriteGroup::createItem(engine::Dictionary* item) {
    // A slot left over from an item that was refused is used again, so a skipped item leaves no
    // gap before the next one.
    if (!m_pendingSlot) m_pendingSlot = getNextNode();
    const std::string name = item->valueForKey(kName);
    if (!m_pendingSlot) {
        KZS::qx_alert_user("Out of Placeholder in KZSpriteGroup for", name);
        return nullptr;
    }
    if (!addInventoryItem(m_pendingSlot, name, item, false)) return nullptr;
    engine::Node* slot = m_pendingSlot;
    m_pendingSlot = nullptr;
    ++m_itemsPlaced;
    return slot;
}

// The result is reversed from what one might expect: null means the filler was placed, a slot
// means it is still empty and can be passed in again. The counter advances either way, and an
// empty format places decorations alone.
engine::Node* KZSpriteGroup::createFiller(engine::Node* slot, const std::string& format) {
    if (!slot) slot = getNextNode();
    const std::string name = format.empty() ? std::string() : fillerNamed(format, m_fillerCounter++);
    return addInventoryItem(slot, name, nullptr, false) ? nullptr : slot;
}

engine::Node* KZSpriteGroup::createFillers(int count, const std::string& format) {
    engine::Node* slot = nullptr;
    for (int i = 0; i < count; ++i) slot = createFiller(slot, format);
    return slot;
}

bool KZSpriteGroup::addInventoryItem(engine::Node* slot, const std::string& name, engine::Dictionary* item,
                                     bool updateOnly) {
    engine::Node* found = nullptr;
    if (item || !name.empty()) {
        // Updates search the group because placed nodes have left the inventory.
        found = KZLayer::getChildByProperty(updateOnly ? this : m_inventory, kName, name);
        if (!found && item) {
            // A name already present in the group counts as success without placing anything; only
            // a name found nowhere raises the alert.
            if (updateOnly || KZLayer::getChildByProperty(this, kName, name))
                return KZLayer::getChildByProperty(this, kName, name) != nullptr;
            KZS::qx_alert_user("Inventory Item not Found", name);
            return false;
        }
        auto* properties = dynamic_cast<CCBDynamicProperties*>(found);
        if (properties && properties->hasProperty("skip") && properties->getBoolProperty("skip"))
            return false;
    }
    // Slots run out: nothing to place into.
    if (!updateOnly && !slot) return false;
    if (m_templateMode && !updateOnly) slot = cloneNode(slot, name);
    // An update finds a node by name and then asks it for its tagged decorations. These are
    // children of the slot, so the slot itself must carry the name.
    if (auto* properties = dynamic_cast<CCBDynamicProperties*>(slot))
        properties->setProperty(kName, engine::String::create(name));

    if (updateOnly) {
        if (!found) return false;
        notify(item, found->getChildByTag(kUnderlayTag));
        notify(item, found->getChildByTag(kOverlayTag));
        return true;
    }
    const engine::Size slotSize = slot->getContentSize();
    // The anchor point in the slot's own coordinates: a 100x80 slot anchored at (0.5, 0.5) gives
    // (50, 40).
    const engine::Vec2 center(slot->getAnchorPoint().x * slotSize.width,
                              slot->getAnchorPoint().y * slotSize.height);
    if (found) {
        // Keeps the node alive between leaving its old parent and joining the slot; the release
        // below balances it.
        found->retain();
        found->removeFromParent();
        found->setPosition(center);
        engine::Size size = found->getContentSize();
        const bool byChildren = size.width == 0 || size.height == 0;
        if (byChildren) size = KZGlow::calcBoundingBoxByChildren(found).size;
        // A node whose children give no size either keeps its scale, which also avoids dividing by
        // zero.
        if (size.width > 0 && size.height > 0) {
            const float sx = slotSize.width / size.width;
            const float sy = slotSize.height / size.height;
            // For a 100x100 slot and a 200x50 node the ratios are 0.5 and 2. The larger fills the
            // slot and lets the width overflow to 400; the smaller fits the whole node in at
            // 100x25.
            applyScale(found, m_canFit1D ? std::max(sx, sy) : std::min(sx, sy));
        }
        qxLog(kLogTrace, "QX", "%s for %s is %.2f for size %.0fx%.0f", byChildren ? "Auto-scale" : "Scale",
              name.c_str(), found->getScaleX(), size.width, size.height);
    }
    addDecoration(slot, m_underlayLayout, kUnderlayTag, center, item);
    if (found) {
        slot->addChild(found);
        found->release();
        showAndLoadNextItem(found);
    }
    slot->setVisible(true);
    addDecoration(slot, m_overlayLayout, kOverlayTag, center, item);
    KZViewController* controller = getController();
    // Run on the slot after everything is attached, so item and decorations animate together.
    if (!m_itemAnimation.empty() && controller) controller->runAnimation(m_itemAnimation, slot, false);
    return true;
}

void KZSpriteGroup::addDecoration(engine::Node* slot, const std::string& layout, int tag,
                                  const engine::Vec2& center, engine::Dictionary* item) {
    if (layout.empty()) return;
    engine::Node* decoration = loadNode(layout);
    if (!decoration) return;
    decoration->setPosition(center);
    decoration->setTag(tag);
    // An underlay without an item (a filler's) is shown faded.
    if (tag == kUnderlayTag && !item) setTreeOpacity(decoration, 128);
    slot->addChild(decoration);
    notify(item, decoration);
}

// The scale replaces the node's own rather than multiplying it, and 0 changes nothing. If the
// needed direction is not allowed the old values stay, but the node still ends up uniform: 1.0 by
// 0.5 becomes 1.0 with one-dimensional fit, else 0.5.
void KZSpriteGroup::applyScale(engine::Node* node, float scale) {
    if (scale == 0) return;
    float x = node->getScaleX();
    float y = node->getScaleY();
    if (scale < x || scale < y) {
        if (m_canScaleDown) x = y = scale;
    } else if (scale > x || scale > y) {
        if (m_canScaleUp) x = y = scale;
    }
    node->setScale(m_canFit1D ? std::max(x, y) : std::min(x, y));
}

engine::Node* KZSpriteGroup::cloneNode(engine::Node* slot, const std::string& name) {
    KZNode* clone = KZNode::create();
    // With rows, the first line gets the largest y offset: for cell size 100 and 3 lines the
    // shifts are 200, 100 and 0. Otherwise x grows from 0. The line count must therefore be set
    // before cloning.
    const engine::Vec2 shift =
        m_direction == DirectionRows
            ? engine::Vec2(0, m_cellSize * static_cast<float>(m_lines - m_lineCycle - 1))
            : engine::Vec2(m_cellSize * static_cast<float>(m_lineCycle), 0);
    clone->setPosition(slot->getPosition() + shift);
    clone->setScaleX(slot->getScaleX());
    clone->setScaleY(slot->getScaleY());
    clone->setAnchorPoint(slot->getAnchorPoint());
    clone->setContentSize(slot->getContentSize());
    clone->setRotation(slot->getRotation());
    clone->setSkewX(slot->getSkewX());
    clone->setSkewY(slot->getSkewY());
    if (slot->getParent()) slot->getParent()->addChild(clone);
    clone->setProperty(kName, engine::String::create(name));
    // The clone list holds its own reference besides the parent's.
    clone->retain();
    m_clones.push_back(clone);
    return clone;
}

void KZSpriteGroup::showAndLoadNextItem(engine::Node* node) {
    node->setVisible(true);
    engine::Array* sprites = engine::Array::create();
    KZLayer::getChildrenOfType<KZSpriteBase>(sprites, node);
    for (engine::Ref* sprite : sprites->objects()) static_cast<KZSpriteBase*>(sprite)->loadIfNotLoading();
}

// Walks the whole subtree, giving every observer node each of the item's notifications. Without an
// item, as for fillers, nothing is sent.
void KZSpriteGroup::notify(engine::Dictionary* item, engine::Node* node) {
    if (!item || !node) return;
    auto* notifications = dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"));
    if (!notifications) return;
    for (const std::string& name : notifications->allKeys()) {
        auto* payload = dynamic_cast<engine::Dictionary*>(notifications->objectForKey(name));
        KZS::NotificationData data;
        // Each delivery gets its own copy, so writing the id leaves the item's payload unchanged.
        // An entry that is no dictionary is delivered with the id alone.
        data.dictionary = payload ? payload->copy() : engine::Dictionary::create();
        data.dictionary->setString(name, "notificationId");
        // The centre does not route a post by its sender, so a post would reach every cell's
        // observers: each cell's notifications go to its own nodes alone.
        if (auto* observer = dynamic_cast<KZObserverNodeHelper*>(node)) observer->onNotification(data);
    }
    for (engine::Node* child : node->getChildren()) notify(item, child);
}

// Balances the retain made when queueing, then moves the cursor to the end, since clearing the map
// invalidates a cursor that stood on an entry.
void KZSpriteGroup::clearPendingItems() {
    for (auto& [key, item] : m_pendingItems) item->release();
    m_pendingItems.clear();
    m_revealCursor = m_pendingItems.end();
}
