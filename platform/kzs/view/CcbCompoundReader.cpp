/*
 * Delegates the reading to the engine's reader, then goes through the animation managers of that
 * read to label the sub-layers with their documents.
 */
#include "kzs/view/CcbCompoundReader.h"

#include "engine/layout/AnimationManager.h"
#include "kzs/view/KZSubLayer.h"

CcbCompoundReader::CcbCompoundReader(engine::NodeLoaderLibrary* library) : m_reader(library) {}

engine::Node* CcbCompoundReader::readNodeWithOwner(const std::string& file, engine::Ref* owner, bool, bool) {
    engine::Node* root = m_reader.readNodeGraphFromFile(file, owner);
    if (!root) return nullptr;
    for (engine::AnimationManager* manager : getAnimationManagers()) {
        auto* layer = dynamic_cast<KZSubLayer*>(manager->getRootNode());
        // A file name the layer already has is kept; the document name only fills an empty one.
        if (layer && layer->getCcbiFilename().empty()) layer->setCcbiFilename(manager->getDocumentName());
    }
    return root;
}

const std::vector<engine::AnimationManager*>& CcbCompoundReader::getAnimationManagers() const {
    return m_reader.getAnimationManagers();
}
