/*
 * Remembers two layers by pointer and lets the later of them to be attached release both
 * timelines, after which the pair is empty again.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/RoomLayerPair.h"

#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

void RoomLayerPair::set(KZLayer* background, KZLayer* foreground) {
    m_background = background;
    m_foreground = foreground;
}

void RoomLayerPair::clear() { set(nullptr, nullptr); }

bool RoomLayerPair::holds(const KZLayer* layer) const {
    // Without the null test, an empty pair would claim to hold a null layer.
    return layer && (layer == m_background || layer == m_foreground);
}

// The other one may have left the pending set already but not be attached yet.
bool RoomLayerPair::canAutoPlay(KZLayer* layer, KZViewController& controller) {
    KZLayer* other = layer == m_background ? m_foreground : m_background;
    if (other && (controller.isLayerPending(other) || !other->getParent())) return false;
    if (other) controller.autoPlayLayer(other);
    clear();
    return true;
}
