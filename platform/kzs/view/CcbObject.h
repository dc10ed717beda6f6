#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "kzs/view/PolymorphicTypeSafeNodeContainer.h"

// Defined by the node kit: the outlet container of a slot of type T*.
template <typename T>
class TypeSafeNodeContainer;

// A layout owner: turns the selector names and member names of the layouts it reads into
// the handlers and outlets registered here by name. A name registered twice keeps its first
// binding and raises the framework assertion "inserted".
class CcbObject : public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    using MenuHandler = engine::MenuHandler;
    using ControlHandler = engine::ControlHandler;

    CcbObject();
    ~CcbObject() override;
    CcbObject(const CcbObject&) = delete;
    CcbObject& operator=(const CcbObject&) = delete;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                  const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target,
                                                    const std::string& selectorName) override;
    // Hands the node to the outlet of that member name; false when there is none.
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName,
                                engine::Node* node) override;

    void addMenuHandler(const std::string& name, const MenuHandler& handler);
    void addControlHandler(const std::string& name, const ControlHandler& handler);
    // Binds the member name to the slot through the node kit's TypeSafeNodeContainer<T>
    // (include its header where this is called).
    template <typename T>
    void addOutlet(const std::string& name, T** slot) {
        addOutlet(name,
                  std::unique_ptr<PolymorphicTypeSafeNodeContainer>(new TypeSafeNodeContainer<T>(slot)));
    }
    void addOutlet(const std::string& name, std::unique_ptr<PolymorphicTypeSafeNodeContainer> container);

    // The handler registered under name; an empty function when there is none.
    MenuHandler getMenuHandler(const std::string& name) const;

private:
    template <typename Binding>
    static void bind(std::map<std::string, Binding>& bindings, const std::string& name, Binding binding);

    std::map<std::string, MenuHandler> m_menuHandlers;
    std::map<std::string, ControlHandler> m_controlHandlers;
    std::map<std::string, std::unique_ptr<PolymorphicTypeSafeNodeContainer>> m_outlets;
};
