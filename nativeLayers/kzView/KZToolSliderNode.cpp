/*
 * Builds the shelf when it enters the stage and stores its tool order. onEnter() undoes any
 * earlier build, reads the layout, merges the stored order with the tools the model offers, adds
 * tools that have an overlay, moves tool nodes into placeholders and only then subscribes to
 * notifications. The steps share m_order and depend on this sequence, since tools are found by
 * walking the container that placement takes them out of. With n placeholders and at least n - 1
 * tools, m_order starts with the tool in the left spare, and save() turns it back before writing.
 * A shelf that could not be built keeps m_placeholderCount at 0.
 */
#include "nativeLayers/kzView/KZToolSliderNode.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nativeLayers/kzView/NuzzlepodOndiSceneInterface.h"
#include "nativeLayers/kzView/ToolControllerInterface.h"
#include "nativeLayers/kzView/ToolSliderNames.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace Nuzzlepod {

namespace {

// A null node and a node without properties both give null, so the two helpers below can be called
// on a missing root or button.
CCBDynamicProperties* propertiesOf(engine::Node* node) { return dynamic_cast<CCBDynamicProperties*>(node); }

bool hasText(engine::Node* node, const char* name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

std::string textOf(engine::Node* node, const char* name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties ? properties->getStringProperty(name) : std::string();
}

}  // namespace

KZToolSliderNode* KZToolSliderNode::create() { return createInitialised(); }

KZToolSliderNode::~KZToolSliderNode() {
    // A zero count means there is no built shelf whose order could be stored.
    if (m_placeholderCount > 0) save();
    // The observers capture this object, so they have to be gone before it is.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&m_order);
    unscheduleAllCallbacks();
}

bool KZToolSliderNode::init() { return true; }

void KZToolSliderNode::onEnter() {
    KZObserverNodeT<engine::Node>::onEnter();
    reset();
    KZLayer* root = KZLayer::getRootView(this);
    auto* controller = dynamic_cast<ToolControllerInterface*>(root ? root->getViewController() : nullptr);
    // Without a controller a first entry leaves the model null, and isShown() then rejects every
    // tool.
    if (controller) m_model = controller->getGameCharacter(false);
    if (hasText(root, SliderNames::IsTutorial))
        m_isTutorial = propertiesOf(root)->getBoolProperty(SliderNames::IsTutorial);
    if (!readLayout()) return;
    const bool changed = loadTools();
    // Has to follow loadTools(), because it appends only ids that are not yet in m_order.
    populateLevelOverlayItems("level");
    populateLevelOverlayItems("currency");
    placeInitially();
    // Saved once placed: the stored order starts with the tool at location 2.
    if (changed) save();
    notifyHasTools();
    // Subscribing last keeps the handlers from running on a half-placed shelf.
    observe();
}

void KZToolSliderNode::onEnterTransitionDidFinish() {
    KZObserverNodeT<engine::Node>::onEnterTransitionDidFinish();
    if (m_placeholderCount == 0) return;
    // Paging needs more tools than slots: 5 placeholders leave 3 slots, so the buttons work from 4
    // tools on, the same limit at which placeInitially() fills the left spare.
    setButtonsEnabled(m_order.size() > m_lastIndex);
    updateVisibility();
}

// Tools and order stay as they are: the destructor can still save m_order, and the next onEnter()
// undoes the build.
void KZToolSliderNode::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&m_order);
    unscheduleAllCallbacks();
    KZObserverNodeT<engine::Node>::onExit();
}

