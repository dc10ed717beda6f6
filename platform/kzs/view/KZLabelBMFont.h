#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "kzs/view/KZLayoutNodeT.h"

// The framework bitmap-font label of layouts (and of labels that code adds).
class KZLabelBMFont : public KZLayoutNodeT<engine::Label> {
public:
    static KZLabelBMFont* create();
    static KZLabelBMFont* create(const std::string& text, const std::string& fontFile);
    KZLabelBMFont();
    bool init() override;
};
