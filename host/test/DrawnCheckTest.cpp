/*
 * Puts small node trees before DrawnCheck::check and compares the reason it returns, where an
 * empty string means that the node is drawn. The fixture's checked sprite stays loose until a test
 * hangs it somewhere under the root. What is added before or after it then decides what lies under
 * or over it, since siblings of equal z-order draw in the order they were added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "host/DrawnCheck.h"

namespace {

using engine::Color4B;

constexpr float kWidth = 768;
constexpr float kHeight = 1024;

// A screen's tree: a checked 100 x 100 sprite at (300, 300) on a root, and what a case adds.
class DrawnCheckTest : public ::testing::Test {
protected:
    // Drops the nodes that create() left in the pool, so the fixture's raw pointers are good until
    // here and no longer.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    // The position is the sprite's middle: at (300, 300) it spans 250 to 350 on both axes. The
    // image and the texture come from new, so each is released here once the next object has been
    // built from it.
    static engine::Sprite* sprite(const Color4B& fill, float x, float y) {
        auto* image = new engine::Image();
        image->initWithSize(100, 100, fill);
        auto* texture = new engine::Texture2D();
        texture->initWithImage(image);
        image->release();
        engine::Sprite* made = engine::Sprite::createWithTexture(texture);
        texture->release();
        made->setPosition(x, y);
        return made;
    }

    static engine::LayerColor* layer(std::uint8_t opacity) {
        return engine::LayerColor::create(Color4B{0, 0, 0, opacity}, kWidth, kHeight);
    }

    std::string check() { return DrawnCheck::check(root, checked, kWidth, kHeight); }

    engine::Node* root = engine::Node::create();
    engine::Sprite* checked = sprite(Color4B{255, 0, 0, 255}, 300, 300);
};

TEST_F(DrawnCheckTest, ASpriteOnTheScreenWithNothingOverItIsDrawn) {
    root->addChild(layer(255));  // drawn before it, under it
    root->addChild(checked);
    root->addChild(sprite(Color4B{0, 255, 0, 255}, 600, 600));  // later, elsewhere
    root->addChild(layer(120));                                 // later, not opaque
    root->addChild(sprite(Color4B{0, 0, 255, 0}, 300, 300));    // later, clear pixels
    EXPECT_EQ(check(), "");
}

TEST_F(DrawnCheckTest, WhatThePlayerCannotSeeIsNotDrawn) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing and so cannot reach the fixture's members; they get
        // both nodes as arguments and can still call the static sprite() and layer().
        std::function<void(engine::Node* root, engine::Sprite* checked)> arrange;
        const char* reason;
    };
    const Case cases[] = {
        {"a hidden parent",
         [](engine::Node* root, engine::Sprite* node) {
             engine::Node* parent = engine::Node::create();
             parent->setVisible(false);
             root->addChild(parent);
             parent->addChild(node);
         },
         "is hidden"},
        {"scaled to nothing",
         [](engine::Node* root, engine::Sprite* node) {
             root->addChild(node);
             node->setScaleY(0);
         },
         "is hidden"},
        {"faded out",
         [](engine::Node* root, engine::Sprite* node) {
             root->addChild(node);
             node->setOpacity(0);
         },
         "is transparent"},
        {"no pixels",
         [](engine::Node* root, engine::Sprite* node) {
             root->addChild(node);
             node->setTexture(nullptr);
         },
         "draws nothing"},
        {"cut by the top edge",
         [](engine::Node* root, engine::Sprite* node) {
             root->addChild(node);
             // The top is at 1000 + 50 = 1050, above the screen's 1024. The middle is still on the
             // screen, so the whole rectangle counts here and not just that point.
             node->setPosition(300, 1000);
         },
         "is not on the screen: it draws from (250, 950) to (350, 1050)"},
        {"an opaque layer later",
         [](engine::Node* root, engine::Sprite* node) {
             root->addChild(node);
             root->addChild(layer(255));
         },
         "is covered at (300, 300) by engine::LayerColor"},
        {"a sibling of higher z-order that arrived first",
         [](engine::Node* root, engine::Sprite* node) {
             // Spans 270 to 370 on both axes, so it holds (300, 300), and z-order 2 draws after 1
             // although it was added first.
             root->addChild(sprite(Color4B{0, 0, 255, 255}, 320, 320), 2);
             root->addChild(node, 1);
         },
         "is covered at (300, 300) by engine::Sprite"},
        {"its parent, over a child of negative z-order",
         [](engine::Node* root, engine::Sprite* node) {
             engine::LayerColor* parent = layer(255);
             root->addChild(parent);
             // A child of negative z-order draws before its parent, so the parent's own fill ends
             // up over it.
             parent->addChild(node, -1);
         },
         "is covered at (300, 300) by engine::LayerColor"},
    };
    for (const Case& c : cases) {
        // The case before has changed its tree, and check() reads these two members, so both are
        // replaced.
        root = engine::Node::create();
        checked = sprite(Color4B{255, 0, 0, 255}, 300, 300);
        c.arrange(root, checked);
        EXPECT_EQ(check(), c.reason) << c.what;
    }
}

TEST_F(DrawnCheckTest, AnEmptyNodeIsJudgedByWhatItsChildrenDraw) {
    engine::Node* group = engine::Node::create();
    root->addChild(group);
    group->addChild(checked);
    engine::Label* label = engine::Label::createWithTTF("", "Arial", 20);
    group->addChild(label);
    EXPECT_EQ(DrawnCheck::check(root, label, kWidth, kHeight), "draws nothing");  // no text
    EXPECT_EQ(DrawnCheck::check(root, group, kWidth, kHeight), "");
    // The point named is the red sprite's middle, so the empty label, left at its default
    // position, does not shift the middle of what the group draws.
    root->addChild(sprite(Color4B{0, 0, 255, 255}, 300, 300));
    EXPECT_EQ(DrawnCheck::check(root, group, kWidth, kHeight), "is covered at (300, 300) by engine::Sprite");
}

}  // namespace
