#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/geometry/Size.h"

namespace engine {

class Image;

// A loaded image as the engine knows it: where it came from, its size and its pixels. A
// texture of a file reads the pixels when they are first drawn; a file whose size cannot
// be read has size zero, and one that is not a readable PNG has no pixels and draws nothing.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    Texture2D(const std::string& path, int pixelsWide, int pixelsHigh);
    ~Texture2D() override;
    // Keeps a copy of the image's pixels.
    bool initWithImage(Image* image);
    // The pixels, null when there are none.
    const Image* getImage() const;
    // New pixels of the same size (a render target's texture after drawing).
    void updateImage(Image* image);

    // The asset path it was read from; "" for one made from an image or a render target.
    const std::string& getPath() const;
    int getPixelsWide() const;
    int getPixelsHigh() const;
    // In points: the pixels over the director's content scale factor.
    Size getContentSize() const;

private:
    std::string m_path;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    mutable Image* m_image = nullptr;
    mutable bool m_fileRead = false;
};

}  // namespace engine
