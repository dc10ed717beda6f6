/*
 * Checks what the node loaders do with good documents: which class each one makes, how property
 * values reach the node, and what happens to names, outlets and selectors that nobody takes. Most
 * tests read a short JSON root and then ask the finished node for its values. The line drawn
 * throughout is that things left unused or unanswered are written to the log while the node is
 * still returned, and no alert is raised. The last test leaves the reader out and follows the
 * reference counts of loaders in the library.
 */
#include <functional>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/test/EngineTest.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using namespace engine;
using namespace engine::layouttest;

namespace {

class NodeLoaderTest : public engine::testing::EngineTest {
protected:
    // The document name is fixed, and the log checks below expect it at the front of their line.
    // The node comes back without a reference of its own for the caller, so tests look at it at
    // once and do not step the director first.
    Node* read(const std::string& root, Ref* owner = nullptr) {
        return reader.readNodeGraphFromText("{\"root\": " + root + "}", "ccb/Loaders.ccbi", owner);
    }

    LayoutReader reader{NodeLoaderLibrary::createWithEngineLoaders()};
};

// The values differ from one another where they can, so a value that went to the wrong property
// shows up.
TEST_F(NodeLoaderTest, APlainNodeTakesItsEngineProperties) {
    Node* node = read(R"({"class": "Node", "properties": [
        {"name": "position", "type": "position", "value": [10, 20]},
        {"name": "anchorPoint", "type": "anchor", "value": [0.5, 1]},
        {"name": "contentSize", "type": "size", "value": [30, 40]},
        {"name": "scale", "type": "scale", "value": [2, 3]},
        {"name": "rotation", "type": "degrees", "value": 45},
        {"name": "skewX", "type": "float", "value": 5},
        {"name": "tag", "type": "int", "value": 12},
        {"name": "opacity", "type": "int", "value": 300},
        {"name": "visible", "type": "check", "value": false},
        {"name": "ignoreAnchorPointForPosition", "type": "check", "value": true},
        {"name": "color", "type": "color3", "value": [1, 2, 3]},
        {"name": "name", "type": "string", "value": "hero"}]})");
    ASSERT_NE(node, nullptr);

    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    // 0.5 has an exact float form, so plain equality is enough.
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(node->getContentSize(), Size(30, 40));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getSkewX(), 5);
    EXPECT_EQ(node->getTag(), 12);
    // The document asks for 300. Cutting it to a byte would wrap it to 44, so 255 shows that the
    // value is clamped. A colour channel of 300, by contrast, makes the reader refuse the
    // document.
    EXPECT_EQ(node->getOpacity(), 255) << "held within a byte";
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
    // The outer parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(node->getColor(), (Color3B{1, 2, 3}));
    EXPECT_EQ(node->getName(), "hero");
}