// A second entry builds the shelf afresh: the tools go back into the "Tools" container in
// their layout order, and the placeholders, order and subscriptions of the first are dropped.
void KZToolSliderNode::reset() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&m_order);
    for (const NodeRef& tool : m_toolsInLayoutOrder) {
        // The extra reference holds the tool while it has no parent. On a first entry the list is
        // empty, so the container, not yet looked up, is not touched.
        tool->retain();
        tool->removeFromParentAndCleanup(false);
        m_toolsContainer->addChild(tool.get());
        tool->setTag(-1);
        tool->release();
    }
    m_toolsInLayoutOrder.clear();
    m_placeholders.clear();
    m_order.clear();
    m_overlayAdditions.clear();
    m_toolNodes.clear();
    m_placeholderCount = 0;
    m_lastIndex = 0;
    m_movement = 0;
    m_pendingMoves = 0;
    m_enabled = true;
    m_emptiedPlaceholder = m_leftJumper = m_rightJumper = NodeRef();
    m_consumedTool.clear();
}

// Returns false only for fewer than three placeholders or a missing Tools node; other gaps are
// asserted and building goes on.
bool KZToolSliderNode::readLayout() {
    if (!hasProperty(SliderNames::ToolId)) SliderNames::assertion(__LINE__, "Slider has no toolId property");
    if (!hasProperty(SliderNames::Location))
        SliderNames::assertion(__LINE__, "Slider has no location property");
    m_shelfId = getStringProperty(SliderNames::ToolId);
    m_location = getStringProperty(SliderNames::Location);
    if (hasProperty(SliderNames::BlockByMoveLock))
        m_moveLockName = getStringProperty(SliderNames::BlockByMoveLock);

    m_leftButton = KZLayer::getChildByProperty(this, "name", "SliderLeftButton");
    m_rightButton = KZLayer::getChildByProperty(this, "name", "SliderRightButton");
    // A missing button is asserted once; no toolId is then looked up on it.
    if (!m_leftButton)
        SliderNames::assertion(__LINE__, "Left button node not found in ToolSlider");
    else if (!hasText(m_leftButton.get(), SliderNames::ToolId))
        SliderNames::assertion(__LINE__, "Left button has no toodlId");
    if (!m_rightButton)
        SliderNames::assertion(__LINE__, "Right button node not found in ToolSlider");
    else if (!hasText(m_rightButton.get(), SliderNames::ToolId))
        SliderNames::assertion(__LINE__, "Right button has no toodlId");
    m_leftPressName = textOf(m_leftButton.get(), SliderNames::ToolId) + ".pressed";
    m_rightPressName = textOf(m_rightButton.get(), SliderNames::ToolId) + ".pressed";

    engine::Node* placeholders = KZLayer::getChildByProperty(this, SliderNames::ToolId, "PlaceHolders");
    if (!placeholders) SliderNames::assertion(__LINE__, "PlaceHolders node not found in ToolSlider");
    if (placeholders) {
        for (engine::Node* placeholder : placeholders->getChildren()) {
            if (!hasText(placeholder, SliderNames::ToolId))
                SliderNames::assertion(__LINE__,
                                       "Placeholder node without toolId property found in ToolSlider");
            // Index i stands for location i + 1.
            m_placeholders.push_back(placeholder);
        }
    }
    // The two spares and at least one slot between them are required.
    if (m_placeholders.size() < 3) {
        SliderNames::assertion(__LINE__, "ToolSlider must contain at least 3 place holders.");
        m_placeholders.clear();
        return false;
    }
    m_toolsContainer = KZLayer::getChildByProperty(this, SliderNames::ToolId, "Tools");
    // Without the container there are no tools to walk or park: the shelf is not built.
    if (!m_toolsContainer) {
        SliderNames::assertion(__LINE__, "Tools node not found in ToolSlider");
        m_placeholders.clear();
        return false;
    }
    // Set only after the checks, as a non-zero count marks the shelf as built. Five placeholders
    // give m_lastIndex 3, which is both the number of slots and the index of the last one.
    m_placeholderCount = static_cast<unsigned>(m_placeholders.size());
    m_lastIndex = m_placeholderCount - 2;
    return true;
}

// Any count other than zero shows the tool, a negative one included.
bool KZToolSliderNode::isShown(const std::string& toolId) const {
    return m_model && (m_model->isToolObtainable(toolId) || m_model->getToolCount(toolId) != 0);
}

