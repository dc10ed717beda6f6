/*
 * Hands creation of the plain-node lazy tool to createDirect().
 */
#include "nativeLayers/kzView/KZLazyBasicToolNode.h"

namespace Nuzzlepod {

KZLazyBasicToolNode* KZLazyBasicToolNode::create() { return createDirect(); }

}  // namespace Nuzzlepod
