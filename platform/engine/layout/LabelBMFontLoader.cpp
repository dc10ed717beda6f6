/*
 * Makes empty bitmap font labels and later gives each the font file its layout names. Properties
 * other than "fntFile", or nodes that are no Label, go on to NodeLoader.
 */
#include "engine/layout/LabelBMFontLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/nodes/Label.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

LabelBMFontLoader* LabelBMFontLoader::create() { return createAutoreleased<LabelBMFontLoader>(); }

// The font comes with the "fntFile" property.
Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    return createAutoreleased<Label>(Label::Kind::BMFONT);
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                const std::string& fntFile, LayoutReader* reader) {
    Label* label = dynamic_cast<Label*>(node);
    if (!label || name != "fntFile") {
        NodeLoader::onHandlePropTypeFntFile(node, parent, name, fntFile, reader);
        return;
    }
    // A missing file is only logged and its name is set all the same, so one absent font does not
    // stop the layout.
    if (!FileUtils::getInstance()->isFileExist(fntFile))
        qxLog(kLogWarning, "Layout", "no bitmap font file \"%s\"", fntFile.c_str());
    label->setFontName(fntFile);
}

}  // namespace engine
