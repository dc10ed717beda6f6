// Store dialogs, their labels and their buttons.
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "app/bridges/InAppPurchaseLedger.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/ZORBInAppWrapper.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

const char* const kSource = "nativeLayers/layers/Nuzzlepod/NuzzlepodInAppHelper";
const char* const kDialogName = "InAppDialog";

// Returns "" both for a missing property and for an empty one; use has() where the difference
// matters.
std::string property(engine::Node* node, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name) ? properties->getStringProperty(name) : std::string();
}

bool has(engine::Node* node, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

// The node's direct child with the tag, else the first match depth first, else null.
engine::Node* getFirstChildByTagRecursive(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
    }
    // Deeper levels are searched only after all direct children failed, so a direct child wins
    // over a nested match in an earlier sibling.
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* match = getFirstChildByTagRecursive(child, tag)) return match;
    }
    return nullptr;
}

// Null when nothing has the tag, and also when the first match is not a label; the search does not
// go on past it.
engine::Label* labelOf(engine::Node* node, int tag) {
    return dynamic_cast<engine::Label*>(getFirstChildByTagRecursive(node, tag));
}

// The direct and deeper children of the layer that carry the property, in order.
std::vector<engine::Node*> childrenWith(engine::Node* layer, const std::string& name) {
    std::vector<engine::Node*> found;
    engine::Array* nodes = KZLayer::getChildrenWithProperty(layer, name);
    if (!nodes) return found;
    for (std::size_t index = 0; index < nodes->count(); ++index) {
        // An unchecked cast: it relies on the array holding nothing but nodes.
        found.push_back(static_cast<engine::Node*>(nodes->objectAtIndex(index)));
    }
    return found;
}

void hideRestoreButton(engine::Node* layer) {
    if (engine::Node* restore = KZLayer::getChildByProperty(layer, "action", "restore"))
        restore->setVisible(false);
}

// Only reports. The callers test the same condition again and return, so they do not depend on the
// report ending the call.
void assertion(bool holds, const char* expression) {
    if (!holds) KZS::qx_assert(kSource, __LINE__, expression);
}

}  // namespace

// Builds the store wrapper and makes this object its delegate. Purchase events are not heard until
// addObservers is called.
NuzzlepodInAppHelper::NuzzlepodInAppHelper(NuzzlepodViewControllerInterface& viewController,
                                           GameCharacterInterface& model)
    : m_viewController(&viewController),
      m_model(&model),
      m_inAppWrapper(std::make_unique<KZS::ZORBInAppWrapper>()) {
    m_inAppWrapper->setDelegate(this);
}

// The registered callbacks hold this, so they must not outlive the helper.
NuzzlepodInAppHelper::~NuzzlepodInAppHelper() { removeObservers(); }

// Wraps a handler without parameters into an observer, dropping the event's name and payload.
// Registering under this lets removeObservers drop all of them with one call.
void NuzzlepodInAppHelper::observe(const std::string& name, void (NuzzlepodInAppHelper::*handler)()) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}

void NuzzlepodInAppHelper::addObservers() {
    // Starting from no registrations keeps a repeated call from adding each handler a second time.
    removeObservers();
    observe(gc::Notifications::InAppPurchaseCancelled, &NuzzlepodInAppHelper::inAppPurchaseCancelled);
    observe(gc::Notifications::InAppPurchaseCompleted, &NuzzlepodInAppHelper::inAppPurchaseCompleted);
    observe(gc::Notifications::InAppPurchaseFailed, &NuzzlepodInAppHelper::inAppPurchaseFailed);
    observe(gc::Notifications::PebblimoorPurchaseValid, &NuzzlepodInAppHelper::inAppPurchaseValid);
    observe(gc::Notifications::PebblimoorPurchaseInvalid, &NuzzlepodInAppHelper::inAppPurchaseInvalid);
    // Sold while no store helper listened.
    for (const std::string& productId : InAppPurchaseLedger::takeSold()) creditSoldPurchase(productId);
}

