#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/geometry/Size.h"

namespace engine {

class Image;

// A loaded image as the engine knows it: where it came from and its size. No pixels are
// kept; a texture from a file whose size cannot be read has size zero.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    Texture2D(const std::string& path, int pixelsWide, int pixelsHigh);
    bool initWithImage(Image* image);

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
};

}  // namespace engine
