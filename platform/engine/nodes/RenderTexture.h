#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color3B.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/nodes/DrawTarget.h"
#include "engine/nodes/Node.h"

namespace engine {

class Canvas;
class Image;
class Sprite;

// An off-screen target drawn on the CPU. Between begin and end, nodes visited draw into
// it (sprites and colour layers; other nodes only count), each from its own position as
// if the target were its parent, with its children. Its sprite shows what was drawn by
// the last end; its images and saved files show what is drawn so far.
class RenderTexture : public Node, public DrawTarget {
public:
    // Null for a size below one pixel.
    static RenderTexture* create(int width, int height);
    // The target between begin and end, null when none.
    static RenderTexture* getActive();
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    void begin();
    // Colour channels from 0 to 1.
    void beginWithClear(float red, float green, float blue, float alpha);
    void clear(float red, float green, float blue, float alpha);
    void end();
    bool isDrawing() const;

    void drawTexture(const Texture2D& texture, const Rect& pixelRect, const Size& size, bool flippedX,
                     bool flippedY, const Color3B& color, std::uint8_t opacity,
                     const BlendFunc& blend) override;
    void drawImage(const Image& image, const Rect& pixelRect, const Size& size, bool flippedX, bool flippedY,
                   const Color3B& color, std::uint8_t opacity, const BlendFunc& blend) override;
    void fillRect(const Size& size, const Color3B& color, std::uint8_t opacity,
                  const BlendFunc& blend) override;

    // Shows the target's texture.
    Sprite* getSprite() const;
    // A new image of the target, rows from the top unless not flipped; the caller releases it.
    Image* newImage(bool flipImage = true) const;
    // Writes the target as a PNG into the writable folder (the player's documents); false
    // when the name leaves that folder or the file cannot be written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true);
    // The names saved so far, in order.
    const std::vector<std::string>& getSavedFiles() const;

private:
    int m_width;
    int m_height;
    Sprite* m_sprite = nullptr;
    std::unique_ptr<Canvas> m_canvas;
    bool m_drawing = false;
    std::vector<std::string> m_savedFiles;
};

}  // namespace engine
