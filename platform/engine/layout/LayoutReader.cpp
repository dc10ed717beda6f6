/*
 * Carries out one read at a time: a parse step yields a checked document, LayoutBuilder makes the
 * nodes from it, and the builder's managers are then taken over. The two public entry points
 * differ only in the parse step they hand to the shared template. Exceptions end here as an alert
 * and a null result. The owner and the managers stay in the reader until the next read replaces
 * them.
 */
#include "engine/layout/LayoutReader.h"

#include <exception>

#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutError.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* memberVariableAssigner,
                           SelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener)
    : m_library(library),
      m_memberVariableAssigner(memberVariableAssigner),
      m_selectorResolver(selectorResolver),
      m_nodeLoaderListener(nodeLoaderListener) {
    if (m_library) m_library->retain();
}

LayoutReader::~LayoutReader() {
    // An empty list retains nothing and releases all the managers still held.
    setAnimationManagers({});
    if (m_library) m_library->release();
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Ref* owner) {
    return read(file, owner, [&](LayoutParser& parser) { return parser.parseFile(file); });
}

Node* LayoutReader::readNodeGraphFromText(const std::string& text, const std::string& documentName,
                                          Ref* owner) {
    return read(documentName, owner,
                [&](LayoutParser& parser) { return parser.parseText(text, documentName); });
}

template <typename Parse>
Node* LayoutReader::read(const std::string& documentName, Ref* owner, Parse parse) {
    // Dropped before parsing, so a read that fails leaves the list empty instead of showing the
    // previous layout's managers.
    setAnimationManagers({});
    // Set before the build and kept after a failure too; the reader does not retain it.
    m_owner = owner;
    try {
        LayoutParser parser(m_library);
        auto document = parse(parser);
        LayoutBuilder builder(this);
        Node* root = builder.build(*document);
        builder.finish();
        setAnimationManagers(builder.getAnimationManagers());
        m_currentDocumentName.clear();
        return root;
    } catch (const LayoutError& error) {
        // This text already names its document; the handler below has to put the name in front
        // itself.
        fail(error.what());
    } catch (const std::exception& error) {
        fail(documentName + ": " + error.what());
    }
    return nullptr;
}

void LayoutReader::fail(const std::string& text) {
    // An exception can leave the name set partway through a build, so it is cleared here as on
    // success.
    m_currentDocumentName.clear();
    KZS::qx_alert_user("Layout Error", text);
}

void LayoutReader::setAnimationManagers(const std::vector<AnimationManager*>& managers) {
    // The new managers are retained before the old ones are released, so one that is in both lists
    // cannot drop to zero references in between.
    for (AnimationManager* manager : managers) manager->retain();
    for (AnimationManager* manager : m_animationManagers) manager->release();
    m_animationManagers = managers;
}

AnimationManager* LayoutReader::getAnimationManager() const {
    return m_animationManagers.empty() ? nullptr : m_animationManagers.front();
}

const std::vector<AnimationManager*>& LayoutReader::getAnimationManagers() const {
    return m_animationManagers;
}
NodeLoaderLibrary* LayoutReader::getNodeLoaderLibrary() const { return m_library; }
MemberVariableAssigner* LayoutReader::getMemberVariableAssigner() const { return m_memberVariableAssigner; }
SelectorResolver* LayoutReader::getSelectorResolver() const { return m_selectorResolver; }
NodeLoaderListener* LayoutReader::getNodeLoaderListener() const { return m_nodeLoaderListener; }
Ref* LayoutReader::getOwner() const { return m_owner; }
const std::string& LayoutReader::getCurrentDocumentName() const { return m_currentDocumentName; }

}  // namespace engine
