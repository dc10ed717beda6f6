/*
 * Creates the sprite tool with entry-time targets through inherited createInitialised().
 */
#include "nativeLayers/kzView/KZRubbingToolSpriteEnhanced.h"

namespace Nuzzlepod {

KZRubbingToolSpriteEnhanced* KZRubbingToolSpriteEnhanced::create() { return createInitialised(); }

}  // namespace Nuzzlepod
