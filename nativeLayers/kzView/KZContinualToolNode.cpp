/*
 * Creates the plain-node continual tool through the inherited createDirect().
 */
#include "nativeLayers/kzView/KZContinualToolNode.h"

namespace Nuzzlepod {

KZContinualToolNode* KZContinualToolNode::create() { return createDirect(); }

}  // namespace Nuzzlepod
