/*
 * Creates the continual sprite tool through the inherited createInitialised().
 */
#include "nativeLayers/kzView/KZContinualToolSprite.h"

namespace Nuzzlepod {

KZContinualToolSprite* KZContinualToolSprite::create() { return createInitialised(); }

}  // namespace Nuzzlepod
