/*
 * Drives a paging tool shelf through notifications and checks where its tools stand and in what
 * order they are kept and stored. A mocked model decides which tools can be had, so show() and
 * store() normally come before enter(), which loads the layout. From then on a test posts presses,
 * consumption or a level-up and reports finished moves with endMoves(); a page or a closing gap
 * changes the order once the awaited ends have come in. placement() reads what stands at the five
 * locations, order() the sequence the shelf holds, and stored() the saved text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/testing/GameCharacterInterfaceMock.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/kzView/KZToolSliderNode.h"
#include "nativeLayers/kzView/NuzzlepodOndiSceneInterface.h"
#include "nativeLayers/kzView/test/ToolTest.h"
#include "nodes/KZNode.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// The prefix ToolSliderOrder followed by the shelf's toolId; the prefix alone is the old shared
// key.
const char* const kOrderKey = "ToolSliderOrderkitchenToolSlider";

// The tools' scene controller as the Ondi pet scene.
class OndiSceneController : public tooltest::ToolSceneController, public NuzzlepodOndiSceneInterface {
public:
    static OndiSceneController* create() { return engine::createAutoreleased<OndiSceneController>(); }
};

// The kitchen shelf: five placeholders (three slots) and tools a to g, of which the model
// shows those the test names. The placeholders' timelines are the test's: it ends the
// moves the shelf asks for when it likes.
class ToolSlider : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        controller->model = &model;
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(1));
    }

    // One letter is one tool id. In gMock a later ON_CALL takes precedence over an earlier one, so
    // calls add up until a default of false is set again.
    void show(const std::string& ids) {
        for (char id : ids) ON_CALL(model, isToolObtainable(std::string(1, id))).WillByDefault(Return(true));
    }
    Nuzzlepod::KZToolSliderNode* enter() {
        load("ccb/tools/shelf.ccbi");
        shelf = find<Nuzzlepod::KZToolSliderNode>("toolId", "kitchenToolSlider");
        return shelf;
    }

    // The tools at locations 1 to 5, "-" for an empty placeholder.
    std::string placement() const {
        std::string text;
        for (const Nuzzlepod::NodeRef& placeholder : shelf->getPlaceholders()) {
            engine::Node* attacher = KZLayer::getChildByProperty(placeholder.get(), "name", "Attacher");
            const auto& tools = attacher->getChildren();
            text += text.empty() ? "" : " ";
            text += tools.empty()
                        ? "-"
                        : dynamic_cast<CCBDynamicProperties*>(tools[0])->getStringProperty("toolId");
        }
        return text;
    }
    std::string order() const {
        std::string text;
        for (const std::string& id : shelf->getOrder()) text += id;
        return text;
    }

    void press(const std::string& button) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        KZS::NotificationCenter::sharedNotificationCenter()->post(button + ".pressed", data, nullptr);
    }
    void consume(const std::string& id) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setString(id, "toolId");
        KZS::NotificationCenter::sharedNotificationCenter()->post("ConsumeTool", data, nullptr);
    }
    // count ends of moves, told by one of this shelf's placeholders (or another node).
    void endMoves(int count, engine::Node* teller = nullptr) {
        // The shelf tells its own ends from foreign ones by the node in "toolObj", so its first
        // placeholder can speak for the others.
        for (int index = 0; index < count; ++index) {
            KZS::NotificationData data;
            data.dictionary = engine::Dictionary::create();
            data.dictionary->setObject(teller ? teller : shelf->getPlaceholders()[0].get(), "toolObj");
            KZS::NotificationCenter::sharedNotificationCenter()->post("PlaceHolderMoveEnded", data, nullptr);
        }
    }
    static std::string stored(const std::string& key = kOrderKey) {
        return KZS::UserDataCloudAdapter::instance()->get(key);
    }
    static void store(const std::string& text, const std::string& key = kOrderKey) {
        KZS::UserDataCloudAdapter::instance()->put(key, text, true);
    }

    NiceMock<GameCharacterInterfaceMock> model;
    Nuzzlepod::KZToolSliderNode* shelf = nullptr;
};

// Two tools stand in the slots from location 2 on. From four tools, the last one waits at location
// 1 and the spare at 5 is filled if enough remain: abcdefg gives g at 1, a b c in the slots and d
// at 5, with e and f left in the container. A stored order is laid out by the same rule.
TEST_F(ToolSlider, PlacementOfTheShownToolsAndOfStoredOrders) {
    struct Row {
        const char* shown;
        const char* storedOrder;
        const char* placement;
        const char* order;
    } rows[] = {
        {"ab", "", "- a b - -", "ab"},
        {"abcd", "", "d a b c -", "dabc"},
        {"abcdefg", "", "g a b c d", "gabcdef"},
        {"ab", "b,a", "- b a - -", "ba"},
        {"abcd", "d,c,b,a", "a d c b -", "adcb"},
        {"abcdefg", "g,f,e,d,c,b,a", "a g f e d", "agfedcb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.shown) + " stored \"" + row.storedOrder + "\"");
        // Leaving comes before store(), since a shelf saves its order when it is destroyed and
        // would overwrite the row's.
        leave();
        // Takes back the tools of the row before; show() then overrides it for this row's letters.
        ON_CALL(model, isToolObtainable(_)).WillByDefault(Return(false));
        show(row.shown);
        store(row.storedOrder);
        ASSERT_TRUE(enter());
        EXPECT_EQ(placement(), row.placement);
        EXPECT_EQ(order(), row.order);
    }
}

TEST_F(ToolSlider, TwoToolsLeaveTheButtonsDisabledAndAnnounceTheSlots) {
    show("ab");
    NotificationRecorder recorder{"kitchenToolSlider.Full2",
                                  "kitchenToolSlider.Full3",
                                  "kitchenToolSlider.Empty4",
                                  "kitchenToolSlider.Empty3",
                                  "EnableSlider",
                                  "DisableSlider"};
    enter();
    EXPECT_EQ(recorder.names(), (Names{"kitchenToolSlider.Full2", "kitchenToolSlider.Full3",
                                       "kitchenToolSlider.Empty4", "DisableSlider", "DisableSlider"}));
    EXPECT_EQ(stored(), "a,b");
}

// The held order starts at location 1, the stored one at the first slot: d a b c is saved as
// a,b,c,d. After paging left, a b c d is saved as b,c,d,a, and reading that back puts a, now the
// last, at location 1 again, which gives the same picture.
TEST_F(ToolSlider, TheStoredOrderStartsWithTheFirstSlotAndSurvivesARestart) {
    show("abcd");
    enter();
    EXPECT_EQ(stored(), "a,b,c,d");
    press("kitchenSliderLeft");
    endMoves(5);
    ASSERT_EQ(placement(), "a b c d -");
    // Holding a reference separates the exit from the destruction, so that the stored text can be
    // read in between.
    shelf->retain();
    shelf->removeFromParent();
    EXPECT_EQ(stored(), "a,b,c,d") << "leaving the scene saves nothing";
    shelf->release();
    leave();
    KZS::UserDataCloudAdapter::instance()->save();
    KZS::UserDataCloudAdapter::instance()->reload();
    EXPECT_EQ(stored(), "b,c,d,a") << "saved as it stood when the shelf was destroyed";
    enter();
    EXPECT_EQ(placement(), "a b c d -");
}

TEST_F(ToolSlider, TheOldSingleKeyMovesToTheShelfsOwnKey) {
    show("ab");
    store("b,a", "ToolSliderOrder");
    enter();
    EXPECT_EQ(placement(), "- b a - -");
    EXPECT_EQ(stored(), "b,a");
    EXPECT_EQ(stored("ToolSliderOrder"), "");
}

TEST_F(ToolSlider, AStoredIdWithoutAToolNodeKeepsItsPlaceInTheOrder) {
    show("abcd");
    store("a,x,b,c,d");
    enter();
    // Five entries are laid out: d at 1, then a, x, b and c. Location 3 therefore stays empty, and
    // b and c stand one place further right than they would without x.
    EXPECT_EQ(placement(), "d a - b c") << "x takes a place but has nothing to show";
    EXPECT_EQ(order(), "daxbc");
    press("kitchenSliderLeft");
    endMoves(5);
    EXPECT_EQ(placement(), "a - b c d");
    EXPECT_EQ(order(), "axbcd");
    leave();
    EXPECT_EQ(stored(), "a,x,b,c,d");
}

TEST_F(ToolSlider, PagingLeftWithFourToolsBringsTheSpareInFromTheRight) {
    show("abcd");
    enter();
    NotificationRecorder recorder{"SetLocation5", "MoveLeft1", "MoveLeft2", "MoveLeft3", "MoveLeft4"};
    press("kitchenSliderLeft");
    // One placeholder is sent to location 5 and the other four move left, which makes five posts
    // and five ends to wait for. From d a b c - the spare d ends up in the last slot: a b c d -.
    EXPECT_EQ(recorder.names(), (Names{"SetLocation5", "MoveLeft1", "MoveLeft2", "MoveLeft3", "MoveLeft4"}));
    endMoves(4);
    EXPECT_EQ(order(), "dabc") << "the order turns when the last move has ended";
    endMoves(1);
    EXPECT_EQ(placement(), "a b c d -");
    EXPECT_EQ(order(), "abcd");
}

TEST_F(ToolSlider, PagingWithSevenToolsParksAndFetchesToolsFromTheContainer) {
    show("abcdefg");
    enter();
    NotificationRecorder recorder{"RequestUpdateOverlay", "EnterPlaceHolder"};
    press("kitchenSliderLeft");
    endMoves(5);
    EXPECT_EQ(placement(), "a b c d e");
    EXPECT_EQ(order(), "abcdefg");
    // Before the press, e and f wait in the container; paging left fetches e for location 5 and
    // parks g. The tag tells them apart: -1 for the parked tool, 1 for the one on a placeholder.
    EXPECT_EQ(find("toolId", "g")->getTag(), -1) << "parked in the container";
    EXPECT_EQ(find("toolId", "e")->getTag(), 1);
    EXPECT_EQ(recorder.names(), (Names{"RequestUpdateOverlay", "EnterPlaceHolder"}));
    press("kitchenSliderRight");
    endMoves(5);
    EXPECT_EQ(placement(), "g a b c d");
    EXPECT_EQ(order(), "gabcdef");
}

TEST_F(ToolSlider, PagingWaitsForItsMovesAndIgnoresPressesMeanwhile) {
    show("abcdefg");
    enter();
    press("kitchenSliderLeft");
    press("kitchenSliderRight");
    // Had the press to the right counted as well, the shelf would be back at gabcdef.
    endMoves(5);
    EXPECT_EQ(order(), "abcdefg");
    KZS::CVarsContainer::instance()->set("kitchenShelfLock", 1.0f);
    press("kitchenSliderLeft");
    // These ends have no page to complete; a page that had started would turn the order to
    // bcdefga.
    endMoves(5);
    EXPECT_EQ(order(), "abcdefg") << "the move lock blocks paging";
}

// In the kitchen the collapse takes two ends; ends told by another shelf's nodes never count.
TEST_F(ToolSlider, AConsumedToolCollapsesItsPlaceholderAndTheGapCloses) {
    show("abcd");
    enter();
    KZLayer* otherShelf = KZLayer::create();
    controller->getView()->addChild(otherShelf);
    std::string atCollapse;
    // Takes the picture while the notification is being sent, as the shelf goes on changing within
    // consume(). The local's address serves as the observer's key, and the observer is removed
    // right after.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "CollapsePlaceHolder", &atCollapse, [&](const std::string&, const KZS::NotificationData&) {
            atCollapse = placement() + " / " + order();
        });
    consume("b");
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&atCollapse);
    EXPECT_EQ(atCollapse, "d a - c - / dabc") << "the collapse goes out before d moves to the right spare";
    endMoves(1);
    endMoves(3, otherShelf);
    EXPECT_EQ(placement(), "- a - c d") << "one of the two collapse ends is still awaited";
    NotificationRecorder recorder{"DisableSlider", "SetLocation5", "MoveLeft3", "MoveLeft4",
                                  "UnCollapsePlaceHolder"};
    endMoves(1);
    EXPECT_EQ(recorder.names(), (Names{"SetLocation5", "MoveLeft3", "MoveLeft4", "UnCollapsePlaceHolder"}));
    EXPECT_EQ(order(), "abcd") << "the gap is closing";
    // Closing the gap sends the emptied placeholder to location 5 and moves two others left, so
    // three ends are awaited, and b leaves the order when they are in.
    endMoves(3);
    EXPECT_EQ(placement(), "- a c d -");
    EXPECT_EQ(order(), "acd");
    EXPECT_EQ(recorder.count("DisableSlider"), 2u) << "three tools fill the slots: no paging";
}

// A placeholder without an "Attacher" holds its tool itself; it, not its parent, is emptied.
TEST_F(ToolSlider, AToolOnAPlaceholderWithoutAttacherCollapsesThatPlaceholder) {
    show("abcd");
    enter();
    engine::Node* third = shelf->getPlaceholders()[2].get();
    engine::Node* parent = shelf->getParent();
    shelf->retain();
    shelf->removeFromParent();
    // Taken out while the shelf is off stage, so that the next entry builds on a placeholder
    // without it.
    KZLayer::getChildByProperty(third, "name", "Attacher")->removeFromParent();
    parent->addChild(shelf);
    shelf->release();
    steps(1);
    ASSERT_EQ(find("toolId", "b")->getParent(), third);
    NotificationRecorder recorder{"CollapsePlaceHolder", "UnCollapsePlaceHolder"};
    consume("b");
    endMoves(2);
    endMoves(3);
    EXPECT_EQ(recorder.names(), (Names{"CollapsePlaceHolder", "UnCollapsePlaceHolder"}));
    EXPECT_EQ(order(), "acd");
    EXPECT_EQ(shelf->getPlaceholders().back().get(), third) << "the emptied placeholder went to location 5";
    EXPECT_EQ(find("toolId", "b")->getTag(), -1) << "parked in the container";
}

// A count of -1 is a tool that never runs out: using it keeps it on the shelf.
TEST_F(ToolSlider, AToolThatRunsOutWithoutPagingJustLeavesItsSlot) {
    show("abc");
    // No other count is set, so the mock answers 0 for b, which therefore runs out when it is
    // used.
    ON_CALL(model, getToolCount("c")).WillByDefault(Return(-1));
    enter();
    consume("c");
    EXPECT_EQ(placement(), "- a b c -");
    consume("b");
    EXPECT_EQ(placement(), "- a - c -");
    EXPECT_EQ(order(), "ac");
}

TEST_F(ToolSlider, ALevelUpAddsTheUnlockedToolsToFreeSlotsOrForPaging) {
    // Two tools leave one slot free, and c fills it. With c, d and e there are five tools, so e
    // goes to location 1, d to 5, and paging is enabled.
    struct Row {
        const char* unlocked;
        const char* placement;
        const char* order;
        bool enabled;
    } rows[] = {
        {"c", "- a b c -", "abc", false},
        {"cde", "e a b c d", "eabcd", true},
        {"cdef", "f a b c d", "fabcde", false},  // more than the slots: arranged, the buttons wait
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unlocked);
        leave();
        // Clears what the row before saved on leaving, so that this row starts from ab.
        store("");
        show("ab");
        enter();
        std::list<std::string> unlocked;
        for (const char* id = row.unlocked; *id; ++id) unlocked.emplace_back(1, *id);
        ON_CALL(model, getAvailableUnlockedTools("kitchen")).WillByDefault(Return(unlocked));
        NotificationRecorder recorder{"EnableSlider"};
        KZS::NotificationCenter::sharedNotificationCenter()->post("LevelUp", nullptr);
        EXPECT_EQ(placement(), row.placement);
        EXPECT_EQ(order(), row.order);
        EXPECT_EQ(recorder.count("EnableSlider") == 2, row.enabled);
    }
}

TEST_F(ToolSlider, LockedToolsKeepTheirPlaceUnderTheirOverlayOnlyInTheOndiPetScene) {
    show("ab");
    controller->lockedTools = {"e"};
    enter();
    EXPECT_EQ(order(), "ab") << "another scene";

    leave();
    store("");
    // The new controller takes the place of the fixture's, so it is retained and the reference to
    // the old one is given up. The shelf has been left before the exchange.
    auto* ondi = OndiSceneController::create();
    ondi->retain();
    ondi->model = &model;
    ondi->lockedTools = {"e"};
    controller->release();
    controller = ondi;
    enter();
    EXPECT_EQ(order(), "abe");
}

TEST_F(ToolSlider, EachWalkOverTheToolsAssertsTheirIds) {
    show("ab");
    enter();
    engine::Node* tools = KZLayer::getChildByProperty(shelf, "toolId", "Tools");
    ASSERT_NE(tools, nullptr);
    tools->addChild(KZNode::create());  // a tool without "toolId"
    engine::Node* parent = shelf->getParent();
    shelf->retain();
    shelf->removeFromParent();
    KZS::DiagnosticsRecord::instance().clear();
    KZS::testing::ExpectedAssertions expected;
    parent->addChild(shelf);
    shelf->release();
    int raised = 0;
    for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
        raised += assertion.expression == "Tool node without toolId property found in ToolSlider";
    EXPECT_EQ(raised, 3) << "the order's walk and the level and currency overlay walks";
}

TEST_F(ToolSlider, ATutorialIgnoresTheStoredOrderAndSavesItsOwnWhenDestroyed) {
    show("ab");
    load("ccb/tools/shelf.ccbi");
    // The flag is set after the first load, so that entry was still a normal one and saved its own
    // order. The player's order is therefore stored after it, and the view is taken off and run
    // again to make an entry that sees the flag.
    dynamic_cast<CCBDynamicProperties*>(controller->getView())->setProperty("isTutorial", true);
    store("b,a");
    controller->getView()->removeFromParent();
    run(controller->getView());
    shelf = find<Nuzzlepod::KZToolSliderNode>("toolId", "kitchenToolSlider");
    EXPECT_EQ(placement(), "- a b - -") << "a tutorial does not read the player's order";
    shelf->retain();
    shelf->removeFromParent();
    EXPECT_EQ(stored(), "b,a") << "nor writes one on entry or exit";
    shelf->release();
    EXPECT_EQ(stored(), "a,b") << "the shelf's destruction saves its order in a tutorial too";
}

}  // namespace

namespace {

TEST_F(ToolSlider, ASecondEntryBuildsTheShelfAfresh) {
    show("abcdefg");
    enter();
    engine::Node* parent = shelf->getParent();
    shelf->retain();
    shelf->removeFromParent();
    parent->addChild(shelf);
    shelf->release();
    steps(1);
    NotificationRecorder recorder{"MoveLeft1"};
    press("kitchenSliderLeft");
    // Handlers left over from the first entry would post MoveLeft1 twice, and placeholders added
    // to the old list would number ten.
    EXPECT_EQ(recorder.count("MoveLeft1"), 1u) << "one subscription, five placeholders";
    EXPECT_EQ(shelf->getPlaceholders().size(), 5u);
    endMoves(5);
    EXPECT_EQ(order(), "abcdefg");
}

}  // namespace
