/*
 * Flies a collectible sprite from its departure point to a free landing point, lets it wobble
 * there and accepts touches once it has landed. initWithLook supplies the texture and hides the
 * sprite, place works out start, scale, home and landing point, and runFlyIn then uses those
 * values, so the calls belong in that order. Live sprites share one set, through which they keep
 * their landing points apart. Entering and leaving the scene registers and unregisters the sprite
 * with the view controller, and a change of location collects it after a short random delay.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/CollectibleSprite.h"

#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Dictionary.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/touch/Touch.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "kzs/view/ScreenPercentage.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

// A random offset below the extent; none in an extent under one point.
float offsetWithin(float extent) {
    // Whole points only: an extent of 120.7 gives 0 to 119. The test for less than 1 keeps the
    // modulo from dividing by zero.
    const long whole = static_cast<long>(extent);
    return whole < 1 ? 0.0f : static_cast<float>(lrand48() % whole);
}

}  // namespace

CollectibleSprite::~CollectibleSprite() {
    // The observers registered by observe() capture this, so they must go before the object does.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

bool CollectibleSprite::initWithLook(KZSprite* look) {
    // The sprite borrows just the texture of the look; without one, initialisation fails.
    if (!look || !look->getTexture() || !initWithTexture(look->getTexture())) return false;
    // Stays hidden until the Show action in runFlyIn, so nothing is seen during the start delay.
    setVisible(false);
    m_collected = m_flyInFinished = false;
    m_applyPending = m_wobble = true;
    return true;
}

void CollectibleSprite::place(engine::Node* departure, engine::Node* landingArea, engine::Node* homeNode,
                              int size, float largestScale, engine::Node* lookForScale) {
    engine::Node* landingParent = landingArea ? landingArea->getParent() : nullptr;
    if (departure && departure->getParent() && landingParent) {
        // Goes through world space because the departure node and the landing area may have
        // different parents. The result is in the space of the landing area's parent, so the
        // sprite has to be a child of that parent.
        const engine::Vec2 world = departure->getParent()->convertToWorldSpace(departure->getPosition());
        setPosition(landingParent->convertToNodeSpace(world));
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (homeNode) {
        // The home point is the anchor of the home node, expressed in the root view's space, or in
        // world space when there is no root view.
        const engine::Vec2 world = homeNode->convertToWorldSpace(homeNode->getAnchorPointInPoints());
        KZLayer* root = KZLayer::getRootView(homeNode);
        m_homePoint = root ? root->convertToNodeSpace(world) : world;
    }
    // Sizes 0 to 3 choose the factor and other sizes keep 1. A look scaled to 0.8 with size 2
    // gives a base scale of 0.6; size 0 gives a scale of zero, which isInvisible() recognises.
    float factor = 1.0f;
    switch (size) {
        case 0:
            factor = 0;
            break;
        case 1:
            factor = 0.5f;
            break;
        case 2:
            factor = 0.75f;
            break;
        case 3:
            factor = largestScale;
            break;
        default:
            break;
    }
    // lookForScale is read without a test and must not be null, unlike the other nodes.
    m_baseScaleX = lookForScale->getScaleX() * factor;
    m_baseScaleY = lookForScale->getScaleY() * factor;
    setScaleX(m_baseScaleX);
    setScaleY(m_baseScaleY);
    // Comes after the scaling, since the search measures the sprite by its bounding box.
    if (landingArea) findLendingPoint(landingArea);
}

// Draws random points in the landing area until one is far enough from the landing points of the
// other live sprites. Spacing follows the wider of the two sprites: widths of 40 and 60 need at
// least 60 points between them. After kLandingAttempts tries the last point is taken even if it is
// crowded, so the search ends in a small or full area too.
void CollectibleSprite::findLendingPoint(engine::Node* landingArea) {
    const engine::Rect area = landingArea->getBoundingBox();
    const float ownWidth = getBoundingBox().size.width;
    engine::Vec2 candidate;
    for (int attempt = 0; attempt < kLandingAttempts; ++attempt) {
        candidate = engine::Vec2(area.origin.x + offsetWithin(area.size.width),
                                 area.origin.y + offsetWithin(area.size.height));
        bool free = true;
        for (CollectibleSprite* other : liveSprites()) {
            const float apart = std::max(ownWidth, other->getBoundingBox().size.width);
            if (candidate.distance(other->m_landingPoint) < apart) {
                free = false;
                break;
            }
        }
        if (free) break;
    }
    m_landingPoint = candidate;
    // Inserted after the search, so that sprites placed later keep clear of this point.
    liveSprites().insert(this);
}

void CollectibleSprite::observe(const std::string& name, void (CollectibleSprite::*handler)()) {
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    // Removing first makes a repeated call harmless; otherwise the handler would run twice for one
    // notification.
    center->removeObserver(this, name);
    center->addObserver(name, this, [this, handler](const std::string&, const KZS::NotificationData&) {
        (this->*handler)();
    });
}

// The same registration for handlers that read the payload.
void CollectibleSprite::observe(const std::string& name,
                                void (CollectibleSprite::*handler)(const KZS::NotificationData&)) {
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, name);
    center->addObserver(name, this, [this, handler](const std::string&, const KZS::NotificationData& data) {
        (this->*handler)(data);
    });
}

void CollectibleSprite::observeFromInit() {
    observe(gc::Notifications::LocationChanged, &CollectibleSprite::handleLocationChangedNotification);
    observe(gc::Notifications::MoveBackToCover, &CollectibleSprite::applyNow);
}

void CollectibleSprite::onEnter() {
    engine::Sprite::onEnter();
    // Needs the base onEnter to have run and the sprite to be in the tree, as the controller is
    // found through the root view. Without a controller the sprite gets no touches.
    if (KZViewController* controller = viewController()) controller->registerTouchableNode(this);
    registerTouchableNode();
}

void CollectibleSprite::onExit() {
    engine::Sprite::onExit();
    if (KZViewController* controller = viewController()) controller->unregisterTouchableNode(this);
    unregisterTouchableNode();
}

engine::ActionInterval* CollectibleSprite::squash(float baseScaleX, float baseScaleY) {
    return engine::Sequence::create(
        engine::EaseInOut::create(engine::ScaleBy::create(0.3f, 1.15f, 0.85f), 2.0f),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, baseScaleX, baseScaleY)));
}

// Between 10 and 20 percent, both included, converted to points.
float CollectibleSprite::jumpHeight() { return yPercentageToPoint(static_cast<float>(10 + lrand48() % 11)); }

// Waits m_delay, shows the sprite, jumps for 0.5 s with the sound, squashes for 0.6 s and then
// opens the sprite to touches. With no delay that is 1.1 s in all.
void CollectibleSprite::runFlyIn() {
    auto* playFly = engine::CallFunc::create([this] { playSound(m_flySound); });
    runAction(engine::Sequence::create(
        engine::DelayTime::create(m_delay), engine::Show::create(),
        engine::Spawn::create(playFly, engine::JumpTo::create(0.5f, m_landingPoint, jumpHeight(), 1)),
        squash(m_baseScaleX, m_baseScaleY),
        engine::CallFunc::create(this, &CollectibleSprite::finishFlyAnimation)));
    if (!m_wobble) return;
    // Picked once, from 3.0 to 4.0 s, and kept for all rounds of this sprite; the random part
    // keeps neighbours from wobbling in step. The wobble runs beside the fly-in, so its first
    // pause starts at the same moment as m_delay.
    const float pause = 3.0f + static_cast<float>(lrand48() % 11) / 10.0f;
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(pause), squash(m_baseScaleX, m_baseScaleY))));
}

// Wraps the caller's travel action with a delay, a slow start and the closing callback. The sound
// starts together with the travel, not with the delay.
engine::ActionInterval* CollectibleSprite::flightHome(float delay, engine::ActionInterval* travel,
                                                      bool withSound) {
    auto* playCollect = engine::CallFunc::create([this, withSound] {
        if (withSound) playSound(m_collectSound);
    });
    return engine::Sequence::create(engine::DelayTime::create(delay),
                                    engine::Spawn::create(playCollect, engine::EaseIn::create(travel, 2.0f)),
                                    engine::CallFunc::create(this, &CollectibleSprite::flyAnimationFinished));
}

void CollectibleSprite::finishFlyAnimation() { m_flyInFinished = true; }

// Exact comparison with zero works here because size 0 multiplies the scale by exactly 0.
bool CollectibleSprite::isInvisible() const { return getScaleX() == 0 && getScaleY() == 0; }

engine::Rect CollectibleSprite::getWorldBounding() const {
    const engine::Size& size = getContentSize();
    // Uses the full node-to-world transform, so scaling of the sprite and its parents counts and
    // the result can be compared with a touch location in world space.
    return engine::RectApplyAffineTransform(engine::Rect(0, 0, size.width, size.height),
                                            getNodeToWorldTransform());
}

void CollectibleSprite::handleTouch(engine::Touch* touch) {
    // Touches are dropped until the fly-in has finished, so a sprite cannot be tapped while still
    // in the air.
    if (!m_flyInFinished || ignoresTouch() || !touch) return;
    if (getWorldBounding().containsPoint(touch->getLocation())) onTapped();
}

bool CollectibleSprite::touchBegan(engine::Touch*, engine::Event*) { return true; }
void CollectibleSprite::touchMoved(engine::Touch*, engine::Event*) {}
void CollectibleSprite::touchEnded(engine::Touch*, engine::Event*) {}
void CollectibleSprite::touchCancelled(engine::Touch*, engine::Event*) {}
bool CollectibleSprite::nodeTouchBegan(engine::Node*, engine::Touch*, engine::Event*) { return false; }
void CollectibleSprite::nodeTouchMoved(engine::Node*, engine::Touch* touch, engine::Event*) {
    // Moves are handled like lifts, so a finger drawn across the sprite reaches it without a
    // separate tap.
    handleTouch(touch);
}
void CollectibleSprite::nodeTouchEnded(engine::Node*, engine::Touch* touch, engine::Event*) {
    handleTouch(touch);
}
void CollectibleSprite::nodeTouchCancelled(engine::Node*, engine::Touch*, engine::Event*) {}

KZViewController* CollectibleSprite::viewController() {
    KZLayer* root = KZLayer::getRootView(this);
    return root ? root->getViewController() : nullptr;
}

NuzzlepodBaseViewController* CollectibleSprite::sceneController() {
    // Null when the controller is of another kind, as well as when there is none.
    return dynamic_cast<NuzzlepodBaseViewController*>(viewController());
}

void CollectibleSprite::registerTouchableNode() {
    KZViewController* controller = viewController();
    // The flag keeps the sprite from being registered twice as an observer.
    if (!controller || m_observingTouches) return;
    controller->registerNodeTouchObserver(this);
    m_observingTouches = true;
}

void CollectibleSprite::unregisterTouchableNode() {
    if (!m_observingTouches) return;
    if (KZViewController* controller = viewController()) controller->unregisterNodeTouchObserver(this);
    m_observingTouches = false;
}

void CollectibleSprite::handleLocationChangedNotification() {
    const long count = static_cast<long>(liveSprites().size());
    // Spreads the departures out: with 4 live sprites the delay is 0.5, 0.6, 0.7 or 0.8 s. An
    // empty set counts as 1, which avoids a modulo by zero.
    const float delay = 0.5f + static_cast<float>(lrand48() % (count < 1 ? 1 : count)) / 10.0f;
    collect(delay, showsLabelOnLeaving());
}

void CollectibleSprite::onItemMove(const KZS::NotificationData& data) {
    engine::Dictionary* payload = data.dictionary;
    if (!payload) return;
    auto* landing = dynamic_cast<engine::Node*>(payload->objectForKey("InfluenceLandingNode"));
    const int dx = std::atoi(payload->valueForKey("landingNodePositionX").c_str());
    const int dy = std::atoi(payload->valueForKey("landingNodePositionY").c_str());
    // atoi turns missing or unreadable text into 0, so a target of (0, 0) is taken as no target.
    if (!landing || (dx == 0 && dy == 0)) return;
    const engine::Vec2 node = landing->getPosition();
    // Moves the sprite by the same offset as the landing node has still to go, which keeps its
    // place relative to that node. A node at (100, 50) bound for (130, 50) shifts the sprite by
    // (30, 0).
    runAction(engine::MoveBy::create(
        0.2f, engine::Vec2(static_cast<float>(dx) - node.x, static_cast<float>(dy) - node.y)));
}

void CollectibleSprite::destroy() {
    // Done while the sprite is still in the tree, because the controller is found through its root
    // view. The flag is then cleared, so a later onExit does not unregister again.
    unregisterTouchableNode();
    removeFromParentAndCleanup(true);
}

// Returns the resolved path, or an empty string when the property is missing or names a file that
// cannot be found. The message tells the two cases apart and is shown only if alert is set.
std::string CollectibleSprite::getFileNameFromProperty(const std::string& name, engine::Node* node,
                                                       bool alert, const std::string& kind) {
    CCBDynamicProperties* properties = propertiesOf(node);
    std::string message = kind + " Sprite must have a valid property";
    if (properties && properties->hasProperty(name)) {
        const std::string file = properties->getStringProperty(name);
        const std::string resolved = KZS::CMService::lookForFile(file);
        if (!resolved.empty()) return resolved;
        message += " - invalid file name (" + file + ") in property (" + name + ")";
    } else {
        message += " - missing property " + name;
    }
    if (alert) KZS::qx_alert_user("ERROR in " + kind + "Sprtie", message);
    return {};
}

// A node without dynamic properties gives an empty string here, and 0 in getFloatFromProperty.
std::string CollectibleSprite::getStringFromProperty(const std::string& name, engine::Node* node) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties ? properties->getStringProperty(name) : std::string();
}

float CollectibleSprite::getFloatFromProperty(const std::string& name, engine::Node* node) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties ? properties->getFloatProperty(name) : 0.0f;
}

// Changes nothing on the sprite and just returns the colour. "FF8000" becomes 255, 128, 0; digits
// above the lowest six are dropped, and text that does not start as a hex number gives black.
engine::Color3B CollectibleSprite::setColorFromString(const std::string& text) {
    const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
    return engine::Color3B{static_cast<std::uint8_t>((value >> 16) & 0xFF),
                           static_cast<std::uint8_t>((value >> 8) & 0xFF),
                           static_cast<std::uint8_t>(value & 0xFF)};
}

void CollectibleSprite::playSound(const std::string& file) {
    // An empty name means no sound, so callers can pass an unset sound field as it is.
    if (!file.empty())
        qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(file, 1, 1.0f, "-1");
}
