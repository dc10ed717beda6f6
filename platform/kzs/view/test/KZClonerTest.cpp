/*
 * Draws a small red layer with a blue child through KZCloner and reads single pixels back to see
 * what was painted where. It also checks that the node's place and scale survive the drawing, and
 * that input without a picture gives null.
 */
#include <gtest/gtest.h>

#include "engine/base/Color4B.h"
#include "engine/nodes/LayerColor.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "kzs/view/KZCloner.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using ClonerTest = viewtest::ViewTest;

// The picture keeps the node's content size and its children, whatever the node's place.
TEST_F(ClonerTest, ANodeIsDrawnWithItsChildrenIntoATextureOfItsSize) {
    engine::LayerColor* node = engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}, 4, 2);
    // With the scale of 3 applied the picture would be 12 by 6; the 4 by 2 expected below shows
    // that it is left out.
    node->setPosition(30, 40);
    node->setScale(3);
    node->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 1, 1));
    engine::Texture2D* texture = KZCloner::createTextureForNode(node);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    ASSERT_NE(texture->getImage(), nullptr);
    // The far end of the bottom row lies outside the 1 by 1 child, so it stays red.
    EXPECT_EQ(texture->getImage()->getPixel(3, 0).r, 255);
    EXPECT_EQ(texture->getImage()->getPixel(0, 0).b, 255) << "the child, at the bottom left";
    EXPECT_EQ(texture->getImage()->getPixel(0, 1).r, 255);
    EXPECT_EQ(node->getPosition(), engine::Vec2(30, 40)) << "put back";
    EXPECT_EQ(node->getScaleX(), 3);

    EXPECT_EQ(KZCloner::createTextureForNode(engine::Node::create()), nullptr) << "no size";
    EXPECT_EQ(KZCloner::createTextureForNode(nullptr), nullptr);
}

}  // namespace
