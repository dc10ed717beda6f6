#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZLayoutNodeT.h"

// A layout node whose children are alternative images: one is shown at a time, the one
// at the int property "imageIndex" (0 when absent) when it enters the stage, then the one
// showImage picks.
class KZMultiImagesNode : public KZLayoutNodeT<engine::Node> {
public:
    static KZMultiImagesNode* create();
    bool init() override;

    void onEnter() override;
    // Shows the child at index and hides the others; an index out of range hides all.
    void showImage(int index);
    int getShownImage() const;  // -1 when none is shown

private:
    int m_shown = -1;
};
