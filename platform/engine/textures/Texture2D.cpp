/*
 * Pairs a texture's recorded pixel size with pixels that may arrive later. A texture built from a
 * path opens its file on the first getImage call, while initWithImage takes size and pixels at
 * once through updateImage. Either way m_image holds one reference, released on replacement or
 * destruction.
 */
#include "engine/textures/Texture2D.h"

#include "engine/base/Director.h"
#include "engine/textures/Image.h"

namespace engine {

Texture2D::Texture2D(const std::string& path, int pixelsWide, int pixelsHigh)
    : m_path(path), m_pixelsWide(pixelsWide), m_pixelsHigh(pixelsHigh) {}

namespace {
Image* copyOf(const Image& image) {
    auto* copy = new Image();
    copy->initWithRawData(image.getData().data(), image.getData().size(), image.getWidth(),
                          image.getHeight());
    return copy;
}
}  // namespace

Texture2D::~Texture2D() {
    if (m_image) m_image->release();
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    // The size must be set first, because updateImage ignores an image whose size differs from it.
    updateImage(image);
    return true;
}

const Image* Texture2D::getImage() const {
    if (!m_image && !m_fileRead && !m_path.empty()) {
        // Set before the attempt, so a file that fails to load is not read again on later calls.
        m_fileRead = true;
        auto* image = new Image();
        // A decoded size that differs from the recorded one counts as a failure.
        if (image->initWithImageFile(m_path) && image->getWidth() == m_pixelsWide &&
            image->getHeight() == m_pixelsHigh)
            m_image = image;
        else
            image->release();
    }
    return m_image;
}

void Texture2D::updateImage(Image* image) {
    if (!image || image->getWidth() != m_pixelsWide || image->getHeight() != m_pixelsHigh) return;
    if (m_image) m_image->release();
    m_image = copyOf(*image);
}

const std::string& Texture2D::getPath() const { return m_path; }
int Texture2D::getPixelsWide() const { return m_pixelsWide; }
int Texture2D::getPixelsHigh() const { return m_pixelsHigh; }

Size Texture2D::getContentSize() const {
    float scale = Director::getInstance()->getContentScaleFactor();
    // 200 pixels at scale 2 give 100 points.
    return Size(m_pixelsWide / scale, m_pixelsHigh / scale);
}

}  // namespace engine
