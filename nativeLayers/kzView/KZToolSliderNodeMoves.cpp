/*
 * Runs the shelf's movements: paging, closing the gap of a used-up tool, and adding newly unlocked
 * tools. m_placeholders lists the slots from left to right and m_order the tool ids in display
 * order, with tools that have no slot parked in m_toolsContainer, so both lists must change in
 * step. Paging and closing a gap span several notifications: a handler sets m_movement, adds the
 * awaited ends to m_pendingMoves and sends the moves, then onPlaceHolderMoveEnded counts down and
 * runs the next step. Until m_movement is None again, further paging and consumption are refused.
 */
#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZGlow.h"
#include "nativeLayers/kzView/KZToolSliderNode.h"
#include "nativeLayers/kzView/ToolSliderNames.h"

namespace Nuzzlepod {

namespace {

enum Movement { None = 0, PageLeft = 1, PageRight = 2, ConsumeCollapse = 3, ConsumeClose = 4 };

bool isUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

template <typename T>
void rotateFirstToEnd(std::vector<T>& items) {
    if (!items.empty()) std::rotate(items.begin(), items.begin() + 1, items.end());
}

// In reverse order the last item comes first, so A B C becomes C A B. On an empty vector rbegin()
// + 1 would step out of range.
template <typename T>
void rotateLastToFront(std::vector<T>& items) {
    if (!items.empty()) std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
}

}  // namespace

void KZToolSliderNode::onPlaceHolderPressed(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    std::string pressed = data.dictionary->valueForKey("notificationId");
    const std::string suffix = ".pressed";
    // Dropping the last eight characters turns "slot2.pressed" into "slot2", the form that is
    // compared with the placeholders' toolId property.
    if (pressed.size() >= suffix.size()) pressed.erase(pressed.size() - suffix.size());
    for (const NodeRef& placeholder : m_placeholders) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(placeholder.get());
        if (!properties || properties->getStringProperty(SliderNames::ToolId) != pressed) continue;
        if (isPlaceHolderEmpty(placeholder.get())) {
            KZS::NotificationCenter::sharedNotificationCenter()->post(m_shelfId + "EmptyPlaceHolderPressed",
                                                                      nullptr);
            notify(SNT_EmptyPlaceHolderPressed, placeholder.get());
        }
        return;
    }
}

bool KZToolSliderNode::canPage(const KZS::NotificationData& data) {
    if (!data.dictionary) {
        SliderNames::assertion(__LINE__, "payload.dictionary");
        return false;
    }
    const bool moveLocked =
        !m_moveLockName.empty() && KZS::CVarsContainer::instance()->get(m_moveLockName) == 1.0f;
    return m_enabled && !moveLocked && m_movement == None;
}

void KZToolSliderNode::onSlideLeft(const KZS::NotificationData& data) {
    if (!canPage(data)) return;
    const unsigned n = m_placeholderCount;
    // Every move is awaited before the first is sent, so ends that come at once cannot
    // finish the movement early.
    m_movement = PageLeft;
    // One tool fewer than slots leaves the last slot spare. With n = 4, A B C _ first becomes _ B
    // C A, so the empty slot is the one that jumps to the right end, giving B C A _.
    // SlideLeftStep2 rotates m_order to match.
    if (m_order.size() == n - 1)
        swapNodeParent(toolNode(m_order[0]), m_placeholders[0].get(), m_placeholders[n - 1].get());
    const std::vector<NodeRef> moving = m_placeholders;
    m_leftJumper = moving[0];
    rotateFirstToEnd(m_placeholders);
    m_pendingMoves += static_cast<int>(n);
    notify(SNT_SetLocation, moving[0].get(), n);
    for (unsigned k = 1; k < n; ++k) notify(SNT_MoveLeft, moving[k].get(), k);
}

// Runs once the jumping slot stands at the right end. With n = 4 and tools A to F it still holds
// A: A is parked and m_order[4], which is E, replaces it, so the shelf reads B C D E. With exactly
// n tools the slot keeps its tool. The indexes mean the old order, so the rotation comes last.
void KZToolSliderNode::SlideLeftStep2() {
    const unsigned n = m_placeholderCount;
    if (m_order.size() > n) {
        swapNodeParent(toolNode(m_order[0]), m_leftJumper.get(), m_toolsContainer.get());
        swapNodeParent(toolNode(m_order[n]), m_toolsContainer.get(), m_leftJumper.get());
    }
    rotateFirstToEnd(m_order);
    m_leftJumper = NodeRef();
    m_movement = None;
}

