#pragma once

#include <deque>

#include "engine/geometry/Vec2.h"
#include "kzs/view/KZScrollView.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace KZS {
struct NotificationData;
}

// The dress-up side panel: a scroll view of pressable sprites, one per dress-up tool. When
// the scene posts "SidePanelShow" {"currentLevel"} the first empty item the player may use
// moves to the top (those above it down one place), unless an empty item already shows;
// the next showing first puts them back.
class DressupScrollView : public KZScrollView,
                          public CcbNode<DressupScrollView, PlainScrollViewLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "DressupScrollView";
    static constexpr char kSidePanelShow[] = "SidePanelShow";

    static DressupScrollView* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    ~DressupScrollView() override;

    void onEnter() override;
    void onExit() override;

    void onSidePanelShow(const KZS::NotificationData& data);
    // The pressable sprites under node, depth first.
    std::vector<engine::Node*> getItems(engine::Node* node);
    int getNumberOfVisibleItems(const std::vector<engine::Node*>& items);
    engine::Node* findPriorityNode();
    void resetSidePanel();

private:
    int m_currentLevel = 0;
    std::deque<engine::Vec2> m_savedPositions;
};