void NuzzlepodInAppHelper::removeObservers() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

// An empty kind selects the coin store.
void NuzzlepodInAppHelper::launchInAppDialog(engine::Node* node) { launchInAppDialog(node, ""); }

// Opens the gem store for "Gems" and the coin store for every other kind, then reports the opening
// to analytics. The node is the one that led here and serves only to name the source.
void NuzzlepodInAppHelper::launchInAppDialog(engine::Node* node, const std::string& kind) {
    const bool gems = kind == "Gems";
    const std::string file =
        gems ? "ccb/CCBs/UI/dialogs/InApp/gemsStore.ccbi" : "ccb/CCBs/UI/dialogs/InApp/store.ccbi";
    const std::string shopId = gems ? "GetGems" : "GetCoins";
    // Returning here also skips the analytics below, so a store that is already open is not
    // reported as entered again.
    if (m_viewController->isDialogLoaded(file)) return;
    if (KZLayer* layer = m_viewController->loadDialogLayer(file, kDialogName)) handleInAppDialog(layer);
    // The unique id wins whenever the node has that property, even an empty one; otherwise the
    // tool id names the source.
    m_storeEnteredSource = has(node, "uniqueId") ? property(node, "uniqueId") : property(node, "toolId");
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", gems ? "Gems_InApp_Dialog_Opened" : "InApp_Dialog_Opened"},
                       {"Tool_ID", m_storeEnteredSource}});
    HelperPosts::post(gc::Notifications::SetAppPopupContext, {{"context", "InApp Store"}});
    HelperPosts::postComplex(m_model->isDeltaDnaActive(),
                             {{"eventName", "shopEntered"},
                              {"shopID", shopId},
                              {"shopName", shopId},
                              {"shopType", gems ? "InAppPurchase" : "CurrencyExchange"},
                              {"sceneName", m_viewController->getCurrentLocation()},
                              {"sceneEnteredSource", m_storeEnteredSource}});
}

// Fills a freshly loaded dialog. Levels up to 2 post "prematureInApp", level 3 and above
// "matureInApp".
void NuzzlepodInAppHelper::handleInAppDialog(KZLayer* layer) {
    addPriceLabelsToInAppDialog(layer);
    updatecurrencyLabel(layer);
    m_viewController->postNotification(m_model->getCurrentLevel() < 3 ? "prematureInApp" : "matureInApp",
                                       nullptr);
    hideRestoreButton(layer);
}

void NuzzlepodInAppHelper::addPriceLabelsToInAppDialog(engine::Node* layer) {
    // The pack buttons are kept because they are needed twice: their prices must be set before
    // alignPriceLabelForInAppDialog can measure the texts. Exchange buttons are labelled but not
    // scaled.
    const std::vector<engine::Node*> packs = childrenWith(layer, "productId");
    for (engine::Node* button : packs) addPriceLabelToButton(button);
    for (engine::Node* button : childrenWith(layer, "exchangeId")) addExchangeLabelToButton(button);
    alignPriceLabelForInAppDialog(packs);
    hideRestoreButton(layer);
}

// The store service is asked with the full product id, the model with the short one. A product the
// model does not know gets an empty amount.
void NuzzlepodInAppHelper::addPriceLabelToButton(engine::Node* button) {
    const std::string productId = property(button, "productId");
    std::string price;
    KZS::InAppPurchaseService::instance()->getProductPriceAndCurrencyString(getFullProductId(productId),
                                                                            price);
    const std::string amount = m_model->isInAppCurrencyProductExist(productId)
                                   ? HelperUtils::intToStr(m_model->getInAppCurrencyValue(productId), "0")
                                   : std::string();
    addLabelToButton(button, price, amount);
}

void NuzzlepodInAppHelper::addExchangeLabelToButton(engine::Node* button) {
    const std::string exchangeId = property(button, "exchangeId");
    // An unknown exchange keeps whatever labels its button was built with.
    if (!m_model->isCurrencyExchangeProductExist(exchangeId)) return;
    addLabelToButton(button, HelperUtils::intToStr(m_model->getCurrencyExchangeFromValue(exchangeId), "0"),
                     HelperUtils::intToStr(m_model->getCurrencyExchangeToValue(exchangeId), "0"));
}

