#include <jni.h>

#include "app/startup/AppDelegate.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/EventDispatcher.h"

namespace {

// The GL context was made again: everything the engine keeps in it is restored.
void recoverRenderer(engine::Director* director) {
    director->getEventDispatcher()->dispatchCustomEvent("event_renderer_recreated");
    director->setGLDefaultValues();
    director->getTextureCache()->reloadAllTextures();
    director->setGLDefaultValues();
}

}  // namespace

// The renderer's surface was created (width and height in pixels). The first call makes the
// view and the application and launches it.
extern "C" JNIEXPORT void JNICALL Java_com_quenlor_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                                    jint width, jint height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) {
        recoverRenderer(director);
        return;
    }
    engine::GLView* view = engine::GLView::create("Quenlor app");
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->setOpenGLView(view);
    (new AppDelegate())->run();
}
