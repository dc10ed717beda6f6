#pragma once

#include "engine/ui/ScrollView.h"
#include "kzs/view/KZLayoutNodeT.h"

// The framework scroll view of layouts: an engine scroll view with layout properties and
// observer actions.
class KZScrollView : public KZLayoutNodeT<engine::ScrollView> {
public:
    static KZScrollView* create();
    bool init() override;
};
