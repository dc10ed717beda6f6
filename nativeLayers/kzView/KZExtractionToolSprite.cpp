/*
 * Hands creation of the sprite extraction tool to createInitialised().
 */
#include "nativeLayers/kzView/KZExtractionToolSprite.h"

namespace Nuzzlepod {

KZExtractionToolSprite* KZExtractionToolSprite::create() { return createInitialised(); }

}  // namespace Nuzzlepod
