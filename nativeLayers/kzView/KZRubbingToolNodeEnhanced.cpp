/*
 * Hands creation of KZRubbingToolNodeEnhanced to createDirect().
 */
#include "nativeLayers/kzView/KZRubbingToolNodeEnhanced.h"

namespace Nuzzlepod {

KZRubbingToolNodeEnhanced* KZRubbingToolNodeEnhanced::create() { return createDirect(); }

}  // namespace Nuzzlepod
