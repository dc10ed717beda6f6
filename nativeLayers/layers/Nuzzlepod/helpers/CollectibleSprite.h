#pragma once

#include <set>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/geometry/Rect.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZNodeTouchObserverInterface.h"
#include "kzs/view/KZTouchableNodeInterface.h"

namespace engine {
class ActionInterval;
class Touch;
}  // namespace engine
namespace KZS {
struct NotificationData;
}
class GameCharacterInterface;
class KZSprite;
class KZViewController;
class NuzzlepodBaseViewController;

// What the influence and consumable sprites share: the jump from where something was earned
// onto a free spot of a landing area, the wobble while it waits there, the tap that
// collects it, the flight home and the model asked once. Each class keeps its own set of
// live sprites, so that sprites of a class land apart and leave one after another.
class CollectibleSprite : public engine::Sprite,
                          public KZTouchableNodeInterface,
                          public KZNodeTouchObserverInterface {
public:
    static constexpr int kLandingAttempts = 499;

    ~CollectibleSprite() override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchMoved(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchEnded(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchCancelled(engine::Node* node, engine::Touch* touch, engine::Event* event) override;

    virtual void collect(float delay, bool showLabel) = 0;
    virtual void autoCollectCallBack() = 0;
    virtual void flyAnimationFinished() = 0;
    virtual void destroy();
    void finishFlyAnimation();
    bool isInvisible() const;
    engine::Rect getWorldBounding() const;
    void handleTouch(engine::Touch* touch);
    void registerTouchableNode();
    void unregisterTouchableNode();
    void handleLocationChangedNotification();

    const engine::Vec2& getLandingPoint() const { return m_landingPoint; }
    const engine::Vec2& getHomePoint() const { return m_homePoint; }
    bool isCollected() const { return m_collected; }
    bool isFlyInFinished() const { return m_flyInFinished; }
    // Whether landing applies the reward to the model (a tutorial only shows it).
    void setAppliesInfluence(bool applies) { m_applyPending = applies; }
    bool appliesInfluence() const { return m_applyPending; }

    // Property readers: a file property resolved in the asset folder ("" and, with alert,
    // the user alert when it is missing or names no file), a text, a float, an "RRGGBB" colour.
    static std::string getFileNameFromProperty(const std::string& name, engine::Node* node, bool alert,
                                               const std::string& kind);
    static std::string getStringFromProperty(const std::string& name, engine::Node* node);
    static float getFloatFromProperty(const std::string& name, engine::Node* node);
    static engine::Color3B setColorFromString(const std::string& text);
    static void playSound(const std::string& file);

protected:
    using LiveSprites = std::set<CollectibleSprite*>;

    CollectibleSprite() = default;

    // Takes the look's texture; false when there is none to take.
    bool initWithLook(KZSprite* look);
    void place(engine::Node* departure, engine::Node* landingArea, engine::Node* homeNode, int size,
               float largestScale, engine::Node* lookForScale);
    void findLendingPoint(engine::Node* landingArea);
    void observeFromInit();
    void observe(const std::string& name, void (CollectibleSprite::*handler)());
    void observe(const std::string& name, void (CollectibleSprite::*handler)(const KZS::NotificationData&));
    void onItemMove(const KZS::NotificationData& data);
    // The fly-in and, when wobbling, the endless squash that follows.
    void runFlyIn();
    // Waits the delay, then travels home with the collect sound, then arrives.
    engine::ActionInterval* flightHome(float delay, engine::ActionInterval* travel, bool withSound);
    static engine::ActionInterval* squash(float baseScaleX, float baseScaleY);
    static float jumpHeight();
    NuzzlepodBaseViewController* sceneController();
    KZViewController* viewController();

    virtual LiveSprites& liveSprites() = 0;
    virtual bool ignoresTouch() const = 0;
    virtual void applyNow() = 0;
    virtual void onTapped() = 0;
    // Collection when the location changes: influences show their label, consumables not.
    virtual bool showsLabelOnLeaving() const = 0;

    engine::Node* m_labelParent = nullptr;
    engine::Vec2 m_landingPoint;
    engine::Vec2 m_homePoint;
    float m_baseScaleX = 1;
    float m_baseScaleY = 1;
    std::string m_flySound;
    std::string m_collectSound;
    std::string m_fontFile;
    engine::Color3B m_labelColor;
    float m_fontScale = 0;
    bool m_collected = false;
    bool m_flyInFinished = false;
    bool m_auto = false;
    bool m_applyPending = true;
    float m_delay = 0;
    bool m_wobble = true;
    bool m_observingTouches = false;
};