// Tag 1 is the label for what the player pays, tag 2 for what they get. A button without one of
// them simply goes without that text.
void NuzzlepodInAppHelper::addLabelToButton(engine::Node* button, const std::string& first,
                                            const std::string& second) {
    if (engine::Label* label = labelOf(button, 1)) label->setString(first);
    if (engine::Label* label = labelOf(button, 2)) label->setString(second);
}

// Shrinks all price labels by one common factor, so the prices stay in proportion to each other
// instead of only the widest getting narrower.
void NuzzlepodInAppHelper::alignPriceLabelForInAppDialog(const std::vector<engine::Node*>& buttons) {
    std::vector<engine::Label*> labels;
    for (engine::Node* button : buttons) {
        if (engine::Label* label = labelOf(button, 1)) labels.push_back(label);
    }
    if (labels.empty() || !labels.front()->getParent()) return;
    float widest = 0;
    for (engine::Label* label : labels) widest = std::max(widest, label->getContentSize().width);
    // The first label's parent stands for all of them, which assumes buttons of equal width.
    const float parentWidth = labels.front()->getParent()->getContentSize().width;
    // Prices may fill four fifths of the parent. With a parent of 200 the limit is 160: a widest
    // label of 150 changes nothing, while one of 240 scales every label by 160 / 240, about 0.67.
    if (widest <= 0.8f * parentWidth) return;
    for (engine::Label* label : labels) label->setScaleX(0.8f * parentWidth / widest);
}

// Shows the coin balance in the label tagged 55, in either store; a layout without that label is
// skipped.
void NuzzlepodInAppHelper::updatecurrencyLabel(engine::Node* layer) {
    if (engine::Label* label = labelOf(layer, 55))
        label->setString(std::to_string(m_model->getCurrencyAmount("Coins")));
}

// Runs a store button by its "action" property. The button must sit inside a sublayer that carries
// a dialogId, which names the dialog in the close event and in analytics; without an action or
// that sublayer nothing happens.
void NuzzlepodInAppHelper::InAppButtonPressed(engine::Node* node, const std::string& location) {
    assertion(has(node, "action"), "props && props->hasProperty(\"action\")");
    auto* subLayer = dynamic_cast<KZSubLayer*>(KZLayer::getNodeForInheritedProperty(node, "dialogId"));
    assertion(subLayer != nullptr, "subLayer && subLayer->hasProperty(\"dialogId\")");
    if (!has(node, "action") || !subLayer) return;
    const std::string action = property(node, "action");
    const std::string dialogId = subLayer->getStringProperty("dialogId");
    // Only a new purchase replaces the one under way: the store still answers for that one.
    std::string clickedProduct;
    if (action == "purchase") {
        assertion(has(node, "productId"), "props && props->hasProperty(\"productId\")");
        if (!has(node, "productId")) return;
        clickedProduct = property(node, "productId");
        // Set before the purchase starts, so that events sent through notify during it carry the
        // place of this press.
        m_storeLocation = location;
        purchase(clickedProduct);
        // Unlike the exchange and store actions, a purchase does not close the dialog here; it
        // only marks it as the one to close.
        m_viewController->setClosingDialog(subLayer);
    } else if (action == "exchange") {
        assertion(has(node, "exchangeId"), "props && props->hasProperty(\"exchangeId\")");
        if (!has(node, "exchangeId")) return;
        exchange(node, subLayer, dialogId);
    } else if (action == "restore") {
        KZS::InAppPurchaseService::instance()->restore();
    } else if (action == "store") {
        closeInAppDialog(subLayer, dialogId);
        launchInAppDialog(node);
    } else if (action == "goPlay") {
        closeInAppDialog(subLayer, dialogId);
        m_viewController->goToPlayGround();
        // Leaves without the analytics event below; a missing productId or exchangeId does the
        // same.
        return;
    } else if (action != "block") {
        qxLog(kLogError, "QX", "Unknown InApp button action: %s", action.c_str());
    }
    // "block" and unknown actions end without an analytics event.
    if (action == "purchase" || action == "exchange" || action == "restore" || action == "store") {
        // Only a purchase adds its product: for a product "pack1" the value is "purchase pack1",
        // while an exchange sends just "exchange".
        const std::string clicked = clickedProduct.empty() ? action : action + " " + clickedProduct;
        engine::Dictionary* payload = HelperPosts::dictionary({{"eventName", "InApp_Button_Clicked"}});
        payload->setString(clicked, dialogId + " " + "Button_Clicked");
        HelperPosts::post(gc::Notifications::LogAnalyticsEvent, payload);
    }
}