bool KZToolSliderNode::loadTools() {
    KZS::UserDataCloudAdapter* userData = KZS::UserDataCloudAdapter::instance();
    const std::string key = SliderNames::OrderKey + m_shelfId;
    std::string text;
    m_lastSavedOrder.clear();
    m_orderLoaded = false;
    if (!m_isTutorial) {
        text = userData->get(key);
        if (text.empty()) {
            // An order under the bare key, without a shelf id, moves to the first shelf that loads
            // with none of its own; the bare key is emptied so that no other shelf takes it too.
            const std::string old = userData->get(SliderNames::OrderKey);
            if (!old.empty()) {
                userData->put(SliderNames::OrderKey, "", true);
                userData->put(key, old, true);
                text = old;
            }
        }
    }
    if (!text.empty()) {
        HelperUtils::convertStringToList(text, m_order, ',');
        m_orderLoaded = true;
    }
    bool changed = false;
    for (engine::Node* tool : walkTools()) {
        const std::string id = textOf(tool, SliderNames::ToolId);
        m_toolsInLayoutOrder.push_back(tool);
        const bool listed = std::find(m_order.begin(), m_order.end(), id) != m_order.end();
        if (isShown(id) && !listed) {
            // New tools go to the front of a stored order, but follow the layout when there is
            // none. With B,C stored and A and D newly shown in a layout A,B,C,D, A is inserted
            // first and then D, giving D,A,B,C.
            m_order.insert(m_orderLoaded ? m_order.begin() : m_order.end(), id);
            changed = true;
        } else if (!isShown(id) && listed) {
            // This also drops a stored tool that was listed only for its overlay;
            // populateLevelOverlayItems() then appends it again at the end.
            m_order.erase(std::remove(m_order.begin(), m_order.end(), id), m_order.end());
            changed = true;
        }
    }
    // A tutorial shelf starts from the layout order and asks for no save here.
    if (m_isTutorial) return false;
    return (m_orderLoaded && changed) || (!m_orderLoaded && (!m_order.empty() || changed));
}

// Sees only tools still in the container, so the callers that build the order have to run before
// placeInitially().
std::vector<engine::Node*> KZToolSliderNode::walkTools() {
    if (m_toolsContainer->getChildren().empty())
        SliderNames::assertion(__LINE__, "ToolSlider contains no tools.");
    std::vector<engine::Node*> tools;
    for (engine::Node* tool : m_toolsContainer->getChildren()) {
        if (!hasText(tool, SliderNames::ToolId)) {
            SliderNames::assertion(__LINE__, "Tool node without toolId property found in ToolSlider");
            continue;
        }
        // If two tools share an id, the map keeps the later one.
        m_toolNodes[textOf(tool, SliderNames::ToolId)] = tool;
        tools.push_back(tool);
    }
    return tools;
}

// Brings in tools that isShown() turned down but that have an overlay. An id already in the order
// is skipped, so a tool with both kinds of overlay joins once.
void KZToolSliderNode::populateLevelOverlayItems(const std::string& kind) {
    for (engine::Node* tool : walkTools()) {
        const std::string id = textOf(tool, SliderNames::ToolId);
        if (std::find(m_order.begin(), m_order.end(), id) != m_order.end() || m_overlayAdditions.count(id))
            continue;
        if (!hasToolOverlay(tool, id, kind)) continue;
        m_order.push_back(id);
        m_overlayAdditions.insert(id);
    }
}

// False unless the root's controller also implements NuzzlepodOndiSceneInterface. The node and the
// kind decide; the tool id plays no part.
bool KZToolSliderNode::hasToolOverlay(engine::Node* node, const std::string&, const std::string& kind) {
    KZLayer* root = KZLayer::getRootView(this);
    auto* controller = dynamic_cast<ToolControllerInterface*>(root ? root->getViewController() : nullptr);
    return controller && dynamic_cast<NuzzlepodOndiSceneInterface*>(controller) &&
           controller->getOverlay(node, kind);
}

