/*
 * Creates the sprite form of the tool through its inherited createInitialised().
 */
#include "nativeLayers/kzView/KZRubbingToolSprite.h"

namespace Nuzzlepod {

KZRubbingToolSprite* KZRubbingToolSprite::create() { return createInitialised(); }

}  // namespace Nuzzlepod
