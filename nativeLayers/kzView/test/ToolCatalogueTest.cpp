/*
 * Checks which node classes a loader library knows once the pet scene's loaders are registered,
 * and that one sprite class needs the continual tool group's own registration.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/layout/NodeLoaderLibrary.h"
#include "nativeLayers/kzView/ToolCatalogue.h"

namespace {

TEST(ToolCatalogue, APetSceneKnowsEveryToolClassAfterTheNodeKit) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    Nuzzlepod::registerSceneNodeLoaders(library);
    for (const char* name :
         {"KZNode", "KZPressableNode", "KZBasicToolNode", "KZBasicToolSprite", "KZLazyBasicToolNode",
          "KZLazyBasicToolSprite", "KZProgressBar", "KZContinualToolNode", "KZRubbingToolNode",
          "KZRubbingToolSprite", "KZRubbingToolNodeEnhanced", "KZRubbingToolSpriteEnhanced",
          "KZExtractionToolNode", "KZExtractionToolSprite", "KZToolSliderNode", "KZMarketNode"}) {
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
    // Both checks share one library, so the absence has to be tested before the second
    // registration adds the class.
    EXPECT_EQ(library->getNodeLoader("KZContinualToolSprite"), nullptr) << "only its own group registers it";
    Nuzzlepod::registerContinualToolNodeLoaders(library);
    EXPECT_NE(library->getNodeLoader("KZContinualToolSprite"), nullptr);
}

}  // namespace