// Tools fill the placeholders from index 1, and any beyond n - 1 stay parked in the container.
// With 5 placeholders and tools A to D, they first take indexes 1 to 4, then D moves to the left
// spare at 0 and the order becomes D,A,B,C, so that m_order[k] sits in placeholder k. With three
// tools or fewer the spare stays empty and m_order[k] sits in placeholder k + 1.
void KZToolSliderNode::placeInitially() {
    const unsigned n = m_placeholderCount;
    const std::size_t placed = std::min<std::size_t>(m_order.size(), n - 1);
    for (std::size_t k = 0; k < placed; ++k)
        swapNodeParent(toolNode(m_order[k]), m_toolsContainer.get(), m_placeholders[k + 1].get());
    if (m_order.size() < n - 1) return;
    // With exactly n - 1 tools the last one was just put in the right spare; with more it is still
    // in the container.
    engine::Node* from = m_order.size() == n - 1 ? m_placeholders[n - 1].get() : m_toolsContainer.get();
    swapNodeParent(toolNode(m_order.back()), from, m_placeholders[0].get());
    std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());
}

// All subscriptions use &m_order as their key, which is what reset(), onExit() and the destructor
// pass to removeObserver(). Any other key used here would outlive those calls.
void KZToolSliderNode::observe() {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    auto handle = [this](void (KZToolSliderNode::*handler)(const KZS::NotificationData&)) {
        return [this, handler](const std::string&, const KZS::NotificationData& data) {
            (this->*handler)(data);
        };
    };
    for (const NodeRef& placeholder : m_placeholders)
        centre->addObserver(textOf(placeholder.get(), SliderNames::ToolId) + ".pressed", &m_order,
                            handle(&KZToolSliderNode::onPlaceHolderPressed));
    centre->addObserver(gc::Notifications::ConsumeTool, &m_order, handle(&KZToolSliderNode::onToolConsumed));
    centre->addObserver(m_leftPressName, &m_order, handle(&KZToolSliderNode::onSlideLeft));
    centre->addObserver(m_rightPressName, &m_order, handle(&KZToolSliderNode::onSliderRight));
    centre->addObserver(SliderNames::PlaceHolderMoveEnded, &m_order,
                        handle(&KZToolSliderNode::onPlaceHolderMoveEnded));
    centre->addObserver(gc::Notifications::LevelUp, &m_order, handle(&KZToolSliderNode::onLevelUp));
}

// The stored order starts with the tool in the first slot (location 2).
void KZToolSliderNode::save() {
    std::vector<std::string> order = m_order;
    // Undoes the rotation of placeInitially() on a copy: with 5 placeholders, D,A,B,C is stored as
    // A,B,C,D. A shorter order was not rotated and is stored as it is.
    if (order.size() >= m_placeholderCount - 1 && !order.empty())
        std::rotate(order.begin(), order.begin() + 1, order.end());
    std::string text;
    HelperUtils::convertListToString(order, text, ',');
    // An order equal to the last one saved is not written again.
    if (text == m_lastSavedOrder) return;
    KZS::UserDataCloudAdapter::instance()->put(SliderNames::OrderKey + m_shelfId, text, true);
    m_lastSavedOrder = text;
}

std::string KZToolSliderNode::getSliderToolId(engine::Node* node) {
    if (hasText(node, SliderNames::ToolId)) return textOf(node, SliderNames::ToolId);
    if (hasText(node, "id")) return textOf(node, "id");
    return std::string();
}

void KZToolSliderNode::updateVisibility() {
    const std::string id = getSliderToolId(this);
    if (id.empty() || !m_model) return;
    // A shelf that requires level 5 is hidden at level 4 and shown from level 5 on.
    const bool visible = m_model->getToolRequiredLevel(id) <= m_model->getCurrentLevel();
    setVisible(visible);
    // Ancestors that carry the same id follow the shelf; those with another id, or none, are left
    // alone.
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (propertiesOf(node) && getSliderToolId(node) == id) node->setVisible(visible);
    }
}

}  // namespace Nuzzlepod
