/*
 * Turns a name into a sprite frame by trying the frame cache first and then loading the same
 * string as an image, so a cached frame hides an image file of that name.
 */
#include "engine/layout/SpriteFrameLookup.h"

#include "engine/base/Director.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

SpriteFrame* SpriteFrameLookup::find(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    // A 64 by 32 image gives a frame from (0, 0) covering 64 by 32.
    if (Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(name))
        return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    qxLog(kLogWarning, "Layout", "no sprite frame or image named \"%s\"", name.c_str());
    return nullptr;
}

}  // namespace engine
