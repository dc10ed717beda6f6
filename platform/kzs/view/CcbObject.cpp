/*
 * Holds menu handlers, control handlers and outlets in three maps keyed by name, all filled
 * through bind. Names have to be registered before a layout is read, because the resolving calls
 * see only what the maps hold at that moment. An unknown name gives an empty function or false.
 */
#include "kzs/view/CcbObject.h"

#include "kzs/diagnostics/Alert.h"

CcbObject::CcbObject() = default;

CcbObject::~CcbObject() = default;

engine::MenuHandler CcbObject::onResolveMenuItemSelector(engine::Ref*, const std::string& selectorName) {
    return getMenuHandler(selectorName);
}

engine::ControlHandler CcbObject::onResolveControlSelector(engine::Ref*, const std::string& selectorName) {
    auto it = m_controlHandlers.find(selectorName);
    return it == m_controlHandlers.end() ? ControlHandler() : it->second;
}

bool CcbObject::onAssignMemberVariable(engine::Ref*, const std::string& memberName, engine::Node* node) {
    auto it = m_outlets.find(memberName);
    if (it == m_outlets.end()) return false;
    it->second->safeAssign(node);
    // True means that the name was known; whatever safeAssign made of the node is not reported.
    return true;
}

void CcbObject::addMenuHandler(const std::string& name, const MenuHandler& handler) {
    bind(m_menuHandlers, name, handler);
}

void CcbObject::addControlHandler(const std::string& name, const ControlHandler& handler) {
    bind(m_controlHandlers, name, handler);
}

void CcbObject::addOutlet(const std::string& name,
                          std::unique_ptr<PolymorphicTypeSafeNodeContainer> container) {
    bind(m_outlets, name, std::move(container));
}

CcbObject::MenuHandler CcbObject::getMenuHandler(const std::string& name) const {
    auto it = m_menuHandlers.find(name);
    return it == m_menuHandlers.end() ? MenuHandler() : it->second;
}

template <typename Binding>
void CcbObject::bind(std::map<std::string, Binding>& bindings, const std::string& name, Binding binding) {
    // emplace does not overwrite, so with a duplicate name the new binding, an outlet container
    // included, is destroyed by the end of this call.
    const bool inserted = bindings.emplace(name, std::move(binding)).second;
    QX_ASSERT(inserted);
}
