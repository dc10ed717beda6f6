#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/String.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "kzs/CMService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nodes/NodeCatalogue.h"

namespace nodetest {

// A scene controller of the tests' own, shaped like the game's screens: it registers the
// kit's layout classes before reading a layout, gates touches the way a pet scene does
// (answering touchAllowed), records what the nodes tell it, and offers menu handlers that
// record their calls.
class TestSceneController : public KZViewController {
public:
    static TestSceneController* create() { return engine::createAutoreleased<TestSceneController>(); }

    void registerCcbNodeLoaders() override { NodeCatalogue::registerSceneNodeLoaders(getLibrary()); }

    bool notifyToolTouched(engine::Node*, const std::string& toolId, bool isCategory) override {
        touchesAsked.push_back(toolId + (isCategory ? " (category)" : ""));
        return touchAllowed;
    }
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override { entered.push_back(node); }
    void notifyNodeExit(engine::Node* node) override { exited.push_back(node); }
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override {
        animationsRun.push_back(name);
        KZViewController::runAnimation(name, node, tween);
    }

    // A handler that records "name <- toolId of the sender".
    void addRecordingHandler(const std::string& name) {
        addMenuHandler(name, [this, name](engine::Ref* sender) {
            auto* properties = dynamic_cast<CCBDynamicProperties*>(sender);
            handlerCalls.push_back(name + " <- " +
                                   (properties ? properties->getStringProperty("toolId") : ""));
        });
    }

    bool touchAllowed = true;
    std::vector<std::string> touchesAsked;
    std::vector<engine::Node*> entered;
    std::vector<engine::Node*> exited;
    std::vector<std::string> handlerCalls;
    std::vector<std::string> animationsRun;
};

// A running scene whose view belongs to a TestSceneController, a 768 x 1024 window and the
// tests' own layout folder as the asset folder.
class NodeKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::GLView* glView = engine::GLView::create("node kit test");
        glView->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(glView);
        m_previousRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
        m_previousResources = KZS::CMService::getResourcePath();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(NODES_TEST_ASSETS);
        KZS::CMService::setResourcePath(NODES_TEST_ASSETS);
        controller = TestSceneController::create();
        controller->retain();
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        controller->release();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        KZS::CMService::setResourcePath(m_previousResources);
    }

    // Reads layouts and files from the game's sample assets instead of the tests' own.
    static void useSampleAssets() {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ONDI_SAMPLE_ASSETS);
        KZS::CMService::setResourcePath(ONDI_SAMPLE_ASSETS);
    }

    // Makes view the controller's view and runs it in a new scene.
    KZLayer* show(KZLayer* view) {
        controller->setView(view);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(view);
        engine::Director::getInstance()->runWithScene(scene);
        return view;
    }
    KZLayer* showEmptyView() { return show(KZLayer::create()); }

    // A node of size 100 x 100 at (x, y) under parent.
    template <typename T>
    static T* place(T* node, engine::Node* parent, float x = 0, float y = 0) {
        node->setContentSize(engine::Size(100, 100));
        node->setPosition(x, y);
        parent->addChild(node);
        return node;
    }

    static void setText(CCBDynamicProperties* node, const std::string& name, const std::string& value) {
        node->setProperty(name, engine::String::create(value));
    }

    static void steps(int count, float dt = 0.1f) {
        for (int index = 0; index < count; ++index) engine::Director::getInstance()->step(dt);
    }

    // A touch at a world point.
    static engine::Touch* touchAt(float x, float y, int id = 1) {
        engine::Touch* touch = engine::Touch::create();
        moveTouch(touch, x, y, id);
        return touch;
    }
    static void moveTouch(engine::Touch* touch, float x, float y, int id = 1) {
        const engine::Vec2 view = engine::Director::getInstance()->convertToUI(engine::Vec2(x, y));
        touch->setTouchInfo(id, view.x, view.y);
    }

    // A tap at the centre of node, through the controller's touch dispatch.
    void tap(engine::Node* node) {
        const engine::Vec2 centre = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        engine::Touch* touch = touchAt(centre.x, centre.y);
        controller->ccTouchBegan(touch, nullptr);
        controller->ccTouchEnded(touch, nullptr);
    }

    static const std::vector<KZS::DiagnosticsRecord::Alert>& alerts() {
        return KZS::DiagnosticsRecord::instance().alerts();
    }

    TestSceneController* controller = nullptr;

private:
    std::string m_previousRoot;
    std::string m_previousResources;
};

}  // namespace nodetest
