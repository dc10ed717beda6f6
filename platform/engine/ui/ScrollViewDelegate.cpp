/*
 * Gives both callbacks empty bodies, so a delegate overrides only those it needs.
 */
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

void ScrollViewDelegate::scrollViewDidScroll(ScrollView*) {}
void ScrollViewDelegate::scrollViewDidZoom(ScrollView*) {}

}  // namespace engine
