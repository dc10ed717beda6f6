/*
 * Makes TrueType labels: font, size and text are set before init runs, and the constructor fixes
 * the kind. The default is empty text at size 12.
 */
#include "kzs/view/KZLabelTTF.h"

KZLabelTTF* KZLabelTTF::create() { return create("", "", 12); }

KZLabelTTF* KZLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = new KZLabelTTF();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return engine::autoreleasedIfInitialised(label, label->init());
}

KZLabelTTF::KZLabelTTF() : KZLayoutNodeT<engine::Label>(engine::Label::Kind::TTF) {}

bool KZLabelTTF::init() { return engine::Label::init(); }
