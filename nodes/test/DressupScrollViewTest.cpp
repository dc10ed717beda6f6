/*
 * Checks the order in which a side panel shows its items when it is told to appear. The fixture
 * answers for tool counts, levels and overlays from maps, builds a panel of four items and posts
 * "SidePanelShow"; the tests then compare the containers' heights. A showing first restores the
 * saved places and then may lift an empty, unlocked item to the top, so one test can show the
 * panel several times.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "nodes/DressupScrollView.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/PetSceneToolQueries.h"
#include "nodes/test/NodeKitTest.h"

namespace {

// A pet scene's answers about its tools.
class PetSceneController : public nodetest::TestSceneController, public PetSceneToolQueries {
public:
    static PetSceneController* create() { return engine::createAutoreleased<PetSceneController>(); }
    // Reading with [] gives 0 for a tool that was never set, so an unknown tool counts as empty.
    int getToolCount(const std::string& toolId) override { return counts[toolId]; }
    int getToolRequiredLevel(const std::string& toolId) override { return levels[toolId]; }
    engine::Node* getOverlay(engine::Node* node, const std::string& kind) override {
        auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
        // Having a key in the map is enough, whatever its value; the item's own node is the
        // non-null answer.
        return kind == "quantity" && tool && overlays.count(tool->getToolId()) ? node : nullptr;
    }
    std::map<std::string, int> counts;
    std::map<std::string, int> levels;
    std::map<std::string, bool> overlays;
};

// Items A to D from the top, in containers 100 points apart; the 200-point view shows A and B.
class DressupScrollViewTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        // The fixture's controller is swapped before the view is shown, and the new one is
        // retained because create() hands it out autoreleased.
        controller->release();
        pet = PetSceneController::create();
        controller = pet;
        controller->retain();
        for (const char* id : {"A", "B", "C", "D"}) pet->counts[id] = 1;
        KZLayer* view = showEmptyView();
        panel = DressupScrollView::create();
        panel->setViewSize(engine::Size(100, 200));
        panel->setContentSize(engine::Size(100, 400));
        for (int index = 0; index < 4; ++index) {
            KZNode* container = KZNode::create();
            container->setPosition(0, 350 - 100 * index);
            KZPressableSprite* item = KZPressableSprite::create();
            setText(item, "toolId", std::string(1, static_cast<char>('A' + index)));
            container->addChild(item);
            panel->addChild(container);
            containers.push_back(container);
        }
        view->addChild(panel);
        // The view is 200 high, so this offset shows content heights 200 to 400, where A at 350
        // and B at 250 lie.
        panel->setContentOffset(engine::Vec2(0, -200));
    }

    static void show(int level) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(engine::Integer::create(level), "currentLevel");
        KZS::NotificationCenter::sharedNotificationCenter()->post("SidePanelShow", data, nullptr);
    }

    // Listed by container and not by place on screen: {250, 150, 50, 350} means D is on top and A,
    // B and C are one place down.
    std::vector<float> heights() const {
        std::vector<float> result;
        for (engine::Node* container : containers) result.push_back(container->getPositionY());
        return result;
    }

    PetSceneController* pet = nullptr;
    DressupScrollView* panel = nullptr;
    std::vector<engine::Node*> containers;
};

TEST_F(DressupScrollViewTest, TheFirstUsableEmptyItemMovesToTheTop) {
    EXPECT_EQ(panel->getNumberOfVisibleItems(panel->getItems(panel)), 2);
    pet->counts["D"] = 0;
    show(1);
    EXPECT_EQ(heights(), (std::vector<float>{250, 150, 50, 350}));
    pet->counts["D"] = 1;
    show(1);
    EXPECT_EQ(heights(), (std::vector<float>{350, 250, 150, 50})) << "the next showing first puts them back";
}

TEST_F(DressupScrollViewTest, PositionsSavedBeyondTheItemsLeftAreKeptForTheNextReset) {
    pet->counts["D"] = 0;
    show(1);
    containers.resize(2);  // C and D leave the panel
    for (engine::Node* item : panel->getItems(panel))
        if (item->getParent() != containers[0] && item->getParent() != containers[1])
            item->getParent()->removeFromParent();
    // The saved places 350, 250, 150 and 50 are handed out from the front, so two containers use
    // up 350 and 250 and leave 150 and 50.
    panel->resetSidePanel();
    EXPECT_EQ(containers[0]->getPositionY(), 350);
    EXPECT_EQ(containers[1]->getPositionY(), 250);
    panel->resetSidePanel();
    EXPECT_EQ(containers[0]->getPositionY(), 150) << "C's saved place, the oldest left";
    EXPECT_EQ(containers[1]->getPositionY(), 50);
}

TEST_F(DressupScrollViewTest, NothingMovesForAnEmptyItemOnScreenOrALockedOne) {
    pet->counts["B"] = 0;
    pet->overlays["B"] = true;
    pet->counts["D"] = 0;
    show(1);
    EXPECT_EQ(heights(), (std::vector<float>{350, 250, 150, 50}));
    // With B filled again, D's required level is the only thing left to keep it in place.
    pet->counts["B"] = 1;
    pet->levels["D"] = 5;
    show(4);
    EXPECT_EQ(heights(), (std::vector<float>{350, 250, 150, 50})) << "D needs level 5";
}

TEST_F(DressupScrollViewTest, APanelListensOnlyWhileOnStage) {
    pet->counts["D"] = 0;
    // Without this reference, removing the panel from its parent could destroy it.
    panel->retain();
    panel->removeFromParent();
    show(1);
    EXPECT_EQ(heights(), (std::vector<float>{350, 250, 150, 50}));
    controller->getView()->addChild(panel);
    panel->release();
    show(1);
    EXPECT_EQ(heights(), (std::vector<float>{250, 150, 50, 350})) << "back on stage it listens again";

    { DressupScrollView::create(); }
    // An autoreleased panel lives until the pool drains, so the post below has to come after this.
    engine::AutoreleasePool::instance().drain();
    show(1);  // a panel made and dropped without entering left no observer behind
}

}  // namespace
