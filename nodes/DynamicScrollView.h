#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

class KZViewController;

// A scroll view whose content is a column of copies of one layer file, loaded on demand:
// its child with "poolPlaceholder" = "dialogPool" holds the copies of the file its
// "loadDirectory" names, and the one with "poolWindow" = "dialogPool" grows to hold them.
// Copy k is named prefix + k. Any scrolling withdraws the presses of the buttons inside.
class DynamicScrollView : public engine::ScrollViewDelegate,
                          public engine::ScrollView,
                          public CCBDynamicProperties,
                          public CcbNode<DynamicScrollView, ScrollViewLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "DynamicScrollView";
    static constexpr char kPoolPlaceholder[] = "poolPlaceholder";
    static constexpr char kPoolWindow[] = "poolWindow";
    static constexpr char kDialogPool[] = "dialogPool";
    static constexpr char kLoadDirectory[] = "loadDirectory";

    static DynamicScrollView* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    ~DynamicScrollView() override;
    bool init() override;

    void onEnterTransitionDidFinish() override;

    // count copies of the placeholder's layer file, named prefix + 1, prefix + 2, ...
    void dynamicDialogLoader(int count, const std::string& prefix);
    void createElement(engine::Node* node, const std::string& name, float y, const std::string& prefix);
    engine::Node* getLayer(const std::string& name) const;
    engine::Node* getObjectAtIndex(int index) const;
    int getNumberOfElements() const;
    void removeAllElements();
    void clear();

    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    engine::Node* poolChild(const char* role);
    KZViewController* getController();
    void releaseElements();

    std::map<std::string, engine::Node*> m_elementsByName;
    std::vector<engine::Node*> m_elements;  // each retained
};
