#pragma once

#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/nodes/Node.h"

namespace engine {

class Image;
class Sprite;

// An off-screen target. Nothing is drawn: between begin and end it counts the nodes
// visited into it, and it keeps the colour it was last cleared to, which its images show.
class RenderTexture : public Node {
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
    void recordVisit();
    std::size_t getVisitCount() const;

    // Shows the target's texture.
    Sprite* getSprite() const;
    // A new image of the target in its clear colour; the caller releases it.
    Image* newImage(bool flipImage = true) const;
    // Only remembered: nothing is written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true);
    const std::vector<std::string>& getSavedFiles() const;

private:
    int m_width;
    int m_height;
    Sprite* m_sprite = nullptr;
    Color4B m_clearColor{0, 0, 0, 0};
    RenderTexture* m_previousActive = nullptr;
    bool m_drawing = false;
    std::size_t m_visitCount = 0;
    std::vector<std::string> m_savedFiles;
};

}  // namespace engine