// Closes the dialog first, whatever the outcome. An unknown exchange is then logged and dropped,
// and a balance that is too small leads to the store for the currency that is short. Only a paid
// exchange reaches the transaction analytics.
void NuzzlepodInAppHelper::exchange(engine::Node* node, KZSubLayer* subLayer, const std::string& dialogId) {
    const std::string exchangeId = property(node, "exchangeId");
    closeInAppDialog(subLayer, dialogId);
    if (!m_model->isCurrencyExchangeProductExist(exchangeId)) {
        qxLog(kLogError, "QX", "Unknown currency exchange: %s", exchangeId.c_str());
        return;
    }
    const std::string fromType = m_model->getCurrencyExchangeFromType(exchangeId);
    if (!payExchange(exchangeId)) {
        launchInAppDialog(node, fromType);
        return;
    }
    logTransactionAnalytics(exchangeId, m_model->getCurrencyExchangeFromValue(exchangeId), fromType,
                            m_model->getCurrencyExchangeToValue(exchangeId),
                            m_model->getCurrencyExchangeToType(exchangeId), "", "Exchange", false, 0);
}

// Swaps one currency for another. The caller must have checked that the exchange exists.
bool NuzzlepodInAppHelper::payExchange(const std::string& exchangeId) {
    const int fromValue = m_model->getCurrencyExchangeFromValue(exchangeId);
    const std::string fromType = m_model->getCurrencyExchangeFromType(exchangeId);
    // Tested before either balance is touched, so a refusal leaves both as they were. If 10 gems
    // buy 500 coins, 9 gems are refused and exactly 10 are accepted.
    if (m_model->getCurrencyAmount(fromType) < fromValue) return false;
    m_viewController->increaseCurrency(m_model->getCurrencyExchangeToValue(exchangeId),
                                       m_model->getCurrencyExchangeToType(exchangeId));
    m_viewController->increaseCurrency(-fromValue, fromType);
    return true;
}

// Announces the close under a name such as "shop.close" for a dialogId of "shop". The sublayer is
// handed to the controller before the close call, which itself passes no layer.
void NuzzlepodInAppHelper::closeInAppDialog(KZSubLayer* subLayer, const std::string& dialogId) {
    notify(dialogId + ".close");
    m_viewController->setClosingDialog(subLayer);
    m_viewController->onCloseInAppDialog(nullptr);
}

void NuzzlepodInAppHelper::restore(const std::string&) { KZS::InAppPurchaseService::instance()->restore(); }

// Posts the event with its own name repeated in the payload, plus the product and location kept in
// the members. For an event not tied to a purchase, the location is still that of the last
// purchase press.
void NuzzlepodInAppHelper::notify(const std::string& name) {
    HelperPosts::post(name,
                      {{"notificationId", name}, {"productId", m_productId}, {"location", m_storeLocation}});
}

// Turns a button's short id into the one the store service is asked with: "pack1" becomes
// "inAppProduct_pack1".
std::string NuzzlepodInAppHelper::getFullProductId(const std::string& productId) {
    return std::string("inAppProduct") + "_" + productId;
}
