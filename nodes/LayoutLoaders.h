#pragma once

#include "engine/layout/LabelBMFontLoader.h"
#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "nodes/CCBDynamicPropertiesLoader.h"

// The loaders of the kit's layout classes, one per engine node kind, each keeping the
// node's '$' properties (the plain scroll view's excepted).
using NodeLayoutLoader = CCBDynamicPropertiesLoader<engine::NodeLoader>;
using LayerLayoutLoader = CCBDynamicPropertiesLoader<engine::LayerLoader>;
using SpriteLayoutLoader = CCBDynamicPropertiesLoader<engine::SpriteLoader>;
using LayerColorLayoutLoader = CCBDynamicPropertiesLoader<engine::LayerColorLoader>;
using Scale9SpriteLayoutLoader = CCBDynamicPropertiesLoader<engine::Scale9SpriteLoader>;
using LabelTTFLayoutLoader = CCBDynamicPropertiesLoader<engine::LabelTTFLoader>;
using LabelBMFontLayoutLoader = CCBDynamicPropertiesLoader<engine::LabelBMFontLoader>;
using ScrollViewLayoutLoader = CCBDynamicPropertiesLoader<engine::ScrollViewLoader>;
// The scroll view of the framework, whose layout entries keep no '$' properties.
using PlainScrollViewLayoutLoader = engine::ScrollViewLoader;
// The framework sprite base's: its frame handling over the sprite loader's properties, and the '$' ones.
using SpriteBaseLayoutLoader = CCBDynamicPropertiesLoader<KZSpriteBaseLoader>;
