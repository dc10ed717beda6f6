#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/String.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "kzs/CMService.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nativeLayers/kzView/ToolCatalogue.h"
#include "nativeLayers/kzView/ToolControllerInterface.h"

namespace tooltest {

// A pet scene as the tools see it: it registers the scene classes, hands out the model,
// and consumes tools the way the pet scene does (need at once, experience pending).
class ToolSceneController : public KZViewController, public Nuzzlepod::ToolControllerInterface {
public:
    static ToolSceneController* create() { return engine::createAutoreleased<ToolSceneController>(); }

    void registerCcbNodeLoaders() override {
        Nuzzlepod::registerSceneNodeLoaders(getLibrary());
        if (replaceLoaders) replaceLoaders(getLibrary());
    }
    bool notifyToolTouched(engine::Node*, const std::string&, bool) override { return touchAllowed; }
    void notifyNodeExit(engine::Node* node) override {
        if (nodeExiting) nodeExiting(node);
        KZViewController::notifyNodeExit(node);
    }

    GameCharacterInterface* getGameCharacter(bool) override { return model; }
    bool consumeTool(const std::string& toolId, int count) override {
        consumed.push_back(toolId + " x" + std::to_string(count));
        return model && model->consumeTool(toolId, ConsumeNeedImmediateXpDeferred, count);
    }
    std::string getCurrentLocation() override { return "kitchen"; }
    bool isTutorial() const override { return tutorial; }
    // A "level" overlay on the tools named in lockedTools.
    engine::Node* getOverlay(engine::Node* node, const std::string& kind) override {
        auto* tool = dynamic_cast<CCBDynamicProperties*>(node);
        return kind == "level" && tool && lockedTools.count(tool->getStringProperty("toolId")) ? node
                                                                                               : nullptr;
    }

    // Test classes registered over the scene's own.
    std::function<void(engine::NodeLoaderLibrary*)> replaceLoaders;
    // Told of every node that reports leaving the scene.
    std::function<void(engine::Node*)> nodeExiting;
    GameCharacterInterface* model = nullptr;
    bool touchAllowed = true;
    bool tutorial = false;
    std::set<std::string> lockedTools;
    std::vector<std::string> consumed;
};

// The sample pet at its first start, a 768 x 1024 window over the sample assets, and a
// scene controller of the tools' own.
class ToolTest : public ModelTestEnvironment {
protected:
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        engine::Director::getInstance()->reset();
        engine::GLView* glView = engine::GLView::create("tool test");
        glView->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(glView);
        m_previousRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(TOOLS_SAMPLE_ASSETS);
        KZS::CVarsContainer::instance()->clear();
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(sampleConfiguration()));
        controller = ToolSceneController::create();
        controller->retain();
        controller->model = m_character.get();
    }

    void TearDown() override {
        dropFinger();  // a test may end with the finger still down
        engine::Director::getInstance()->reset();
        controller->release();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        KZS::CVarsContainer::instance()->clear();
        ModelTestEnvironment::TearDown();
    }

    GameCharacter& character() { return *m_character; }

    // Reads the layout as the controller's view and runs it in a new scene.
    KZLayer* load(const std::string& file) {
        EXPECT_TRUE(controller->initWithCcbNamed(file)) << file;
        return run(controller->getView());
    }
    KZLayer* run(KZLayer* view) {
        controller->setView(view);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(view);
        engine::Director* director = engine::Director::getInstance();
        director->getRunningScene() ? director->replaceScene(scene) : director->runWithScene(scene);
        steps(1);
        return view;
    }
    // Takes the view off the scene and lets it go, with every node in it.
    void leave() {
        if (KZLayer* view = controller->getView()) view->removeFromParent();
        controller->setView(nullptr);
        engine::AutoreleasePool::instance().drain();
    }

    template <typename T = engine::Node>
    T* find(const std::string& property, const std::string& value) {
        return dynamic_cast<T*>(KZLayer::getChildByProperty(controller->getView(), property, value));
    }

    static void steps(int count, float dt = 0.1f) {
        for (int index = 0; index < count; ++index) engine::Director::getInstance()->step(dt);
    }

    // A finger that the controller follows, in world points.
    void touchDown(float x, float y) {
        dropFinger();
        m_finger = engine::Touch::create();
        m_finger->retain();
        moveFinger(x, y);
        controller->ccTouchBegan(m_finger, nullptr);
    }
    void touchDownOn(engine::Node* node) {
        const engine::Vec2 centre = centreOf(node);
        touchDown(centre.x, centre.y);
    }
    void moveTo(float x, float y) {
        moveFinger(x, y);
        controller->ccTouchMoved(m_finger, nullptr);
    }
    void moveOnto(engine::Node* node) {
        const engine::Vec2 centre = centreOf(node);
        moveTo(centre.x, centre.y);
    }
    void release() {
        controller->ccTouchEnded(m_finger, nullptr);
        dropFinger();
    }
    void cancel() {
        controller->ccTouchCancelled(m_finger, nullptr);
        dropFinger();
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    ToolSceneController* controller = nullptr;

private:
    void moveFinger(float x, float y) {
        const engine::Vec2 view = engine::Director::getInstance()->convertToUI(engine::Vec2(x, y));
        m_finger->setTouchInfo(1, view.x, view.y);
    }
    void dropFinger() {
        if (m_finger) m_finger->release();
        m_finger = nullptr;
    }

    std::unique_ptr<GameCharacter> m_character;
    engine::Touch* m_finger = nullptr;
    std::string m_previousRoot;
};

}  // namespace tooltest