// Mirrors onSlideLeft: the last slot jumps to location 1 and the slot at index k goes to location
// k + 2. A spare slot is dealt with after the moves, in SlideRightStep2.
void KZToolSliderNode::onSliderRight(const KZS::NotificationData& data) {
    if (!canPage(data)) return;
    const unsigned n = m_placeholderCount;
    m_movement = PageRight;
    const std::vector<NodeRef> moving = m_placeholders;
    m_rightJumper = moving[n - 1];
    rotateLastToFront(m_placeholders);
    m_pendingMoves += static_cast<int>(n);
    for (unsigned k = 0; k + 1 < n; ++k) notify(SNT_MoveRight, moving[k].get(), k + 2);
    notify(SNT_SetLocation, moving[n - 1].get(), 1);
}

void KZToolSliderNode::SlideRightStep2() {
    const unsigned n = m_placeholderCount;
    if (m_order.size() > n) {
        swapNodeParent(toolNode(m_order[n - 1]), m_rightJumper.get(), m_toolsContainer.get());
        swapNodeParent(toolNode(m_order.back()), m_toolsContainer.get(), m_rightJumper.get());
    } else if (m_order.size() == n - 1) {
        // With n = 4, A B C _ has become _ A B C after the empty slot jumped to the front. Moving
        // C into it gives C A B _, with the spare slot on the right again.
        swapNodeParent(toolNode(m_order.back()), m_placeholders[n - 1].get(), m_rightJumper.get());
    }
    rotateLastToFront(m_order);
    m_rightJumper = NodeRef();
    m_movement = None;
}

void KZToolSliderNode::moveFirstToolToTheRightSpare() {
    const unsigned n = m_placeholderCount;
    swapNodeParent(toolNode(m_order[0]), m_placeholders[0].get(), m_placeholders[n - 1].get());
    rotateFirstToEnd(m_order);
}

void KZToolSliderNode::onToolConsumed(const KZS::NotificationData& data) {
    if (!data.dictionary) return SliderNames::assertion(__LINE__, "payload.dictionary");
    const std::string id = data.dictionary->valueForKey(SliderNames::ToolId);
    engine::Node* tool = toolNode(id);
    // Only a count of 0 has run out: -1 is a tool without a stock.
    if (!tool || (m_model && m_model->getToolCount(id) != 0) || m_movement != None) return;
    // A tool off the shelf's order has no place to give up: moving it would duplicate another.
    if (std::find(m_order.begin(), m_order.end(), id) == m_order.end()) return;
    // Only a placeholder of the shelf can be emptied: a tool on one without an "Attacher" hangs
    // on the placeholder itself, whose parent is no placeholder to close the gap after.
    engine::Node* placeholder = placeholderHolding(tool);
    m_movement = ConsumeCollapse;
    // The tool is parked at once, but when a slot collapses its id stays in m_order until
    // ToolConsumedStep3, so size checks before that still count it.
    m_consumedTool = id;
    m_emptiedPlaceholder = placeholder;
    swapNodeParent(tool, placeholder, m_toolsContainer.get());
    // A parked tool has no placeholder to collapse: waiting for its moves would hang the shelf.
    if (placeholder && m_order.size() > m_lastIndex) {
        notify(SNT_CollapsePlaceHolder, placeholder);
        if (m_order.size() == m_placeholderCount - 1) moveFirstToolToTheRightSpare();
        m_pendingMoves += m_location == "kitchen" ? 2 : 1;
        return;
    }
    m_order.erase(std::remove(m_order.begin(), m_order.end(), id), m_order.end());
    m_consumedTool.clear();
    m_emptiedPlaceholder = NodeRef();
    notifyHasTools();
    m_movement = None;
}

void KZToolSliderNode::ToolConsumedStep2() {
    const unsigned n = m_placeholderCount;
    // The erase below needs a valid position. The slot came from m_placeholders, and paging, which
    // reorders that list, is refused during a consumption.
    const auto emptied = std::find(m_placeholders.begin(), m_placeholders.end(), m_emptiedPlaceholder);
    const unsigned index = static_cast<unsigned>(emptied - m_placeholders.begin());
    const std::vector<NodeRef> moving = m_placeholders;
    m_placeholders.erase(emptied);
    m_placeholders.push_back(m_emptiedPlaceholder);
    m_movement = ConsumeClose;
    // Counts the jump plus the slots to the right of the gap. With n = 5 and index 1, the emptied
    // slot goes to location 5 and indexes 2, 3 and 4 move left, so four ends are awaited.
    m_pendingMoves += static_cast<int>(n - index);
    notify(SNT_SetLocation, m_emptiedPlaceholder.get(), n);
    for (unsigned k = index + 1; k < n; ++k) notify(SNT_MoveLeft, moving[k].get(), k);
    notify(SNT_UnCollapsePlaceHolder, m_emptiedPlaceholder.get());
}

