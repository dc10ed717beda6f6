/*
 * Makes bitmap-font labels: font and text are set before init runs, and the constructor fixes the
 * label's kind. Without arguments both start empty.
 */
#include "kzs/view/KZLabelBMFont.h"

KZLabelBMFont* KZLabelBMFont::create() { return create("", ""); }

KZLabelBMFont* KZLabelBMFont::create(const std::string& text, const std::string& fontFile) {
    auto* label = new KZLabelBMFont();
    label->setFontName(fontFile);
    label->setString(text);
    return engine::autoreleasedIfInitialised(label, label->init());
}

KZLabelBMFont::KZLabelBMFont() : KZLayoutNodeT<engine::Label>(engine::Label::Kind::BMFONT) {}

bool KZLabelBMFont::init() { return engine::Label::init(); }
