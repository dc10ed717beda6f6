#pragma once

#include <string>

#include "nodes/CcbNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/LayoutLoaders.h"

namespace KZS {
struct NotificationData;
}

class DynamicScrollView;
class KZDropDownElement;
class KZLabelBMFont;
class KZViewController;

// A drop-down list: a button whose "label" child shows the current choice and whose tap
// opens or closes the scroll view of choices ("dynamicSrollView"). The screen hears of the
// list from id + "Loaded", sends the choices in id + ".bind" {"items": elements} and hears
// the choice as id + "ElementPressed" {"object": element}. Opening posts the "collapsed"
// pair and closing the "expanded" pair: the layouts react to those names.
class KZDropDownList : public KZPressableNode, public CcbNode<KZDropDownList, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZDropDownList";

    static KZDropDownList* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual void handleElementPressed(KZDropDownElement* element);
    virtual void fillElements(const KZS::NotificationData& data);
    virtual void onCollapse();
    virtual void onExpand();

    void setExpand(bool expand);
    bool isExpanded() const { return m_expanded; }
    void populateItemsInView(engine::Array* items);
    // The element view's i-th element (or the first element inside it), or null.
    KZDropDownElement* getElement(int index) const;
    std::string getLabel() const;
    void setLabel(const std::string& text);
    DynamicScrollView* getDynamicScrollView() const { return m_elementView; }
    KZDropDownElement* getCurrentSelectedElement() const { return m_currentSelection; }
    void setCurrentSelectedElement(KZDropDownElement* element) { m_currentSelection = element; }

private:
    void initDynamicScrollView();
    void initDropDownList();

    bool m_expanded = false;
    std::string m_name;
    KZLabelBMFont* m_label = nullptr;
    KZViewController* m_viewController = nullptr;
    DynamicScrollView* m_elementView = nullptr;
    KZDropDownElement* m_currentSelection = nullptr;
};
