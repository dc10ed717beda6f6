/*
 * Loads, opens and closes the side panel of the current room and switches the category it shows.
 * Room-specific settings come from the "gldNode" under _categories, with keys that start with the
 * room's name. A category press either opens the panel directly or starts its exit and leaves the
 * new choice in m_pendingCategory until the exit ends. m_currentCategory holds the category on
 * show, while m_sidePanelOpen follows the panel itself and decides whether touches matter to it.
 * Opening and closing can also be scheduled, so both cancel their own pending call before they
 * act.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "kzs/CMService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

namespace {

// closeSidePanel runs this timeline and categoryPressed checks whether it is running, so both must
// use the same name.
const char* const kExit = "leftPanelExit";

void unscheduleMember(void (NuzzlepodOndiViewController::*member)(float),
                      NuzzlepodOndiViewController* target) {
    engine::Director::getInstance()->getScheduler()->unschedule(member, target);
}

// Null when there are no categories or the found node has no dynamic properties. The three getters
// below then answer with an empty string, false or 0.
CCBDynamicProperties* panelConfig(engine::Node* categories) {
    return dynamic_cast<CCBDynamicProperties*>(
        categories ? KZLayer::getChildByProperty(categories, "name", "gldNode") : nullptr);
}

}  // namespace

// The panel's configuration, per room, on the "gldNode" of the categories

std::string NuzzlepodOndiViewController::getPanelCategoryStringProp(const std::string& key) {
    CCBDynamicProperties* node = panelConfig(_categories);
    return node && node->hasProperty(key) ? node->getStringProperty(key) : std::string();
}

bool NuzzlepodOndiViewController::getPanelCategoryBoolProp(const std::string& key) {
    CCBDynamicProperties* node = panelConfig(_categories);
    return node && node->hasProperty(key) && node->getBoolProperty(key);
}

float NuzzlepodOndiViewController::getPanelCategoryFloatProp(const std::string& key) {
    CCBDynamicProperties* node = panelConfig(_categories);
    return node && node->hasProperty(key) ? node->getFloatProperty(key) : 0.0f;
}

// Loading

void NuzzlepodOndiViewController::loadSidePanel() {
    const std::string room = getCurrentLocation();
    // A child named after the room means its panel is already loaded, so repeated calls do not
    // stack a second one.
    if (!_sidePanel || KZLayer::getChildByProperty(_sidePanel, "name", room)) return;
    const std::string base = "ccb/CCBs/UI/UI_" + room + "SidePanel";
    const std::string forState = base + std::to_string(getCurrentVisualState()) + ".ccbi";
    // A panel made for the visual state wins if its file exists. In the kitchen with state 2,
    // UI_kitchenSidePanel2.ccbi is tried first and UI_kitchenSidePanel.ccbi is the fallback.
    const std::string file = KZS::CMService::lookForFile(forState).empty() ? base + ".ccbi" : forState;
    tryLoadLayer(_sidePanel, file, -1, false, false);
}

void NuzzlepodOndiViewController::genericSidePanelLayerLoaded(engine::Node*) {
    const std::string room = getCurrentLocation();
    if (!getPanelCategoryBoolProp(room + "AutoOpen")) return;
    // Cancelling first leaves a single pending opening when the layer loads again before the delay
    // has run out. A missing AutoOpenDelay reads as 0.
    unscheduleMember(&NuzzlepodOndiViewController::openSidePanel, this);
    scheduleOnce(&NuzzlepodOndiViewController::openSidePanel,
                 getPanelCategoryFloatProp(room + "AutoOpenDelay"));
}

// Opening and closing

void NuzzlepodOndiViewController::genericSidePanelTabPressed(engine::Node*) { openSidePanel(0); }

void NuzzlepodOndiViewController::openSidePanel(float) {
    // The tab may be pressed while an automatic opening still waits; without this the panel would
    // open a second time.
    unscheduleMember(&NuzzlepodOndiViewController::openSidePanel, this);
    const std::string room = getCurrentLocation();
    const std::string category = getPanelCategoryStringProp(room + gc::NameParts::Category);
    // A room with no default category has nothing to show, so the panel stays as it is.
    if (category.empty()) return;
    showCategory(category);
    runAnimation(gc::Timelines::LeftPanelEnter, nullptr, false);
    if (!getPanelCategoryBoolProp(room + "AutoClose")) return;
    scheduleOnce(&NuzzlepodOndiViewController::closeSidePanel,
                 getPanelCategoryFloatProp(room + "AutoCloseDelay"));
}

void NuzzlepodOndiViewController::closeSidePanel(float) {
    // A close by touch or by notification can come before the automatic one, which must not fire
    // later on a panel that has been reopened.
    unscheduleMember(&NuzzlepodOndiViewController::closeSidePanel, this);
    notify("category.deselect");
    runAnimation(kExit, nullptr, false);
    m_sidePanelOpen = false;
}

void NuzzlepodOndiViewController::onSidePanelOpened() { m_sidePanelOpen = true; }
void NuzzlepodOndiViewController::onSidePanelClosed() { m_sidePanelOpen = false; }

void NuzzlepodOndiViewController::showCategory(const std::string& category) {
    notify(gc::NameParts::Category + category + ".press");
    if (!_categories) return;
    engine::Array* nodes = KZLayer::getChildrenWithProperty(_categories, gc::NameParts::CategoryId);
    if (!nodes) return;
    for (engine::Ref* item : nodes->objects()) {
        auto* node = dynamic_cast<KZNode*>(item);
        // The first child is read below, so a node without children is passed over and its
        // visibility is left unchanged.
        if (!node || node->getChildren().empty()) continue;
        const bool shown = node->getStringProperty(gc::NameParts::CategoryId) == category;
        node->setVisible(shown);
        // Hidden categories are neither tinted nor notified; only the one on show hears
        // SidePanelShow.
        if (!shown) continue;
        tintColorDressupCategory(node);
        sendPanelShowNotification(node->getChildren()[0]);
    }
}

void NuzzlepodOndiViewController::sendPanelShowNotification(engine::Node* node) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(m_model.getCurrentLevel()), "currentLevel");
    notifySpecificNode(node, "SidePanelShow", payload);
}

// The argument is taken by value because categoryPressed passes m_pendingCategory itself, which is
// written and cleared in here.
void NuzzlepodOndiViewController::showCategoryPanel(std::string category) {
    if (m_showingCategoryPanel) return;
    // Showing a category sends notifications whose handlers might ask for a panel again; the flag
    // turns such a nested call away.
    m_showingCategoryPanel = true;
    m_pendingCategory = category;
    showCategory(m_pendingCategory);
    runAnimation(gc::Timelines::LeftPanelEnter, nullptr, false);
    m_currentCategory = m_pendingCategory;
    m_pendingCategory.clear();
    m_showingCategoryPanel = false;
}

void NuzzlepodOndiViewController::closeCategory() {
    if (isCategoryOpen()) notify(gc::Notifications::CloseSidePanel);
}

void NuzzlepodOndiViewController::giftPressedAddition(engine::Node*) { closeCategory(); }

void NuzzlepodOndiViewController::onCloseSidePanel(const KZS::NotificationData&) {
    // The panel stays open during the drinking animation and while a tool is being dragged.
    if (isAnimationRunning("drinking") || isAnyToolBeingDragged() || !isCategoryOpen()) return;
    // Cleared here because closeSidePanel does not touch the current category.
    m_currentCategory.clear();
    closeSidePanel(0);
}

// Touches on the panel: one inside restarts the auto-close delay, one outside closes it.
void NuzzlepodOndiViewController::onSidePanelLayerTouched() {
    if (!m_sidePanelOpen) return;
    // The old countdown is dropped before the setting is read, so a room without AutoClose ends up
    // with no countdown at all.
    unscheduleMember(&NuzzlepodOndiViewController::closeSidePanel, this);
    const std::string room = getCurrentLocation();
    if (!getPanelCategoryBoolProp(room + "AutoClose")) return;
    scheduleOnce(&NuzzlepodOndiViewController::closeSidePanel,
                 getPanelCategoryFloatProp(room + "AutoCloseDelay"));
}

void NuzzlepodOndiViewController::onSidePanelLayerTouchedOut() {
    // A touch during the enter animation is ignored, so the panel cannot be sent away while it is
    // still sliding in.
    if (m_sidePanelOpen && !isAnimationRunning(gc::Timelines::LeftPanelEnter)) closeSidePanel(0);
}

// Category buttons: pressing the open category closes it; another one slides the panel
// out, and the end of the exit shows the new category.
void NuzzlepodOndiViewController::categoryPressed(const std::string& category) {
    // Presses during either slide are dropped, so the exit and enter timelines do not overlap.
    if (isAnimationRunning(gc::Timelines::LeftPanelEnter) || isAnimationRunning(kExit)) return;
    stopCurrentHelpAnimation();
    // An empty pending category means that nothing follows the exit. With "hats" open, pressing
    // "hats" leaves it empty, while pressing "shoes" stores "shoes" for the end of the exit.
    m_pendingCategory = category == m_currentCategory ? std::string() : category;
    if (isCategoryOpen()) {
        if (isAnimationRunning("drinking")) return;
        closeSidePanel(0);
        loadSidePanel();
        // When another category is pending, the old one remains current during the exit.
        if (m_pendingCategory.empty()) m_currentCategory.clear();
        return;
    }
    loadSidePanel();
    showCategoryPanel(m_pendingCategory);
}
