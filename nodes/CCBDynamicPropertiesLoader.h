#pragma once

#include <string>

#include "engine/base/String.h"
#include "engine/layout/NodeLoader.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/CCBDynamicPropertyCreator.h"

// A layout loader over the engine loader L that keeps the node's '$' properties: a float,
// integer, check or string property whose name begins with '$' becomes the node's dynamic
// property of that name without the '$', and never reaches L. Every other property is L's.
template <typename L>
class CCBDynamicPropertiesLoader : public L {
public:
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        if (!onHandlePropT(node, parent, name, value, reader))
            L::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override {
        if (!onHandlePropT(node, parent, name, value, reader))
            L::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (!onHandlePropT(node, parent, name, value, reader))
            L::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        if (!onHandlePropT(node, parent, name, engine::String::create(value), reader))
            L::onHandlePropTypeString(node, parent, name, value, reader);
    }

    // True when the property was a '$' one: stored, or dropped with an error line when the
    // node has no property bag.
    template <typename T>
    bool onHandlePropT(engine::Node* node, engine::Node*, const std::string& name, T value,
                       engine::LayoutReader*) {
        if (name.empty() || name[0] != '$') return false;
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (!properties) {
            qxLog(kLogError, "QX", "ASSERT onHandlePropT: no dynamic properties on the node for %s",
                  name.c_str());
            return true;
        }
        CCBDynamicPropertyCreator::create(properties, name.substr(1), value);
        return true;
    }
};
