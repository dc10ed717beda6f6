/*
 * Flies a consumable reward onto a landing area, lets it wait for a tap, then sends it home and
 * credits its units to the model. create and init prepare the sprite, and onEnter decides between
 * an immediate collection and the fly-in followed by waiting. Either way collect starts the flight
 * home, whose arrival ends in flyAnimationFinished and applyconsumable. Three flags keep the run
 * single: m_collected stops a second flight, m_arrived a second arrival and m_applyPending a
 * second credit.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/ConsumableSprite.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

std::set<CollectibleSprite*> ConsumableSprite::m_ConsumableSprites;
bool ConsumableSprite::m_ignoreTouch = false;

namespace {
const char* const kKind = "consumable";
}

// Returns nullptr when init fails. The sprite comes back autoreleased, so the caller has to add it
// to a parent or retain it to keep it.
ConsumableSprite* ConsumableSprite::create(KZSprite* look, engine::Node* departure, engine::Node* landingArea,
                                           engine::Node* homeNode, engine::Node* propertyNode, int reserved,
                                           const std::string& consumableId, int quantity, int size,
                                           engine::Node* labelParent, float delay, bool autoCollect) {
    auto* sprite = new ConsumableSprite();
    if (!sprite->init(look, departure, landingArea, homeNode, propertyNode, reserved, consumableId, quantity,
                      size, labelParent, delay, autoCollect)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool ConsumableSprite::init(KZSprite* look, engine::Node* departure, engine::Node* landingArea,
                            engine::Node* homeNode, engine::Node* propertyNode, int reserved,
                            const std::string& consumableId, int quantity, int size,
                            engine::Node* labelParent, float delay, bool autoCollect) {
    if (!initWithLook(look)) return false;
    m_arrived = false;
    m_auto = autoCollect;
    m_propertyNode = propertyNode;
    m_reserved = reserved;
    m_consumableId = consumableId;
    m_quantity = quantity;
    m_labelParent = labelParent;
    m_delay = delay;
    // Both sounds raise the user alert when they are missing. The font does not: without one the
    // path stays empty and createLabel shows no quantity.
    m_flySound = getFileNameFromProperty("flySound", propertyNode, true, kKind);
    m_collectSound = getFileNameFromProperty("collectSound", propertyNode, true, kKind);
    m_fontFile = getFileNameFromProperty("bmFontFile", propertyNode, false, kKind);
    m_fontScale = getFloatFromProperty("bmFontScale", propertyNode);
    m_labelColor = setColorFromString(getStringFromProperty("bmFontColor", propertyNode));
    place(departure, landingArea, homeNode, size, 2.0f, look);
    observeFromInit();
    return true;
}

// The set holds raw pointers, so a dying sprite has to leave it. Erasing one that was never
// inserted does nothing, which also covers a failed init.
ConsumableSprite::~ConsumableSprite() { m_ConsumableSprites.erase(this); }

void ConsumableSprite::onEnter() {
    // Its arrival moves it into the property node: that is no new entry.
    if (m_arrived) return;
    CollectibleSprite::onEnter();
    if (isInvisible()) {
        collect(0, false);
        return;
    }
    // An automatic collection skips the landing, the label and the touch observers, and flies home
    // from where the sprite stands.
    if (m_auto) {
        setVisible(true);
        collect(0, false);
        return;
    }
    runFlyIn();
    createLabel();
    observe(gc::Notifications::RegisterObserverTouchableNode, &CollectibleSprite::registerTouchableNode);
    observe(gc::Notifications::UnregisterObserverTouchableNode, &CollectibleSprite::unregisterTouchableNode);
    // Consumed elsewhere: gone without adding anything.
    observe("consumeConsumableItem", &CollectibleSprite::destroy);
    observe(gc::Notifications::ConsumableItemMove, &ConsumableSprite::onItemMove);
}

void ConsumableSprite::createLabel() {
    if (!m_labelParent || m_quantity == 0 || m_fontFile.empty()) return;
    engine::Label* label = engine::Label::createWithBMFont(m_fontFile, std::to_string(m_quantity));
    if (!label) return;
    label->setColor(m_labelColor);
    // The pop at the end multiplies this scale by 1.5 within 0.05 seconds, so a font scale of 0.6
    // ends at 0.9.
    label->setScale(m_fontScale);
    label->setVisible(false);
    label->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(label, 1);
    label->runAction(engine::Sequence::create(engine::Show::create(), engine::ScaleBy::create(0.05f, 1.5f)));
    m_label = label;
}

void ConsumableSprite::collect(float delay, bool) {
    if (m_collected || m_arrived) return;
    m_collected = true;
    // Ends the fly-in or the endless wobble, which would otherwise go on changing the sprite
    // during the flight.
    stopAllActions();
    const bool visible = isVisible();
    if (visible) qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->preloadEffect(m_collectSound);
    runAction(flightHome(delay, engine::JumpTo::create(0.4f, m_homePoint, jumpHeight(), 1), visible));
}

void ConsumableSprite::autoCollectCallBack() { collect(0, false); }

void ConsumableSprite::flyAnimationFinished() {
    if (m_arrived) return;
    // Set before the sprite is added to the property node, because onEnter runs again there and
    // returns early on this flag.
    m_arrived = true;
    // Removal from the parent may drop the last reference. This one keeps the sprite alive until
    // the autorelease at the end balances it.
    retain();
    removeFromParentAndCleanup(false);
    if (m_propertyNode) {
        setPosition(engine::Vec2(0, 0));
        m_propertyNode->addChild(this);
    }
    HelperPosts::post(gc::Notifications::ConsumableArived,
                      {{"notificationId", gc::Notifications::ConsumableArived},
                       {"quantity", std::to_string(m_quantity)},
                       {"consumableId", m_consumableId}});
    applyconsumable();
    destroy();
    // Freed after this step, not inside its own flight's last call.
    autorelease();
}

void ConsumableSprite::applyconsumable() {
    NuzzlepodBaseViewController* scene = sceneController();
    if (!scene) return;
    GameCharacterInterface* model = scene->getGameCharacter(false);
    if (model && m_applyPending) {
        // Cleared before the credit, so a later call adds nothing: a quantity of 3 raises the tool
        // count by 3 once. When setAppliesInfluence(false) was called, the count stays untouched
        // but the overlays are still refreshed.
        m_applyPending = false;
        model->increaseToolCount(m_consumableId, m_quantity);
    }
    unregisterTouchableNode();
    HelperPosts::post(gc::Notifications::UpdateAllOverlays, engine::Dictionary::create());
}
