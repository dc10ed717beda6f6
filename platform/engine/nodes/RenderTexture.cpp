#include "engine/nodes/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {
RenderTexture* active = nullptr;

std::uint8_t byteOf(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return width > 0 && height > 0 ? createAutoreleased<RenderTexture>(width, height) : nullptr;
}

RenderTexture* RenderTexture::getActive() { return active; }

RenderTexture::RenderTexture(int width, int height) : m_width(width), m_height(height) {
    auto* texture = new Texture2D(std::string(), width, height);
    m_sprite = Sprite::createWithTexture(texture);
    texture->release();
    m_sprite->retain();
    m_sprite->setFlippedY(true);
    setContentSize(m_sprite->getContentSize());
}

RenderTexture::~RenderTexture() {
    if (m_drawing) end();
    m_sprite->release();
}

void RenderTexture::begin() {
    if (m_drawing) return;
    m_drawing = true;
    m_visitCount = 0;
    m_previousActive = active;
    active = this;
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    clear(red, green, blue, alpha);
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    m_clearColor = Color4B{byteOf(red), byteOf(green), byteOf(blue), byteOf(alpha)};
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    if (active == this) active = m_previousActive;
    m_previousActive = nullptr;
}

bool RenderTexture::isDrawing() const { return m_drawing; }

void RenderTexture::recordVisit() { ++m_visitCount; }

std::size_t RenderTexture::getVisitCount() const { return m_visitCount; }
Sprite* RenderTexture::getSprite() const { return m_sprite; }

Image* RenderTexture::newImage(bool) const {
    auto* image = new Image();
    image->initWithSize(m_width, m_height, m_clearColor);
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool) {
    m_savedFiles.push_back(fileName);
    return true;
}

const std::vector<std::string>& RenderTexture::getSavedFiles() const { return m_savedFiles; }

}  // namespace engine
