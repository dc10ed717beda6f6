#include "engine/nodes/Scale9Sprite.h"

#include "engine/textures/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() {
    return createInitialisedBy<Scale9Sprite>([](Scale9Sprite& sprite) { return sprite.init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) { return create(fileName, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    return createInitialisedBy<Scale9Sprite>(
        [&](Scale9Sprite& sprite) { return sprite.initWithFile(fileName, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialisedBy<Scale9Sprite>(
        [&](Scale9Sprite& sprite) { return sprite.initWithSpriteFrame(frame, Rect::ZERO); });
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Scale9Sprite::~Scale9Sprite() {
    if (m_sprite) m_sprite->release();
}

bool Scale9Sprite::init() { return initWithSprite(Sprite::create(), Rect::ZERO); }

bool Scale9Sprite::initWithFile(const std::string& fileName, const Rect& capInsets) {
    return initWithSprite(Sprite::create(fileName), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return initWithSprite(Sprite::createWithSpriteFrame(frame), capInsets);
}

Sprite* Scale9Sprite::getSprite() const { return m_sprite; }
Size Scale9Sprite::getOriginalSize() const { return m_sprite ? m_sprite->getContentSize() : Size::ZERO; }
void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }
Size Scale9Sprite::getPreferredSize() const { return getContentSize(); }
void Scale9Sprite::setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }

const Rect& Scale9Sprite::getCapInsets() const { return m_capInsets; }

float Scale9Sprite::getInsetLeft() const {
    return m_capInsets.equals(Rect::ZERO) ? getOriginalSize().width / 3 : m_capInsets.getMinX();
}

float Scale9Sprite::getInsetRight() const {
    if (m_capInsets.equals(Rect::ZERO)) return getOriginalSize().width / 3;
    return getOriginalSize().width - m_capInsets.getMaxX();
}

float Scale9Sprite::getInsetBottom() const {
    return m_capInsets.equals(Rect::ZERO) ? getOriginalSize().height / 3 : m_capInsets.getMinY();
}

float Scale9Sprite::getInsetTop() const {
    if (m_capInsets.equals(Rect::ZERO)) return getOriginalSize().height / 3;
    return getOriginalSize().height - m_capInsets.getMaxY();
}

bool Scale9Sprite::initWithSprite(Sprite* sprite, const Rect& capInsets) {
    if (!sprite) return false;
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    m_capInsets = capInsets;
    setContentSize(sprite->getContentSize());
    return true;
}

}  // namespace engine
