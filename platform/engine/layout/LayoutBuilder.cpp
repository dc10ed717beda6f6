/*
 * Turns a checked layout document into a tree of nodes, depth first: a class's loader makes the
 * node, the node takes its properties, then its children are built and added. A property that
 * holds a nested document calls build() again in the middle of this walk. The lists of outlets,
 * load notifications and animation managers are shared by the outer document and all nested ones.
 * They only fill up during build(); finish() works through them once the outermost call has
 * returned.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutError.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {

using Type = LayoutProperty::Type;

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Asks the target itself when it can answer, then the reader's own call-back.
template <typename Interface, typename Ask>
auto askTargetThenReader(Ref* target, Interface* readerCallback, Ask ask) -> decltype(ask(readerCallback)) {
    // A false or empty answer from the target is no final word: the reader's call-back is asked
    // next. A null target fails the cast and goes straight there.
    if (auto* own = dynamic_cast<Interface*>(target))
        if (auto answer = ask(own)) return answer;
    if (readerCallback) return ask(readerCallback);
    // The empty value of the answer's type: false for an outlet, an empty handler for a selector.
    return {};
}

// The handler a selector names, or an empty one, with a warning, when nobody knows it.
template <typename Resolve>
auto resolveSelector(Ref* target, SelectorResolver* readerResolver, const LayoutSelector& selector,
                     const char* kind, const std::string& documentName, Resolve resolve) {
    // The type comes from the resolve call, so the same code serves menu and control handlers.
    decltype(resolve(readerResolver, target, selector.name)) handler;
    // Without a target nobody is asked, not even the reader's resolver, and the warning below
    // follows.
    if (target)
        handler = askTargetThenReader(target, readerResolver, [&](SelectorResolver* resolver) {
            return resolve(resolver, target, selector.name);
        });
    if (!handler)
        qxLog(kLogWarning, "Layout", "%s: no handler for the %s selector \"%s\"", documentName.c_str(), kind,
              selector.name.c_str());
    return handler;
}

}  // namespace

LayoutBuilder::LayoutBuilder(LayoutReader* reader) : m_reader(reader) {}

Node* LayoutBuilder::build(const LayoutDocument& document) {
    // Nested documents come through here too, so the outer name is kept and put back on both ways
    // out. While "a" holds "b", the current name runs a, b, a.
    std::string outerDocumentName = m_reader->m_currentDocumentName;
    m_reader->m_currentDocumentName = document.name;
    try {
        Node* root = buildDocument(document);
        m_reader->m_currentDocumentName = outerDocumentName;
        return root;
    } catch (const LayoutError& error) {
        m_reader->m_currentDocumentName = outerDocumentName;
        // Each level puts its own name in front, so a fault in a nested document reads "outer:
        // inner: problem".
        throw LayoutError(document.name + ": " + error.what());
    }
}

Node* LayoutBuilder::buildDocument(const LayoutDocument& document) {
    // The slot is kept as an index because nested documents append to the same vector and may move
    // its elements. The outer document takes slot 0 and its first nested one slot 1, although the
    // nested manager is made first.
    std::size_t slot = m_animationManagers.size();
    m_animationManagers.push_back(nullptr);  // outer documents before the ones they hold
    Scope scope;
    scope.document = &document;
    Node* root = buildNode(document.root, nullptr, scope);
    // Timelines are bound by node id, so this has to wait until buildNode() has filled the scope.
    AnimationManager* manager = createAnimationManager(scope);
    m_animationManagers[slot] = manager;
    NodeLoaderListener* listener = m_reader->getNodeLoaderListener();
    NodeLoader* loader = m_reader->getNodeLoaderLibrary()->getNodeLoader(document.root.className);
    // The reader's listener hears of the document's root only, after the notices queued for the
    // nodes inside it. The loader cannot be null here, since buildNode() would have thrown.
    if (listener)
        m_loadNotifications.push_back([listener, root, loader] { listener->onNodeLoaded(root, loader); });
    return root;
}

// The order matters: outlets are set first, so that onNodeLoaded() can use them, and timelines
// start last. Call this once, after build() has succeeded: a failed document leaves a null manager
// in its slot, and the lists are not emptied, so a second call would repeat everything.
void LayoutBuilder::finish() const {
    for (const auto& assign : m_outlets) assign();
    for (const auto& notify : m_loadNotifications) notify();
    for (AnimationManager* manager : m_animationManagers)
        if (!manager->getAutoPlaySequenceName().empty())
            manager->runAnimationsForSequenceNamed(manager->getAutoPlaySequenceName());
}

const std::vector<AnimationManager*>& LayoutBuilder::getAnimationManagers() const {
    return m_animationManagers;
}

// The node is not yet attached while its properties are applied, which is why the parent travels
// as an argument. It joins the parent only when its whole subtree is finished.
Node* LayoutBuilder::buildNode(const LayoutNode& description, Node* parent, Scope& scope) {
    NodeLoader* loader = m_reader->getNodeLoaderLibrary()->getNodeLoader(description.className);
    if (!loader) throw LayoutError("unknown class " + inQuotes(description.className));
    Node* node = loader->createNode(parent, m_reader);
    if (!node) throw LayoutError("the loader of " + inQuotes(description.className) + " made no node");
    // The first node made is the document's root. It is set before any property is applied, so
    // that even the root's own selectors can be aimed at the root.
    if (!scope.root) scope.root = node;
    // Ids count within one document only; a nested document has its own scope and may use the same
    // ids again.
    if (!description.id.empty()) scope.nodesById[description.id] = node;
    for (const LayoutProperty& property : description.properties)
        applyProperty(loader, node, parent, property, scope);
    for (const LayoutNode& child : description.children) addChild(node, buildNode(child, node, scope), child);
    deferOutlet(description, node, scope);
    // This runs after the children have been built, so children are notified before their parent.
    deferLoadNotifications(node, loader);
    return node;
}

void LayoutBuilder::applyProperty(NodeLoader* loader, Node* node, Node* parent,
                                  const LayoutProperty& property, Scope& scope) {
    const std::string& name = property.name;
    const LayoutProperty::Value& value = property.value;
    LayoutReader* reader = m_reader;
    // The type decides which alternative of the variant is read; a value of another type would
    // make std::get throw. LayoutParser::parseValue() makes the matching pairs, so a new type
    // needs a case in both places.
    switch (property.type) {
        case Type::Float:
            return loader->onHandlePropTypeFloat(node, parent, name, std::get<float>(value), reader);
        case Type::Integer:
            return loader->onHandlePropTypeInteger(node, parent, name, std::get<int>(value), reader);
        case Type::Check:
            return loader->onHandlePropTypeCheck(node, parent, name, std::get<bool>(value), reader);
        case Type::String:
            return loader->onHandlePropTypeString(node, parent, name, std::get<std::string>(value), reader);
        case Type::Position:
            return loader->onHandlePropTypePosition(node, parent, name, std::get<Vec2>(value), reader);
        case Type::Point:
            return loader->onHandlePropTypePoint(node, parent, name, std::get<Vec2>(value), reader);
        case Type::Size:
            return loader->onHandlePropTypeSize(node, parent, name, std::get<engine::Size>(value), reader);
        case Type::Anchor:
            return loader->onHandlePropTypeAnchor(node, parent, name, std::get<Vec2>(value), reader);
        case Type::Scale:
            return loader->onHandlePropTypeScale(node, parent, name, std::get<Vec2>(value), reader);
        case Type::Degrees:
            return loader->onHandlePropTypeDegrees(node, parent, name, std::get<float>(value), reader);
        case Type::Color3:
            return loader->onHandlePropTypeColor3(node, parent, name, std::get<Color3B>(value), reader);
        case Type::SpriteFrame:
            return loader->onHandlePropTypeSpriteFrame(node, parent, name, std::get<std::string>(value),
                                                       reader);
        case Type::Text:
            return loader->onHandlePropTypeText(node, parent, name, std::get<std::string>(value), reader);
        case Type::FontTTF:
            return loader->onHandlePropTypeFontTTF(node, parent, name, std::get<std::string>(value), reader);
        case Type::FontSize:
            return loader->onHandlePropTypeFontSize(node, parent, name, std::get<float>(value), reader);
        case Type::FntFile:
            return loader->onHandlePropTypeFntFile(node, parent, name, std::get<std::string>(value), reader);
        case Type::CCBFile: {
            const auto& nested = *std::get<std::shared_ptr<const LayoutDocument>>(value);
            // The nested document gets its own scope, so a selector inside it that is aimed at the
            // root means the nested root, while the owner stays the same for all.
            Node* nestedRoot = build(nested);
            return loader->onHandlePropTypeCCBFile(node, parent, name, nestedRoot, reader);
        }
        case Type::Block: {
            const auto& selector = std::get<LayoutSelector>(value);
            // A selector without a handler has already been logged; the property is then skipped
            // and the rest of the layout still loads.
            if (MenuHandler handler = resolveMenuSelector(selector, scope))
                loader->onHandlePropTypeBlock(node, parent, name, handler, reader);
            return;
        }
        case Type::BlockControl: {
            const auto& selector = std::get<LayoutSelector>(value);
            if (ControlHandler handler = resolveControlSelector(selector, scope))
                loader->onHandlePropTypeBlockControl(node, parent, name, handler, selector.controlEvents,
                                                     reader);
            return;
        }
    }
}

void LayoutBuilder::addChild(Node* node, Node* child, const LayoutNode& description) const {
    node->addChild(child);
    // The parent link shows whether the child was taken. Any parent will do, so a node may also
    // hand the child on to another node.
    if (!child->getParent())
        throw LayoutError("a node did not take its child of class " + inQuotes(description.className));
}

void LayoutBuilder::deferOutlet(const LayoutNode& description, Node* node, const Scope& scope) {
    if (description.memberName.empty()) return;
    // The target is worked out now because the scope is gone when finish() runs. The strings are
    // copied into the call for the same reason, but the node and target are plain pointers and
    // must still be alive then.
    Ref* target = targetOf(description.memberTarget, scope);
    MemberVariableAssigner* assigner = m_reader->getMemberVariableAssigner();
    std::string memberName = description.memberName;
    std::string documentName = scope.document->name;
    m_outlets.push_back([target, assigner, memberName, documentName, node] {
        bool assigned =
            target && askTargetThenReader(target, assigner, [&](MemberVariableAssigner* callback) {
                return callback->onAssignMemberVariable(target, memberName, node);
            });
        if (!assigned)
            qxLog(kLogWarning, "Layout", "%s: nobody took the outlet \"%s\"", documentName.c_str(),
                  memberName.c_str());
    });
}

void LayoutBuilder::deferLoadNotifications(Node* node, NodeLoader* loader) {
    // Only a node that is itself a listener is queued here; the reader's listener is served in
    // buildDocument().
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
        m_loadNotifications.push_back([listener, node, loader] { listener->onNodeLoaded(node, loader); });
}

AnimationManager* LayoutBuilder::createAnimationManager(const Scope& scope) const {
    // The tracks are bound to this tree's nodes, so it works on a copy and the shared document
    // stays unbound for another build.
    std::vector<TimelineSequence> sequences = scope.document->sequences;
    for (TimelineSequence& sequence : sequences)
        for (TimelineTrack& track : sequence.tracks)
            if (!track.bind(scope.nodesById.at(track.getNodeId())))
                throw LayoutError("timeline " + inQuotes(sequence.name) + ": node " +
                                  inQuotes(track.getNodeId()) + " is no sprite for a sprite frame track");
    return AnimationManager::create(scope.document->name, scope.root, std::move(sequences),
                                    scope.document->autoPlaySequenceName);
}

Ref* LayoutBuilder::targetOf(LayoutTarget target, const Scope& scope) const {
    // The owner may be null, and both users of the target allow for that with a warning.
    return target == LayoutTarget::Owner ? m_reader->getOwner() : scope.root;
}

MenuHandler LayoutBuilder::resolveMenuSelector(const LayoutSelector& selector, const Scope& scope) const {
    return resolveSelector(targetOf(selector.target, scope), m_reader->getSelectorResolver(), selector,
                           "menu", scope.document->name,
                           [](SelectorResolver* resolver, Ref* target, const std::string& name) {
                               return resolver->onResolveMenuItemSelector(target, name);
                           });
}

ControlHandler LayoutBuilder::resolveControlSelector(const LayoutSelector& selector,
                                                     const Scope& scope) const {
    return resolveSelector(targetOf(selector.target, scope), m_reader->getSelectorResolver(), selector,
                           "control", scope.document->name,
                           [](SelectorResolver* resolver, Ref* target, const std::string& name) {
                               return resolver->onResolveControlSelector(target, name);
                           });
}

}  // namespace engine
