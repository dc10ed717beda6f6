#include "kzs/view/KZScrollView.h"

KZScrollView* KZScrollView::create() {
    auto* view = new KZScrollView();
    return engine::autoreleasedIfInitialised(view, view->init());
}

bool KZScrollView::init() { return initWithViewSize(engine::Size(200, 200), nullptr); }
