#pragma once

#include <string>
#include <vector>

namespace engine {

class AnimationManager;
class MemberVariableAssigner;
class Node;
class NodeLoaderLibrary;
class NodeLoaderListener;
class Ref;
class SelectorResolver;
class LayoutParser;

// Reads layout documents (FORMAT.md) into node trees. The whole document, with its nested
// documents, is checked before any node is made, and outlets and load notifications are
// delivered only once every node is in place: a bad document gives the "Layout Error" user
// alert and a null result, and leaves the owner untouched.
//
// Outlets and selectors whose target is "owner" go to the owner given to the read, those
// whose target is "root" to the root node of their document; the target itself is asked
// first when it implements the call-back, then the assigner or resolver given here.
// Every node that implements NodeLoaderListener hears onNodeLoaded; the listener given
// here hears it for the root of every document read.
class LayoutReader {
public:
    LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* memberVariableAssigner = nullptr,
                 SelectorResolver* selectorResolver = nullptr,
                 NodeLoaderListener* nodeLoaderListener = nullptr);
    ~LayoutReader();
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    // The root of the layout in an asset file ("ccb/Foo.ccbi"), autoreleased; null on any fault.
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner = nullptr);
    // The same for a document's text; nested documents still come from asset files.
    Node* readNodeGraphFromText(const std::string& text, const std::string& documentName,
                                Ref* owner = nullptr);

    // Of the last successful read: the root document's timelines, and those of every
    // document it read, root document first. Each is carried by its document's root node
    // (AnimationManager::ofDocumentRoot).
    AnimationManager* getAnimationManager() const;  // null before a read or after a failed one
    const std::vector<AnimationManager*>& getAnimationManagers() const;

    NodeLoaderLibrary* getNodeLoaderLibrary() const;
    MemberVariableAssigner* getMemberVariableAssigner() const;
    SelectorResolver* getSelectorResolver() const;
    NodeLoaderListener* getNodeLoaderListener() const;
    Ref* getOwner() const;  // during and after a read
    // The document being read, for messages; "" outside a read.
    const std::string& getCurrentDocumentName() const;

private:
    friend class LayoutBuilder;  // keeps the current document name

    template <typename Parse>
    Node* read(const std::string& documentName, Ref* owner, Parse parse);
    void fail(const std::string& text);
    void setAnimationManagers(const std::vector<AnimationManager*>& managers);

    NodeLoaderLibrary* m_library;
    MemberVariableAssigner* m_memberVariableAssigner;
    SelectorResolver* m_selectorResolver;
    NodeLoaderListener* m_nodeLoaderListener;
    Ref* m_owner = nullptr;
    std::string m_currentDocumentName;
    std::vector<AnimationManager*> m_animationManagers;
};

}  // namespace engine
