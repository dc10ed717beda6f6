/*
 * Asks the engine's director anew on each call and caches nothing, so sizes and the main layer
 * follow the current window and running scene.
 */
#include "app/utils/QXDirector.h"

#include "app/utils/CC2Qx.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

namespace {
const int kMainLayerTag = 1;
}

QXDirector* QXDirector::sharedDirector() {
    // Never deleted, so no destructor runs at exit and the pointer stays valid during static
    // destruction.
    static QXDirector* director = new QXDirector();
    return director;
}

CQXSize QXDirector::getWinSize() const { return CC2Qx::size(engine::Director::getInstance()->getWinSize()); }

CQXSize QXDirector::getWinSizeInPixels() const {
    return CC2Qx::size(engine::Director::getInstance()->getWinSizeInPixels());
}

engine::Node* QXDirector::getMainLayer() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag(kMainLayerTag) : nullptr;
}
