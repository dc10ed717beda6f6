/*
 * Sets up layout scroll views, starting at 200 by 200.
 */
#include "kzs/view/KZScrollView.h"

KZScrollView* KZScrollView::create() { return engine::createInitialised<KZScrollView>(); }

bool KZScrollView::init() { return initWithViewSize(engine::Size(200, 200), nullptr); }
