/*
 * Creates the plain-node basic tool through the inherited createDirect().
 */
#include "nativeLayers/kzView/KZBasicToolNode.h"

namespace Nuzzlepod {

KZBasicToolNode* KZBasicToolNode::create() { return createDirect(); }

}  // namespace Nuzzlepod
