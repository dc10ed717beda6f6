/*
 * Dresses the pet through notifications: each tap builds a payload with the item's index and
 * category and posts it under a name the garments listen for. Wearing, previewing and wearing
 * after a purchase share that payload but differ in the extra keys, in whether the cloud data is
 * saved and in how the purchase button is treated. A category with switch categories sends them
 * further posts that ask them to hide. Entering a room dresses or undresses the pet by the same
 * means, and the previewed node stays retained until another replaces it.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/DressupHelper.h"
#include "kzs/view/KZDressUpNodeT.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kDressupHelpRetryDelay = 1.0f;
// Upper bound of the numbered keys resetDressupSprites removes for a tool: toolId.1 up to
// toolId.8.
constexpr int kGarmentKeysPerTool = 8;

std::string toolIdOf(engine::Node* node) {
    // A node that is not a touchable tool, null included, gives an empty id.
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    return tool ? tool->getToolId() : std::string();
}

// The category of the nearest node, the item itself or an ancestor, that names one.
std::string categoryOf(engine::Node* node) {
    CCBDynamicProperties* holder =
        propertiesOf(KZLayer::getNodeForInheritedProperty(node, gc::NameParts::CategoryId));
    return holder ? holder->getStringProperty(gc::NameParts::CategoryId) : std::string();
}

std::string indexOf(engine::Node* node) {
    CCBDynamicProperties* properties = propertiesOf(node);
    // A node without an "index" property counts as index 0, so the payload always has the key.
    return std::to_string(properties && properties->hasProperty("index") ? properties->getIntProperty("index")
                                                                         : 0);
}

std::string inPlaceName(const std::string& category) {
    return KZDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification(category);
}

int sumOfCounts(GameCharacterInterface& model, std::initializer_list<const char*> tools) {
    int sum = 0;
    for (const char* tool : tools) sum += model.getToolCount(tool);
    return sum;
}

}  // namespace

// The item node and its category: the in-place payload every garment of the category reads.
engine::Dictionary* NuzzlepodOndiViewController::dressupPayload(engine::Node* node,
                                                                const std::string& notificationId,
                                                                const std::string& category) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // In these calls the value comes first and the key second.
    payload->setString(notificationId, "notificationId");
    payload->setString(category, gc::NameParts::CategoryId);
    payload->setString(indexOf(node), "index");
    return payload;
}

// Putting an item on

void NuzzlepodOndiViewController::dressupItemPressed(engine::Node* node) {
    const std::string room = getCurrentLocation();
    // Read once at the start, so the limiter setup here and the clean-up at the end follow the
    // same answer.
    const bool previewRoom = m_model.getDressupPreviewRoom(room);
    DressupHelper::instance()->setUsingDressupNotificationLimiter(previewRoom);
    stopCurrentHelpAnimation();
    const std::string toolId = toolIdOf(node);
    const std::string category = categoryOf(node);
    const std::string inPlace = inPlaceName(category);
    engine::Dictionary* payload = dressupPayload(node, inPlace, category);
    CCBDynamicProperties* properties = propertiesOf(node);
    // The key is added only when the node defines it, so an observer can tell an absent setting
    // from an explicit false.
    if (properties && properties->hasProperty("undressOnClick")) {
        payload->setObject(engine::Bool::create(properties->getBoolProperty("undressOnClick")),
                           "undressOnClick");
    }
    setDressupItemToolId(toolId);
    notify(inPlace, payload);
    // Only items put on in the dress-up room count towards the daily task, though the cloud data
    // is saved in any room.
    if (room == "dressup") updateDailyTask(toolId);
    m_model.saveCloudInstance();
    if (previewRoom) {
        notify("DressupPreviewPurchaseButtonHide");
        DressupHelper::instance()->setDressupNotificationLimiter(false);
    }
    if (m_model.hasDressupSwitchCategory(category)) handleDressupSwitch(category);
}

// Trying an item on that is still to be bought

std::string NuzzlepodOndiViewController::dressupPriceText(int price, const std::string& currency) {
    // A price of 30 reads "30#" in Gems and "30$" in any other currency.
    return HelperUtils::intToStr(price, "0") + (currency == "Gems" ? "#" : "$");
}

// Shows an unbought item on the pet and offers it for sale. The node is kept so that
// dressupPreviewPressed can buy it later; unlike wearing, this neither saves the cloud data nor
// updates the daily task.
void NuzzlepodOndiViewController::dressupItemPreviewPressed(engine::Node* node) {
    setDressupPreviewNode(node);
    stopCurrentHelpAnimation();
    const std::string toolId = toolIdOf(node);
    const std::string category = categoryOf(node);
    engine::Dictionary* payload = dressupPayload(node, gc::LayoutProperties::PreviewDressCharacter, category);
    payload->setString(toolId, "toolId");
    payload->setObject(engine::Bool::create(false), "undressOnClick");
    notify(gc::LayoutProperties::PreviewDressCharacter, payload);
    setDressupItemToolId(toolId);
    // The price travels in a dictionary of its own, separate from the garment payload already
    // posted.
    engine::Dictionary* price = engine::Dictionary::create();
    price->setString(dressupPriceText(m_model.getToolPrice(toolId, 0), m_model.getToolPriceCurrency(toolId)),
                     "dressupPrice");
    notify("DressupPreviewPurchaseButtonShow", price);
    notify(gc::NameParts::CategoryId + category + ".press");
    if (m_model.hasDressupSwitchCategory(category)) handleDressupPreviewSwitch(category);
}

// The previewed item is held only while it is on the stage: its side panel goes with the room.
void NuzzlepodOndiViewController::setDressupPreviewNode(engine::Node* node) {
    // The new node is retained before the old one is released: if both are the same node,
    // releasing first could destroy it. Passing null just lets the held node go.
    if (node) node->retain();
    if (m_dressupPreviewNode) m_dressupPreviewNode->release();
    m_dressupPreviewNode = node;
}

engine::Node* NuzzlepodOndiViewController::getDressupPreviewNode() const {
    return m_dressupPreviewNode && m_dressupPreviewNode->isRunning() ? m_dressupPreviewNode : nullptr;
}

void NuzzlepodOndiViewController::dressupPreviewPressed(const KZS::NotificationData&) {
    // With no preview on the stage nothing is bought, yet the button is hidden all the same.
    if (engine::Node* node = getDressupPreviewNode()) buyPreviewMarketItemPressed(node, toolIdOf(node));
    notify("DressupPreviewPurchaseButtonHide");
}

void NuzzlepodOndiViewController::hideDressupPreviewButton() { notify("DressupPreviewPurchaseButtonHide"); }

// Wearing a bought item

void NuzzlepodOndiViewController::setDressupItem(engine::Node* node) {
    DressupHelper* helper = DressupHelper::instance();
    helper->setUsingDressupNotificationLimiter(true);
    // The limiter goes up before the first post and comes down in the last statement, so it spans
    // the in-place post and the switch posts. An early return added in between would leave it on.
    helper->setDressupNotificationLimiter(true);
    stopCurrentHelpAnimation();
    const std::string toolId = toolIdOf(node);
    const std::string category = categoryOf(node);
    const std::string inPlace = inPlaceName(category);
    engine::Dictionary* payload = dressupPayload(node, inPlace, category);
    // Asks the garment to show itself; the switch posts carry the same key with false.
    payload->setObject(engine::Bool::create(true), "makeVisible");
    payload->setString(toolId, "toolId");
    notify(inPlace, payload);
    setDressupItemToolId(toolId);
    if (getCurrentLocation() == "dressup") updateDailyTask(toolId);
    notify("DressupPreviewPurchaseButtonHide");
    m_model.saveCloudInstance();
    // Called without asking whether the category has switches, because a category without a list
    // ends early in postDressupSwitch.
    handleDressupSwitch(category);
    helper->setDressupNotificationLimiter(false);
}

// Switch categories: each post has its own payload, so an observer that keeps one sees
// the category it was sent for.
void NuzzlepodOndiViewController::postDressupSwitch(const std::string& category, bool preview) {
    engine::Array* categories = m_model.getDressupSwitchCategories(category);
    if (!categories) return;
    for (engine::Ref* item : categories->objects()) {
        auto* text = dynamic_cast<engine::String*>(item);
        // Entries that are not strings are passed over, and the rest of the list is still posted.
        if (!text) continue;
        // A listed category "Pants" is told under the name "SwitchCategoryPants".
        const std::string name = "SwitchCategory" + text->getString();
        engine::Dictionary* payload = engine::Dictionary::create();
        // Tells observers whether the switch belongs to a try-on or to an item really worn.
        payload->setObject(engine::Bool::create(preview), gc::LayoutProperties::PreviewDressCharacter);
        payload->setObject(engine::Bool::create(false), "makeVisible");
        payload->setString(text->getString(), gc::NameParts::CategoryId);
        payload->setString(name, "notificationId");
        notify(name, payload);
    }
}

void NuzzlepodOndiViewController::handleDressupSwitch(const std::string& category) {
    postDressupSwitch(category, false);
}

void NuzzlepodOndiViewController::handleDressupPreviewSwitch(const std::string& category) {
    postDressupSwitch(category, true);
}

// Dressing by room

void NuzzlepodOndiViewController::handleLocationDress(const std::string& location) {
    // While a mini-game runs the pet's clothes, cap and diaper stay as they are.
    if (m_gamesManager.isMiniGameRunning()) return;
    handleDressUp(location);
    handleShowerCap(location);
    updateDiaperNode();
}

void NuzzlepodOndiViewController::handleDressUp(const std::string& location) {
    handleDressUpShirtsNode(location);
    // The celebrate room gets the shirts node updated but no dress or undress post.
    if (location == "celebrate") return;
    // Posted for the undressing rooms as well; there the undress post follows, so it has the last
    // word.
    notify(gc::Notifications::DressCharacter);
    if (location != "bathroom" && location != "diaper" && location != "spa" && location != "clinic") return;
    notify(gc::Notifications::UndressCharacter);
    // Spots are activated and reloaded only in the four rooms where the pet is undressed.
    m_model.activateSpots();
    m_model.reloadSpots();
}

void NuzzlepodOndiViewController::handleDressUpShirtsNode(const std::string& location) {
    if (!_dressupShirts) return;
    // The shirts are hidden in one case: in the hair salon while the barber cape is seen. In the
    // salon without the cape, and in any other room, they show.
    _dressupShirts->setVisible(location != "hairSalon" || !(_barberCape && isNodeSeen(_barberCape)));
}

// Adds up owned items of the open category alone. With counts of 2, 0, 1 and 1 for its four tools
// the result is 4; any other category gives 0.
int NuzzlepodOndiViewController::getAccessoriesCount() {
    if (m_currentCategory == "Accessories") {
        return sumOfCounts(m_model, {"Accessory1", "Accessory2", "Accessory3", "Accessory4"});
    }
    if (m_currentCategory == "BetterAccessories") {
        return sumOfCounts(m_model,
                           {"BetterAccessory1", "BetterAccessory2", "BetterAccessory3", "BetterAccessory4"});
    }
    return 0;
}

int NuzzlepodOndiViewController::getBearDressUpCount() {
    if (m_currentCategory != "BearDressUp") return 0;
    return sumOfCounts(m_model,
                       {"BearDressUpGarment", "BearDressUpFold", "BearDressUpJambo", "BearDressUpBunny"});
}

void NuzzlepodOndiViewController::resetDressupSprites() {
    KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
    for (const std::string& toolId : m_model.getToolsForLocation("dressup")) {
        // Numbering starts at 1, and one save after both loops covers all the removals.
        for (int i = 1; i <= kGarmentKeysPerTool; ++i) cloud->remove(toolId + "." + std::to_string(i), false);
    }
    cloud->save();
}

void NuzzlepodOndiViewController::registerDressUpNotification() {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    // Dropping earlier observers first makes a repeated registration harmless; otherwise each
    // pants change would be handled once per registration.
    centre->removeObserver(this, "Pants.becomeVisible");
    centre->removeObserver(this, "Pants.becomeNotVisible");
    // Both handlers capture this as a plain pointer, so the registrations must not outlive the
    // controller.
    centre->addObserver("Pants.becomeVisible", this,
                        [this](const std::string&, const KZS::NotificationData&) { pantsAreVisible(); });
    centre->addObserver("Pants.becomeNotVisible", this,
                        [this](const std::string&, const KZS::NotificationData&) { pantsAreNotVisible(); });
}

// Dress-up help

void NuzzlepodOndiViewController::dressupHelpPressed(engine::Node*) {
    // An open category gets its own help and tool buttons in place get the tool help. Otherwise
    // the buttons are first moved back and the help is tried again after a second.
    if (isCategoryOpen()) {
        runHelpAnimation("dressupHelpCategory", nullptr, false);
    } else if (m_toolButtonsInPlace) {
        runHelpAnimation("dressupHelpTool", nullptr, false);
    } else {
        runAnimation(gc::Timelines::ToolButtonsShiftBack, nullptr, false);
        // Set as soon as the timeline starts, so the retry reaches the tool help instead of
        // shifting the buttons again.
        m_toolButtonsInPlace = true;
        scheduleOnce(&NuzzlepodOndiViewController::_dressupHelpPressed, kDressupHelpRetryDelay);
    }
}

void NuzzlepodOndiViewController::_dressupHelpPressed(float) { dressupHelpPressed(nullptr); }

// The pet's look

void NuzzlepodOndiViewController::changeVisualState(float dt) {
    NuzzlepodViewController::changeVisualState(dt);
    if (!isCategoryOpen()) return;
    m_reloadSidePanel = true;
    // Remembered before the category closes, so that closing cannot lose the name of the panel to
    // reopen.
    m_pendingCategory = m_currentCategory;
    closeCategory();
}

// State 3, for example, loads baby_timelines_3.ccbi.
std::string NuzzlepodOndiViewController::getVisualStateFileName(int state) {
    return "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(state) + ".ccbi";
}

void NuzzlepodOndiViewController::attachCharacterVisualState(bool reloadSpots) {
    NuzzlepodViewController::attachCharacterVisualState(reloadSpots);
    // Cap and hair are set again for the room after the base class has attached the new look.
    handleShowerCap(getCurrentLocation());
}

void NuzzlepodOndiViewController::visualChangeEnded() {
    // Two posts follow, one naming the new state and one for any state, so an observer can wait
    // for a particular look or for every change in the room.
    const std::string room = getCurrentLocation();
    notify(gc::Notifications::CharacterState + std::to_string(getCurrentVisualState()) + "." + room +
           ".changed");
    notify(gc::NameParts::CharacterAnystatePrefix + room + ".changed");
}

void NuzzlepodOndiViewController::onSpaVisualStateChanged() {
    // The spa towel and the barber cape share this flag; the room decides which of the two posts
    // applies.
    if (m_capeOn) notify("spaTowelVSOn");
}

void NuzzlepodOndiViewController::onHairSalonVisualStateChanged() {
    if (m_capeOn) notify("baberCapeVSOn");
}