// One row for each engine class, with properties that class adds or treats in its own way.
TEST_F(NodeLoaderTest, EngineLoadersMakeTheirClassesWithTheirOwnProperties) {
    // Registers a frame under "hero.png" so that the rows can name it without an image file being
    // read. Its size of 16 by 8 has unequal sides and returns as the sprites' content or original
    // size.
    auto* texture = new Texture2D("hero.png", 16, 8);
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 16, 8)), "hero.png");
    // Gives up the reference that came with new; from here on the texture is left to the frame in
    // the cache.
    texture->release();
    // The JSON text serves as the failure message too, so a failing row can be recognised without
    // a name.
    struct Case {
        const char* root;
        std::function<bool(Node*)> holds;
    };
    const Case cases[] = {
        {R"({"class": "Layer", "properties": [{"name": "touchEnabled", "type": "check", "value": true}]})",
         [](Node* n) { return dynamic_cast<Layer*>(n)->isTouchEnabled(); }},
        {R"({"class": "LayerColor", "properties": [{"name": "color", "type": "color3", "value": [9, 8, 7]}]})",
         [](Node* n) {
             // A plain Node takes a colour as well, so the cast is what proves that a LayerColor
             // was made.
             return dynamic_cast<LayerColor*>(n) && n->getColor() == Color3B{9, 8, 7};
         }},
        {R"({"class": "Sprite", "properties": [{"name": "spriteFrame", "type": "spriteFrame", "value": "hero.png"},
                                              {"name": "flipX", "type": "check", "value": true}]})",
         [](Node* n) {
             auto* sprite = dynamic_cast<Sprite*>(n);
             // No row value gives this size: it comes from the rectangle of the frame.
             return sprite->isFlippedX() && sprite->getContentSize() == Size(16, 8);
         }},
        {R"({"class": "Scale9Sprite", "properties": [
               {"name": "preferredSize", "type": "size", "value": [50, 40]},
               {"name": "spriteFrame", "type": "spriteFrame", "value": "hero.png"}]})",
         [](Node* n) {
             auto* sprite = dynamic_cast<Scale9Sprite*>(n);
             // The preferred size stands before the frame in the document, so this also shows that
             // setting the frame afterwards does not reset it: 16 by 8 is the original size and 50
             // by 40 stays preferred.
             return sprite->getOriginalSize() == Size(16, 8) && sprite->getPreferredSize() == Size(50, 40);
         }},
        {R"({"class": "LabelTTF", "properties": [{"name": "string", "type": "string", "value": "Hi"},
                                                {"name": "dimensions", "type": "size", "value": [80, 20]}]})",
         [](Node* n) {
             auto* label = dynamic_cast<Label*>(n);
             return label->getString() == "Hi" && label->getDimensions() == Size(80, 20);
         }},
        {R"({"class": "LabelBMFont", "properties": [{"name": "string", "type": "text", "value": "42"}]})",
         [](Node* n) {
             auto* label = dynamic_cast<Label*>(n);
             // Both label classes of the layout become a Label, and only the kind tells them
             // apart.
             return label->getKind() == Label::Kind::BMFONT && label->getString() == "42";
         }},
        {R"({"class": "ScrollView", "properties": [{"name": "viewSize", "type": "size", "value": [100, 50]},
               {"name": "contentSize", "type": "size", "value": [300, 50]},
               {"name": "direction", "type": "int", "value": 1},
               {"name": "bounces", "type": "check", "value": false}],
             "children": [{"class": "Node"}]})",
         [](Node* n) {
             auto* view = dynamic_cast<ScrollView*>(n);
             // The content size read back is the 300 by 50 of the document, the direction 1
             // arrives as HORIZONTAL, and the child is looked for in the container, where the view
             // puts it, not among the view's own children.
             return view->getViewSize() == Size(100, 50) && view->getContentSize() == Size(300, 50) &&
                    view->getDirection() == ScrollView::Direction::HORIZONTAL && !view->isBounceable() &&
                    view->getContainer()->getChildrenCount() == 1;
         }},
        {R"({"class": "Menu", "properties": [{"name": "enabled", "type": "check", "value": false}],
             "children": [{"class": "MenuItemImage", "properties": [
               {"name": "normalSpriteFrame", "type": "spriteFrame", "value": "hero.png"},
               {"name": "enabled", "type": "check", "value": false}]}]})",
         [](Node* n) {
             // Menu and item each have an enabled flag, and the document sets both, so both are
             // checked.
             auto* item = dynamic_cast<MenuItemImage*>(n->getChildren().at(0));
             return !dynamic_cast<Menu*>(n)->isEnabled() && !item->isEnabled() && item->getNormalImage();
         }},
        {R"({"class": "ControlButton", "properties": [{"name": "title", "type": "text", "value": "Buy"},
               {"name": "preferredSize", "type": "size", "value": [90, 30]},
               {"name": "backgroundSpriteFrame", "type": "spriteFrame", "value": "hero.png"},
               {"name": "enabled", "type": "check", "value": false}]})",
         [](Node* n) {
             auto* button = dynamic_cast<ControlButton*>(n);
             // The title and the background carry no state in the document; they end up on the
             // NORMAL state.
             return button->getTitleForState(Control::NORMAL) == "Buy" &&
                    button->getPreferredSize() == Size(90, 30) &&
                    button->getBackgroundSpriteForState(Control::NORMAL) && !button->isEnabled();
         }},
    };
    for (const Case& c : cases) {
        Node* node = read(c.root);
        // A null node fails the row before its check is called, since the checks use the node
        // straight away.
        EXPECT_TRUE(node && c.holds(node)) << c.root;
    }
    // Nothing clears the record inside the loop, so this one check covers every row.
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty());
}

// The property types here are all known, and only the names mean nothing to the loader of a plain
// Node. That is logged and the read goes on, whereas an unknown type makes the reader refuse the
// document.
TEST_F(NodeLoaderTest, NamesALoaderDoesNotUseAreLoggedAndSkipped) {
    Node* node = read(R"({"class": "Node", "properties": [
        {"name": "wobble", "type": "float", "value": 1},
        {"name": "$toolId", "type": "string", "value": "sponge"},
        {"name": "spriteFrame", "type": "spriteFrame", "value": "hero.png"}]})");

    EXPECT_NE(node, nullptr);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty());
    auto& record = KZS::DiagnosticsRecord::instance();
    // The log line gives the document, the property's type and its name, which is enough to find
    // the entry in the layout.
    EXPECT_TRUE(record.hasLogContaining("ccb/Loaders.ccbi: float property \"wobble\" is not used"));
    EXPECT_TRUE(record.hasLogContaining("string property \"$toolId\" is not used"))
        << "engine loaders keep no '$'";
    EXPECT_TRUE(record.hasLogContaining("spriteFrame property \"spriteFrame\" is not used"));
}

