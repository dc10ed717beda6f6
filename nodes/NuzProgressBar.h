#pragma once

#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZProgressBar.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

// The game's layout progress bar: the framework bar with the node kit's observer actions,
// announcing "self.progressStart" when it starts an animated change.
class NuzProgressBar : public KZObserverNodeHelper,
                       public KZProgressBar,
                       public CcbNode<NuzProgressBar, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "NuzProgressBar";
    static constexpr char kProgressStart[] = "progressStart";

    static NuzProgressBar* create();

    void setPercentage(float percentage, float duration) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
};
