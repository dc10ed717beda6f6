/*
 * Hands creation of the sprite lazy tool to createInitialised().
 */
#include "nativeLayers/kzView/KZLazyBasicToolSprite.h"

namespace Nuzzlepod {

KZLazyBasicToolSprite* KZLazyBasicToolSprite::create() { return createInitialised(); }

}  // namespace Nuzzlepod