// A frame that cannot be found is no fault of the document: the sprite is still made, and since no
// frame was ever set it has none.
TEST_F(NodeLoaderTest, AMissingSpriteFrameLeavesTheSpriteAsItWas) {
    auto* sprite = dynamic_cast<Sprite*>(read(
        R"({"class": "Sprite", "properties": [{"name": "spriteFrame", "type": "spriteFrame", "value": "no.png"}]})"));

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_TRUE(
        KZS::DiagnosticsRecord::instance().hasLogContaining("no sprite frame or image named \"no.png\""));
}

// Call-backs given to the reader, for owners and roots that do not answer themselves.
class ReaderCallbacks : public MemberVariableAssigner, public SelectorResolver {
public:
    // Takes only "_taken"; answering false for any other name tells the reader that the outlet
    // found no home. The record also shows whether a target was handed over.
    bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node*) override {
        calls.push_back(std::string(target ? "target " : "no target ") + memberName);
        return memberName == "_taken";
    }
    MenuHandler onResolveMenuItemSelector(Ref*, const std::string& selectorName) override {
        calls.push_back("menu " + selectorName);
        // The lambda is wrapped in MenuHandler because a bare lambda and nullptr have no common
        // type for the conditional.
        return selectorName == "known" ? MenuHandler([](Ref*) {}) : nullptr;
    }
    // Records the question and then answers with no handler, so the selector stays unbound.
    ControlHandler onResolveControlSelector(Ref*, const std::string& selectorName) override {
        calls.push_back("control " + selectorName);
        return nullptr;
    }
    // One list for all three kinds of call, so their order relative to each other can be checked.
    std::vector<std::string> calls;
};

// The owner here is a bare Ref and the root a plain Node, so neither can take outlets or resolve
// selectors, and the reader has to turn to the call-backs it was built with.
TEST_F(NodeLoaderTest, TheReadersCallbacksAnswerForTargetsThatCannot) {
    ReaderCallbacks callbacks;
    // The same object serves as assigner and as resolver. It is declared before the reader and so
    // outlives it.
    LayoutReader readerWithCallbacks(NodeLoaderLibrary::createWithEngineLoaders(), &callbacks, &callbacks);
    Ref plainOwner;
    Node* root = readerWithCallbacks.readNodeGraphFromText(R"({"root": {"class": "Node", "children": [
        {"class": "Node", "member": {"name": "_taken"}},
        {"class": "Node", "member": {"name": "_refused", "target": "root"}},
        {"class": "MenuItemImage", "properties": [{"name": "block", "type": "block", "value": {"selector": "known"}}]},
        {"class": "ControlButton", "properties": [
          {"name": "ccControl", "type": "blockControl", "value": {"selector": "unknown", "events": 1}}]}]}})",
                                                           "ccb/Callbacks.ccbi", &plainOwner);

    ASSERT_NE(root, nullptr);
    // The selectors come first although the outlet nodes stand earlier in the document: handlers
    // are asked for while the properties are applied, and outlets are given out once the tree is
    // made.
    EXPECT_EQ(callbacks.calls, (std::vector<std::string>{"menu known", "control unknown", "target _taken",
                                                         "target _refused"}));
    auto& record = KZS::DiagnosticsRecord::instance();
    // Being refused an outlet or a handler is only logged, so the root above is still returned.
    EXPECT_TRUE(record.hasLogContaining("nobody took the outlet \"_refused\""));
    EXPECT_TRUE(record.hasLogContaining("no handler for the control selector \"unknown\""));
    EXPECT_TRUE(record.alerts().empty());
}

// Follows one loader through registration and replacement by its reference count.
TEST_F(NodeLoaderTest, TheLibraryKeepsOneLoaderAClassAndLetsGoOfReplacedOnes) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::create();
    // The test's own hold on the library, given back by the release at the end.
    library->retain();
    NodeLoader* first = NodeLoader::create();
    NodeLoader* second = NodeLoader::create();
    // Taken as the baseline so that the checks speak of the library's share only, whatever count a
    // new loader starts with.
    unsigned int unheld = first->getReferenceCount();

    library->registerNodeLoader("Hero", first);
    // Exactly one more: the library holds a loader once.
    EXPECT_EQ(first->getReferenceCount(), unheld + 1);
    library->registerNodeLoader("Hero", second);
    EXPECT_EQ(library->getNodeLoader("Hero"), second);
    EXPECT_EQ(first->getReferenceCount(), unheld) << "the replaced loader is let go";
    library->unregisterNodeLoader("Hero");
    // An unknown name is answered with null, and after the removal the replaced loader does not
    // come back.
    EXPECT_EQ(library->getNodeLoader("Hero"), nullptr);
    EXPECT_EQ(library->getNodeLoader("Node"), nullptr) << "an empty library has no engine loaders";

    library->release();
}

}  // namespace
