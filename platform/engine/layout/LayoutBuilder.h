#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {

class AnimationManager;
class LayoutReader;
class Node;
class NodeLoader;
class Ref;

// Makes the nodes of checked layout documents through their loaders. Outlets, load
// notifications and timelines that play themselves wait for finish(), so a document that
// fails half-way (LayoutError) has told nobody about nodes that are then dropped.
class LayoutBuilder {
public:
    explicit LayoutBuilder(LayoutReader* reader);

    // The document's root, autoreleased, carrying its AnimationManager as user object.
    Node* build(const LayoutDocument& document);
    void finish() const;
    // One a document built, outermost first.
    const std::vector<AnimationManager*>& getAnimationManagers() const;

private:
    struct Scope {
        const LayoutDocument* document = nullptr;
        Node* root = nullptr;
        std::map<std::string, Node*> nodesById;
    };

    Node* buildDocument(const LayoutDocument& document);
    Node* buildNode(const LayoutNode& description, Node* parent, Scope& scope);
    void applyProperty(NodeLoader* loader, Node* node, Node* parent, const LayoutProperty& property,
                       Scope& scope);
    void addChild(Node* node, Node* child, const LayoutNode& description) const;
    void deferOutlet(const LayoutNode& description, Node* node, const Scope& scope);
    void deferLoadNotifications(Node* node, NodeLoader* loader);
    AnimationManager* createAnimationManager(const Scope& scope) const;
    Ref* targetOf(LayoutTarget target, const Scope& scope) const;
    MenuHandler resolveMenuSelector(const LayoutSelector& selector, const Scope& scope) const;
    ControlHandler resolveControlSelector(const LayoutSelector& selector, const Scope& scope) const;

    LayoutReader* m_reader;
    std::vector<AnimationManager*> m_animationManagers;
    std::vector<std::function<void()>> m_outlets;
    std::vector<std::function<void()>> m_loadNotifications;
};

}  // namespace engine
