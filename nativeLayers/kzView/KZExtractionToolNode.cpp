/*
 * Hands creation of the plain-node extraction tool to createDirect().
 */
#include "nativeLayers/kzView/KZExtractionToolNode.h"

namespace Nuzzlepod {

KZExtractionToolNode* KZExtractionToolNode::create() { return createDirect(); }

}  // namespace Nuzzlepod
