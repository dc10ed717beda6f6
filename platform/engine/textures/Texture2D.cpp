#include "engine/textures/Texture2D.h"

#include "engine/base/Director.h"
#include "engine/textures/Image.h"

namespace engine {

Texture2D::Texture2D(const std::string& path, int pixelsWide, int pixelsHigh)
    : m_path(path), m_pixelsWide(pixelsWide), m_pixelsHigh(pixelsHigh) {}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    return true;
}

const std::string& Texture2D::getPath() const { return m_path; }
int Texture2D::getPixelsWide() const { return m_pixelsWide; }
int Texture2D::getPixelsHigh() const { return m_pixelsHigh; }

Size Texture2D::getContentSize() const {
    float scale = Director::getInstance()->getContentScaleFactor();
    return Size(m_pixelsWide / scale, m_pixelsHigh / scale);
}

}  // namespace engine
