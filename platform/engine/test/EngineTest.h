#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace testing {

// A fresh director with a 768 x 1024 window for every test, and steps of simulated time.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        GLView* view = GLView::create("engine test");
        view->setFrameSize(768, 1024);
        Director::getInstance()->setOpenGLView(view);
    }

    void TearDown() override {
        Director::getInstance()->reset();
        AutoreleasePool::instance().drain();
    }

    Director* director() { return Director::getInstance(); }

    void steps(int count, float dt = 0.1f) {
        for (int index = 0; index < count; ++index) director()->step(dt);
    }

    // A running scene to put nodes in.
    Scene* runScene() {
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
};

}  // namespace testing
}  // namespace engine
