/*
 * Gives a node the window's size and turns touches into calls of virtual hooks. The listener
 * exists exactly while touches are enabled, so its pointer doubles as the enabled flag. The
 * swallowing choice is stored apart from it and so survives switching touches off and on.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerTouchOneByOne.h"

namespace engine {

Layer* Layer::create() { return autoreleasedIfInitialised(new Layer(), true); }

Layer::Layer() {
    // With the anchor ignored for placing, a layer at (0, 0) has its corner there, while scaling
    // and rotation still turn about its middle.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

// The listener's callbacks hold this layer's address, so it must be removed before the layer is
// gone. In a destructor the call reaches this class's version, not an override.
Layer::~Layer() { setTouchEnabled(false); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
        return;
    }
    m_touchListener = EventListenerTouchOneByOne::create();
    // Keeps the listener alive for later changes and for its removal; disabling gives this
    // reference back.
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(m_swallowsTouches);
    m_touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return ccTouchBegan(touch, event); };
    m_touchListener->onTouchMoved = [this](Touch* touch, Event* event) { ccTouchMoved(touch, event); };
    m_touchListener->onTouchEnded = [this](Touch* touch, Event* event) { ccTouchEnded(touch, event); };
    m_touchListener->onTouchCancelled = [this](Touch* touch, Event* event) {
        ccTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

bool Layer::isTouchEnabled() const { return m_touchListener != nullptr; }

void Layer::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallows);
}

bool Layer::isSwallowsTouches() const { return m_swallowsTouches; }
bool Layer::ccTouchBegan(Touch*, Event*) { return false; }
void Layer::ccTouchMoved(Touch*, Event*) {}
void Layer::ccTouchEnded(Touch*, Event*) {}
void Layer::ccTouchCancelled(Touch*, Event*) {}

}  // namespace engine
