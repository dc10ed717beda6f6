#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/nodes/Node.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "kzs/view/KZNodeTouchObserverInterface.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

namespace engine {
class AnimationManager;
class Dictionary;
class ScrollView;
}  // namespace engine

class KZViewController;

// Lays out collections inside a layout: the group's children are its slots.
// - Image list: "on" + a notification lists image names, one per sprite slot ("EMPTY"
//   hides one).
// - Inventory: the notification named by "notificationForInventory" lists items by name;
//   each item node is moved from the inventory layout into the next slot, scaled to fit,
//   given the optional underlay and overlay layouts, and revealed one by one, then fillers
//   fill the rest. With "useAsRowTemplate" / "useAsColTemplate" the slots are one line of
//   templates cloned per line, and the enclosing scroll view's content follows.
// It is also the delegate of the scroll view it sits in: bounded bounce, presses
// withdrawn once a drag scrolls, name + ".canScrollUp" and the like; and it answers the
// commands "row-up", "row-down", "page-up" and "page-down".
class KZSpriteGroup : public KZObserverNodeT<engine::Node>,
                      public CcbNode<KZSpriteGroup, NodeLayoutLoader>,
                      public engine::ScrollViewDelegate,
                      public KZNodeTouchObserverInterface {
public:
    static constexpr char kLayoutClassName[] = "KZSpriteGroup";
    static constexpr int kUnderlayTag = 1122;
    static constexpr int kOverlayTag = 2211;
    enum Direction { DirectionNone = 0, DirectionColumns = 1, DirectionRows = 2 };

    static KZSpriteGroup* create();
    ~KZSpriteGroup() override;
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onNotification(const KZS::NotificationData& data) override;

    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::Event* event) override;
    void nodeTouchMoved(engine::Node*, engine::Touch*, engine::Event*) override {}
    void nodeTouchEnded(engine::Node*, engine::Touch*, engine::Event*) override {}
    void nodeTouchCancelled(engine::Node*, engine::Touch*, engine::Event*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void handleNotificationForInventory(engine::Dictionary* payload);
    bool addInventoryItem(engine::Node* slot, const std::string& name, engine::Dictionary* item,
                          bool updateOnly);
    void applyScale(engine::Node* node, float scale);
    // Count fillers, each in the slot the one before left empty, else in the next slot.
    engine::Node* createFillers(int count, const std::string& format);
    // Slots in line: the group's content length and the scroll view follow; the number of
    // slots that fit in the view.
    int updateBounds(int slotsPerLine);

    float getCellSize() const { return m_cellSize; }
    int getLines() const { return m_lines; }
    const std::vector<engine::Node*>& getClones() const { return m_clones; }

private:
    void readProperties();
    void initAvailableNodes();
    engine::Node* getNextNode();
    engine::Node* loadNode(const std::string& file);
    void removeAllClones();
    engine::Node* cloneNode(engine::Node* slot, const std::string& name);
    engine::Node* createItem(engine::Dictionary* item);
    engine::Node* createFiller(engine::Node* slot, const std::string& format);
    void showNextItem(float dt);
    void showAndLoadNextItem(engine::Node* node);
    void addDecoration(engine::Node* slot, const std::string& layout, int tag, const engine::Vec2& center,
                       engine::Dictionary* item);
    void notify(engine::Dictionary* item, engine::Node* node);
    void clearPendingItems();
    void updateScrollButtons(float dt);
    bool runScrollCommand(const std::string& command);
    void showImages(const std::vector<std::string>& images, const std::string& directory);
    void resetInventory(const std::string& filler);
    void queueItems(engine::Array* items, bool updateOnly);
    void setInventory(engine::Node* inventory);
    void unregisterLoadedAnimations();
    engine::ScrollView* getScrollView();
    KZViewController* getController();
    float alongAxis(const engine::Vec2& point) const;
    engine::Vec2 onAxis(const engine::Vec2& point, float value) const;

    std::vector<engine::Node*> m_slots;
    engine::Node* m_inventory = nullptr;  // retained
    bool m_inventoryEntered = false;      // the group ran the root's enter
    std::string m_inventoryNotification;
    std::string m_underlayLayout;
    std::string m_overlayLayout;
    bool m_templateMode = false;
    std::size_t m_nextSlot = 0;
    float m_cellSize = 0;
    float m_extraMargin = 0;
    int m_lineCycle = 0;
    int m_lines = 0;
    engine::Vec2 m_touchStartOffset;
    std::string m_itemAnimation;
    std::string m_cloneAnimation;
    float m_itemInterval = 0;
    int m_direction = DirectionNone;
    bool m_fillBackwards = false;
    std::vector<engine::AnimationManager*> m_animationManagers;  // retained, of the layouts it loaded
    std::vector<engine::Node*> m_clones;                         // retained
    bool m_canScaleUp = true;
    bool m_canScaleDown = true;
    bool m_canFit1D = true;
    std::map<int, engine::Dictionary*> m_pendingItems;  // retained
    std::map<int, engine::Dictionary*>::iterator m_revealCursor = m_pendingItems.end();
    int m_slotsToFill = 0;
    int m_itemsPlaced = 0;
    int m_fillerCounter = 1;
    engine::Node* m_pendingSlot = nullptr;
    std::string m_fillerName;
    float m_bounceRange = 0;
    bool m_correctingBounce = false;
    engine::ScrollView* m_delegatedView = nullptr;
};
