#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZLayoutNodeT.h"

// A layout node that loads the layout its "ccbiFile" property names into itself, through
// its view controller, the first time it enters the stage.
class KZLayerLoader : public KZLayoutNodeT<engine::Node> {
public:
    static KZLayerLoader* create();
    bool init() override;

    void onEnter() override;
    // The root of the loaded layout, or null.
    engine::Node* getLoadedNode() const;

private:
    engine::Node* m_loaded = nullptr;
};
