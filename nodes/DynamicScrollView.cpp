/*
 * Fills a scroll view with a column of layers loaded from one file and looks them up by name or by
 * index. dynamicDialogLoader sizes the window from the first layer and hands each layer to
 * createElement, which places and records it. The name map and the element list always hold the
 * same nodes, with one reference retained per list entry, so they must change together. clear()
 * undoes a load by unloading the layers and then dropping those references.
 */
#include "nodes/DynamicScrollView.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBase.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/ViewControllerOf.h"

DynamicScrollView* DynamicScrollView::create() { return createInitialised(); }

void DynamicScrollView::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<DynamicScrollView, ScrollViewLayoutLoader>::registerCcbNodeLoader(library);
}

// Only the references are given up here; unloading through the controller is left to clear().
DynamicScrollView::~DynamicScrollView() { releaseElements(); }

bool DynamicScrollView::init() { return initWithViewSize(engine::Size(200, 200), nullptr); }

void DynamicScrollView::onEnterTransitionDidFinish() {
    engine::ScrollView::onEnterTransitionDidFinish();
    // The view is its own delegate, which is how scrolling reaches scrollViewDidScroll below.
    setDelegate(this);
}

void DynamicScrollView::dynamicDialogLoader(int count, const std::string& prefix) {
    engine::Node* placeholder = poolChild(kPoolPlaceholder);
    engine::Node* window = poolChild(kPoolWindow);
    KZViewController* controller = getController();
    if (!placeholder || !window || !controller || count <= 0) return;
    const std::string file =
        dynamic_cast<CCBDynamicProperties*>(placeholder)->getStringProperty(kLoadDirectory);
    // The first copy is loaded ahead of the loop because its height decides the window size and
    // the spacing of all the others.
    engine::Node* first = controller->tryLoadLayer(placeholder, file, 0, false, true);
    if (!first) {
        qxLog(kLogTrace, "QX", "DynamicScrollView: no layer in %s", file.c_str());
        return;
    }
    const int height = static_cast<int>(first->getContentSize().height);
    const engine::Size windowSize = window->getContentSize();
    // The window never gets lower than it was. With a window of 200 and 4 layers of 80 the total
    // is 320, and the layers are placed at 320, 240, 160 and 80.
    const int total = std::max(static_cast<int>(windowSize.height), height * count);
    window->setContentSize(engine::Size(windowSize.width, static_cast<float>(total)));
    createElement(first, prefix + "1", static_cast<float>(total), prefix);
    for (int k = 2; k <= count; ++k) {
        engine::Node* copy = controller->tryLoadLayer(placeholder, file, 0, false, false);
        // A copy that fails to load leaves its slot in the column blank; the later ones keep their
        // own y and number.
        if (copy)
            createElement(copy, prefix + std::to_string(k), static_cast<float>(total - (k - 1) * height),
                          prefix);
    }
    // Lowers the window by the part that does not fit, 120 for a total of 320 in a view of 200, so
    // that the top of the column is in view. The shift is relative to the current position, which
    // clear() sets back to 0.
    window->setPositionY(window->getPositionY() - (total - getViewSize().height));
}

void DynamicScrollView::createElement(engine::Node* node, const std::string& name, float y,
                                      const std::string& prefix) {
    node->setPositionY(y);
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // A node without dynamic properties is placed but neither retained nor recorded, so getLayer
    // and getObjectAtIndex do not find it.
    if (!properties) return;
    if (properties->hasProperty(prefix + "Id"))
        properties->setProperty(prefix + "Id", engine::String::create(name));
    // Retained before the release below, so that recording the same node again under its name
    // cannot drop its last reference.
    node->retain();
    // Indexing the map adds a null entry for a new name, which is filled in a few lines down. For
    // a name already in use, the old node leaves the list and the new one goes to its end.
    if (engine::Node* replaced = m_elementsByName[name]) {
        m_elements.erase(std::find(m_elements.begin(), m_elements.end(), replaced));
        replaced->release();
    }
    m_elementsByName[name] = node;
    m_elements.push_back(node);
}

engine::Node* DynamicScrollView::getLayer(const std::string& name) const {
    auto found = m_elementsByName.find(name);
    return found == m_elementsByName.end() ? nullptr : found->second;
}

// The index counts from 0 and the names from 1, so index 0 is normally prefix + "1". If copy 2
// failed to load, index 1 holds prefix + "3".
engine::Node* DynamicScrollView::getObjectAtIndex(int index) const {
    if (index < 0 || index >= getNumberOfElements()) return nullptr;
    return m_elements[static_cast<std::size_t>(index)];
}

int DynamicScrollView::getNumberOfElements() const { return static_cast<int>(m_elements.size()); }

// Unloads the elements that are layers but leaves both containers and the references alone;
// clear() releases them afterwards.
void DynamicScrollView::removeAllElements() {
    KZViewController* controller = getController();
    if (!controller) return;
    for (engine::Node* element : m_elements) {
        if (dynamic_cast<engine::Layer*>(element)) controller->unloadLayer(element);
    }
}

void DynamicScrollView::clear() {
    if (engine::Node* window = poolChild(kPoolWindow)) {
        window->setContentSize(engine::Size(0, 0));
        window->setPosition(0, 0);
    }
    // Unloading walks m_elements, so it has to run before releaseElements empties the list.
    removeAllElements();
    releaseElements();
}

void DynamicScrollView::scrollViewDidScroll(engine::ScrollView* view) {
    engine::Array* nodes = engine::Array::create();
    // The two instantiations of KZPressableNodeT are unrelated types, so each needs a search of
    // its own; KZTouchableToolInterface below then covers both.
    KZLayer::getChildrenOfType<KZPressableNodeT<engine::Node>>(nodes, view);
    KZLayer::getChildrenOfType<KZPressableNodeT<KZSpriteBase>>(nodes, view);
    KZLayer::getChildrenOfType<KZDropDownElement>(nodes, view);
    for (engine::Ref* node : nodes->objects()) {
        if (auto* pressable = dynamic_cast<KZTouchableToolInterface*>(node)) {
            pressable->untouch();
        } else if (auto* element = dynamic_cast<KZDropDownElement*>(node)) {
            element->untouch();
        }
    }
}

engine::Node* DynamicScrollView::poolChild(const char* role) {
    return dynamic_cast<KZNode*>(KZLayer::getChildByProperty(this, role, kDialogPool));
}

KZViewController* DynamicScrollView::getController() { return viewControllerOf(this); }

void DynamicScrollView::releaseElements() {
    for (engine::Node* element : m_elements) element->release();
    m_elements.clear();
    m_elementsByName.clear();
}
