#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "kzs/view/CCBDynamicProperties.h"

// The dynamic properties of a layout node whatever its class; null for a node without them.
inline CCBDynamicProperties* propertiesOf(engine::Ref* object) {
    return dynamic_cast<CCBDynamicProperties*>(object);
}

// A node's text property, or "" when the node has no such property.
inline std::string stringProperty(engine::Ref* object, const std::string& name) {
    const CCBDynamicProperties* properties = propertiesOf(object);
    return properties ? properties->getStringProperty(name) : std::string();
}
