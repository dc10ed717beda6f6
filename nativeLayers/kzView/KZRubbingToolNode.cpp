/*
 * Hands creation of the plain-node rubbing tool to createDirect().
 */
#include "nativeLayers/kzView/KZRubbingToolNode.h"

namespace Nuzzlepod {

KZRubbingToolNode* KZRubbingToolNode::create() { return createDirect(); }

}  // namespace Nuzzlepod
