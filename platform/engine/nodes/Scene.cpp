/*
 * Makes a node of the director's window size, positioned by its corner although its anchor is the
 * middle.
 */
#include "engine/nodes/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene* Scene::create() { return autoreleasedIfInitialised(new Scene(), true); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