void KZToolSliderNode::ToolConsumedStep3() {
    m_order.erase(std::remove(m_order.begin(), m_order.end(), m_consumedTool), m_order.end());
    // The emptied slot is now the last one. With n = 4 and A B C D E, using up B leaves A C D E,
    // and m_order[3], which is E, comes out of the container to fill it. With fewer than n tools
    // left it stays empty.
    if (m_order.size() >= m_placeholderCount)
        swapNodeParent(toolNode(m_order[m_placeholderCount - 1]), m_toolsContainer.get(),
                       m_emptiedPlaceholder.get());
    if (m_order.size() == m_lastIndex) setButtonsEnabled(false);
    m_consumedTool.clear();
    m_emptiedPlaceholder = NodeRef();
    notifyHasTools();
    m_movement = None;
}

// Only this shelf's moves count: an end that names a node of another shelf is not ours.
bool KZToolSliderNode::isOwnMove(const KZS::NotificationData& data) const {
    // An end that names no node counts as this shelf's, while node text that resolves to no node
    // does not.
    if (!data.dictionary) return true;
    if (auto* node = dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj")))
        return isUnder(node, this);
    const std::string text = data.dictionary->valueForKey("node");
    if (text.empty()) return true;
    engine::Node* node = KZGlow::atollnode(text);
    return node && isUnder(node, this);
}

void KZToolSliderNode::onPlaceHolderMoveEnded(const KZS::NotificationData& data) {
    if (!isOwnMove(data) || m_pendingMoves <= 0) return;
    if (--m_pendingMoves > 0) return;
    switch (m_movement) {
        case PageLeft:
            return SlideLeftStep2();
        case PageRight:
            return SlideRightStep2();
        case ConsumeCollapse:
            return ToolConsumedStep2();
        case ConsumeClose:
            return ToolConsumedStep3();
    }
    SliderNames::assertion(
        __LINE__, "Got placeHolderMoveEnded notification, with uncrecognizable movement in progress.");
}

// Empties the leftmost slot and puts its tool at the end of m_order, making room for onLevelUp.
// With n - 1 tools it moves to the free right slot; on a fuller shelf it is parked.
void KZToolSliderNode::undoLeftSpare() {
    if (m_order.size() == m_placeholderCount - 1) {
        moveFirstToolToTheRightSpare();
    } else if (m_order.size() > m_lastIndex) {
        swapNodeParent(toolNode(m_order[0]), m_placeholders[0].get(), m_toolsContainer.get());
        rotateFirstToEnd(m_order);
    }
}

void KZToolSliderNode::onLevelUp(const KZS::NotificationData&) {
    updateVisibility();
    if (!m_model || m_placeholderCount == 0) return;
    std::vector<std::string> unlocked;
    // A tool already on the shelf is not added twice.
    for (const std::string& id : m_model->getAvailableUnlockedTools(m_location)) {
        if (toolNode(id) && std::find(m_order.begin(), m_order.end(), id) == m_order.end())
            unlocked.push_back(id);
    }
    if (unlocked.empty()) return;
    const unsigned n = m_placeholderCount;
    const std::size_t m = m_lastIndex;
    const bool willEnable = unlocked.size() <= m && m_order.size() + unlocked.size() > m;
    const std::size_t t = m_order.size() + unlocked.size() - 1;
    undoLeftSpare();
    bool paging = m_order.size() > m;
    unsigned slot = 1;
    for (const std::string& id : unlocked) {
        if (!paging) {
            while (slot < n && !isPlaceHolderEmpty(m_placeholders[slot].get())) ++slot;
            // t is the final tool count less one. Take n = 5, m_lastIndex = 3, two tools at
            // indexes 1 and 2, and C and D unlocked: t is 3, C fills index 3, and D, reaching
            // index 4, switches to paging so that the right slot stays spare.
            if (slot >= n || (slot == n - 1 && t == m)) paging = true;
        }
        if (!paging) swapNodeParent(toolNode(id), m_toolsContainer.get(), m_placeholders[slot].get());
        // Also the tool that switched paging on: left out of the order it would never show.
        m_order.push_back(id);
    }
    // The last tool added takes the left slot and the front of the order: A B C D becomes D A B C.
    // Others added while paging stay parked until a page brings them in.
    if (paging) {
        swapNodeParent(toolNode(m_order.back()), m_toolsContainer.get(), m_placeholders[0].get());
        rotateLastToFront(m_order);
    }
    // More unlocked tools than slots arrange for paging, but the buttons wait for the next entry.
    if (willEnable) setButtonsEnabled(true);
    notifyHasTools();
}

}  // namespace Nuzzlepod
