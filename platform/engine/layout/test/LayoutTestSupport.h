#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/nodes/Layer.h"

namespace engine {
namespace layouttest {

using DynamicValue = std::variant<float, int, bool, std::string>;

// Where a game node keeps the properties its layout names with a leading '$'.
class DynamicProperties {
public:
    virtual ~DynamicProperties() = default;
    std::map<std::string, DynamicValue> dynamicProperties;
};

// A node class of the game's kind: a property bag, outlets of its own ("root" target),
// and a count of the load notifications it heard.
template <typename Base>
class SampleNodeOf : public Base,
                     public DynamicProperties,
                     public MemberVariableAssigner,
                     public NodeLoaderListener {
public:
    bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node) override {
        if (target != this) return false;
        outlets[memberName] = node;
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override {
        ++loadCount;
        outletsWhenLoaded = outlets.size();
    }

    std::map<std::string, Node*> outlets;
    int loadCount = 0;
    std::size_t outletsWhenLoaded = 0;
};
using SampleNode = SampleNodeOf<Node>;
using SampleLayer = SampleNodeOf<Layer>;

// The loader of a game class: makes a T and takes every '$' value property into the
// node's bag, without the '$'; everything else goes to the engine loader it derives from.
template <typename T, typename BaseLoader>
class DollarLoader : public BaseLoader {
public:
    static DollarLoader* create() { return createAutoreleased<DollarLoader>(); }
    Node* createNode(Node*, LayoutReader*) override { return createAutoreleased<T>(); }
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override {
        if (!keep(node, name, value)) BaseLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override {
        if (!keep(node, name, value)) BaseLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override {
        if (!keep(node, name, value)) BaseLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override {
        if (!keep(node, name, value)) BaseLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }

private:
    template <typename V>
    static bool keep(Node* node, const std::string& name, const V& value) {
        if (name.empty() || name[0] != '$') return false;
        if (auto* bag = dynamic_cast<DynamicProperties*>(node))
            bag->dynamicProperties[name.substr(1)] = value;
        return true;
    }
};

// The engine loaders and the sample's own classes "SampleNode" and "SampleLayer".
inline NodeLoaderLibrary* sampleLibrary() {
    NodeLoaderLibrary* library = NodeLoaderLibrary::createWithEngineLoaders();
    library->registerNodeLoader("SampleNode", DollarLoader<SampleNode, NodeLoader>::create());
    library->registerNodeLoader("SampleLayer", DollarLoader<SampleLayer, NodeLoader>::create());
    return library;
}

// A scene controller's part in a read: outlets by member name, and the selectors it knows.
class SampleOwner : public Ref, public MemberVariableAssigner, public SelectorResolver {
public:
    bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node) override {
        if (target != this) return false;
        outlets[memberName] = node;
        return true;
    }
    MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName) override {
        if (target != this || selectorName != "playPressed") return nullptr;
        return [this, selectorName](Ref* sender) {
            calls.push_back(selectorName + (sender ? " by sender" : ""));
        };
    }
    ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName) override {
        if (target != this || selectorName != "shopPressed") return nullptr;
        return [this, selectorName](Ref*, int event) {
            calls.push_back(selectorName + " " + std::to_string(event));
        };
    }

    std::map<std::string, Node*> outlets;
    std::vector<std::string> calls;
};

class RecordingDelegate : public AnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const std::string& name) override { completed.push_back(name); }
    std::vector<std::string> completed;
};

// The "notificationId" of every "CCBNotification" posted on the engine's centre.
class CcbNotificationRecorder {
public:
    CcbNotificationRecorder() {
        NotificationCenter::getInstance()->addObserver(
            this,
            [this](Ref* object) {
                auto* payload = dynamic_cast<Dictionary*>(object);
                ids.push_back(payload ? payload->valueForKey("notificationId") : "<no dictionary>");
            },
            "CCBNotification");
    }
    ~CcbNotificationRecorder() { NotificationCenter::getInstance()->removeAllObservers(this); }
    CcbNotificationRecorder(const CcbNotificationRecorder&) = delete;
    CcbNotificationRecorder& operator=(const CcbNotificationRecorder&) = delete;

    std::vector<std::string> ids;
};

}  // namespace layouttest
}  // namespace engine
