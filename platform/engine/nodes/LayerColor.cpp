/*
 * Fills its content size with one colour, where the alpha of the given colour becomes the node's
 * opacity and so takes part in the opacity cascade.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/nodes/DrawTarget.h"

namespace engine {

// With an alpha of 0 the layer shows nothing until its opacity is raised.
LayerColor* LayerColor::create() { return create(Color4B{0, 0, 0, 0}); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return autoreleasedIfInitialised(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleasedIfInitialised(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color) {
    // When called from create, the size is still the window's, set by the Layer constructor.
    return initWithColor(color, getContentSize().width, getContentSize().height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(DrawTarget& target) {
    target.fillRect(getContentSize(), getDisplayedColor(), getDisplayedOpacity(), BlendFunc());
}

}  // namespace engine
