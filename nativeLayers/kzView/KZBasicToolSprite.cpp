/*
 * Creates the basic sprite tool through the inherited createInitialised().
 */
#include "nativeLayers/kzView/KZBasicToolSprite.h"

namespace Nuzzlepod {

KZBasicToolSprite* KZBasicToolSprite::create() { return createInitialised(); }

}  // namespace Nuzzlepod
