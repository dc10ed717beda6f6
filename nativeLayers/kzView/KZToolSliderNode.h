#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/NodeRef.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

class GameCharacterInterface;

namespace KZS {
struct NotificationData;
}

namespace Nuzzlepod {

// The slider notifications the shelf sends to its own placeholders and buttons.
enum SliderNoificationType {
    SNT_SetLocation = 0,
    SNT_MoveRight,
    SNT_MoveLeft,
    SNT_CollapsePlaceHolder,
    SNT_UnCollapsePlaceHolder,
    SNT_EnableSlider,
    SNT_DisableSlider,
    SNT_EnterPlaceHolder,
    SNT_EmptyPlaceHolderPressed,
    SNT_Total
};

// The tool shelf of a room: n placeholders at locations 1 to n, the two ends spares for the
// page moves and the m = n - 2 between them the shelf's slots. Two buttons page the tools
// one step left or right, a tool that runs out leaves with a collapse and the gap closes,
// tools a level-up makes available join, and the order is kept per shelf in cloud user
// data. The layout's own timelines move the placeholders, answering every counted move
// with "PlaceHolderMoveEnded".
class KZToolSliderNode : public KZObserverNodeT<engine::Node>,
                         public CcbNode<KZToolSliderNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZToolSliderNode";

    static KZToolSliderNode* create();
    ~KZToolSliderNode() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void enableButtons();
    void disableButtons();
    bool areAllPlaceHoldersEmpty() const;

    // The order of the tool ids on the shelf, the first one at location 1 when paging.
    const std::vector<std::string>& getOrder() const { return m_order; }
    // The placeholders in location order.
    const std::vector<NodeRef>& getPlaceholders() const { return m_placeholders; }

private:
    // Building (KZToolSliderNode.cpp).
    void reset();
    bool readLayout();
    // Whether the order is to be saved once the tools are placed.
    bool loadTools();
    // The tool nodes that carry an id, each entered in the tool-node map; asserts a shelf
    // without tools and every tool without an id.
    std::vector<engine::Node*> walkTools();
    void populateLevelOverlayItems(const std::string& kind);
    bool hasToolOverlay(engine::Node* node, const std::string& toolId, const std::string& kind);
    void placeInitially();
    void observe();
    void save();
    void updateVisibility();
    static std::string getSliderToolId(engine::Node* node);
    bool isShown(const std::string& toolId) const;

    // Notifications and placement (KZToolSliderNodePlacement.cpp).
    void notify(int type, engine::Node* node, unsigned location = 0);
    void notifyHasTools();
    void notifyPlaceHolderState(unsigned location, bool full);
    static bool isPlaceHolderEmpty(engine::Node* placeholder);
    void swapNodeParent(engine::Node* tool, engine::Node* from, engine::Node* to);
    void RequestUpdateOverlay(const std::string& toolId);
    engine::Node* toolNode(const std::string& toolId) const;
    // The placeholder whose "Attacher" (or, without one, the placeholder itself) holds the
    // tool; null for a tool parked in the container.
    engine::Node* placeholderHolding(engine::Node* tool) const;
    void setButtonsEnabled(bool enabled);
    void post(const std::string& name, engine::Dictionary* payload);
    // Posts name with {"notificationId": name}.
    void postNamed(const std::string& name);

    // Moves (KZToolSliderNodeMoves.cpp).
    void onPlaceHolderPressed(const KZS::NotificationData& data);
    void onToolConsumed(const KZS::NotificationData& data);
    void onSlideLeft(const KZS::NotificationData& data);
    void onSliderRight(const KZS::NotificationData& data);
    void onPlaceHolderMoveEnded(const KZS::NotificationData& data);
    void onLevelUp(const KZS::NotificationData& data);
    bool canPage(const KZS::NotificationData& data);
    bool isOwnMove(const KZS::NotificationData& data) const;
    void SlideLeftStep2();
    void SlideRightStep2();
    void ToolConsumedStep2();
    void ToolConsumedStep3();
    void moveFirstToolToTheRightSpare();
    void undoLeftSpare();

    GameCharacterInterface* m_model = nullptr;
    NodeRef m_toolsContainer;
    std::vector<NodeRef> m_placeholders;
    std::vector<std::string> m_order;
    std::set<std::string> m_overlayAdditions;
    std::map<std::string, NodeRef> m_toolNodes;
    std::vector<NodeRef> m_toolsInLayoutOrder;
    NodeRef m_leftButton;
    NodeRef m_rightButton;
    bool m_isTutorial = false;
    bool m_orderLoaded = false;
    unsigned m_placeholderCount = 0;
    unsigned m_lastIndex = 0;
    std::string m_lastSavedOrder;
    std::string m_shelfId;
    std::string m_location;
    std::string m_leftPressName;
    std::string m_rightPressName;
    std::string m_moveLockName;
    bool m_enabled = true;
    int m_movement = 0;
    int m_pendingMoves = 0;
    NodeRef m_emptiedPlaceholder;
    NodeRef m_leftJumper;
    NodeRef m_rightJumper;
    std::string m_consumedTool;
};

}  // namespace Nuzzlepod
