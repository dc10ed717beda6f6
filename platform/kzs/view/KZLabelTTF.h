/*
 * Fixes the engine's label to its TrueType kind and puts KZLayoutNodeT over it for use in layouts.
 */
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "kzs/view/KZLayoutNodeT.h"

// The framework TrueType label of layouts.
class KZLabelTTF : public KZLayoutNodeT<engine::Label> {
public:
    static KZLabelTTF* create();
    static KZLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    KZLabelTTF();
    bool init() override;
};
