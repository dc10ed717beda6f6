#pragma once

#include <string>

namespace engine {

class SpriteFrame;

// The sprite frame a layout names: a frame of the sprite-frame cache, else the whole of
// an image file in the assets.
class SpriteFrameLookup {
public:
    static SpriteFrame* find(const std::string& name);  // null, with a warning, when there is none
};

}  // namespace engine
