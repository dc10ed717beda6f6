/*
 * Gives view tests a clean engine and a small set of node types, loaders and a controller to read
 * layouts with. ViewTest sets up the director, window and asset folder, and a test then writes its
 * layouts there. When a controller first reads one, RecordingController registers the loaders, and
 * DollarLoader creates the nodes and turns '$' values into dynamic properties. NodeSlot hands
 * named nodes back to the test, while the controller's overrides write down each hook they hear.
 * Base SetUp must come before any asset is written, and base TearDown after the test has released
 * its own objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/String.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/PngHeader.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/CCBDynamicPropertyCreator.h"
#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZViewController.h"
#include "kzs/view/PolymorphicTypeSafeNodeContainer.h"

namespace viewtest {

// A layout node of the game's kind: properties and observer actions over a plain node.
class PropertyNode : public engine::Node, public CCBDynamicProperties, public KZObserverNodeHelper {
public:
    static PropertyNode* create() { return engine::createAutoreleased<PropertyNode>(); }
    // Both bases have a method of this name, so each is called explicitly; leaving one out would
    // silence either the node or its observer actions.
    void onEnterTransitionDidFinish() override {
        engine::Node::onEnterTransitionDidFinish();
        KZObserverNodeHelper::onEnterTransitionDidFinish();
    }
    void onExit() override {
        // The node has several base classes, whose addresses within the object can differ. The
        // cast fixes which pointer the center is given: that of the engine::Node part.
        KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
        engine::Node::onExit();
    }
};

// A root view of the game's kind: a framework layer with properties.
class PropertyLayer : public KZLayer, public CCBDynamicProperties {
public:
    // Needs its own two-step creation: init() runs while the arguments are evaluated, and its
    // result decides what the helper returns.
    static PropertyLayer* create() {
        auto* layer = new PropertyLayer();
        return engine::autoreleasedIfInitialised(layer, layer->init());
    }
};

// The '$' rule of layout loaders: "$name" values become dynamic properties of the node.
template <typename T, typename Base>
class DollarLoader : public Base {
public:
    static DollarLoader* create() { return engine::createAutoreleased<DollarLoader>(); }
    // Ignores the parent and the reader: T only needs a static create() that takes no arguments.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        // The dynamic property is tried first; the base loader sees only names that take()
        // refuses. The other handlers follow the same pattern.
        if (!take(node, name, value)) Base::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override {
        if (!take(node, name, value)) Base::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (!take(node, name, value)) Base::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        // Text is wrapped in an engine::String object before it is handed over, whereas numbers
        // and flags are passed as they are.
        if (!take(node, name, engine::String::create(value)))
            Base::onHandlePropTypeString(node, parent, name, value, reader);
    }

private:
    template <typename V>
    static bool take(engine::Node* node, const std::string& name, V value) {
        // "$toolId" is taken and stored as "toolId"; "position" or an empty name returns false and
        // goes on to the base loader.
        if (name.empty() || name[0] != '$') return false;
        // T has to derive from CCBDynamicProperties, since the cast gives null for any other node.
        CCBDynamicPropertyCreator::create(dynamic_cast<CCBDynamicProperties*>(node), name.substr(1), value);
        return true;
    }
};

// The strings are the "class" values used in layouts. Other classes a layout names, such as Node
// or MenuItemImage, must already be in the library.
inline void registerTestLoaders(engine::NodeLoaderLibrary* library) {
    library->registerNodeLoader("KZSubLayer", DollarLoader<KZSubLayer, engine::LayerLoader>::create());
    library->registerNodeLoader("PropertyLayer", DollarLoader<PropertyLayer, engine::LayerLoader>::create());
    library->registerNodeLoader("PropertyNode", DollarLoader<PropertyNode, engine::NodeLoader>::create());
}

// An outlet slot that takes any node.
class NodeSlot : public PolymorphicTypeSafeNodeContainer {
public:
    // Keeps the address of the caller's pointer, so that variable has to outlive the slot.
    explicit NodeSlot(engine::Node** slot) : m_slot(slot) {}
    // Takes the node without checking its type or retaining it; the pointer is good only as long
    // as the node lives.
    void safeAssign(engine::Node* node) override { *m_slot = node; }
    engine::Node* getNode() override { return *m_slot; }

private:
    engine::Node** m_slot;
};

// A screen that registers the test loaders and records the hooks it hears.
class RecordingController : public KZViewController {
public:
    static RecordingController* create() { return engine::createAutoreleased<RecordingController>(); }
    void registerCcbNodeLoaders() override {
        // Counts the calls, which lets a test prove that registration happens once per controller.
        ++loaderRegistrations;
        registerTestLoaders(getLibrary());
    }
    void layerLoaded(KZSubLayer* layer) override {
        // The base runs first, so a hook it triggers would be listed before "loaded".
        KZViewController::layerLoaded(layer);
        hooks.push_back("loaded " + layer->getStringProperty("name"));
    }
    void layerUnloaded(KZSubLayer* layer) override {
        KZViewController::layerUnloaded(layer);
        // The name is read after the base has handled the unload, so the layer must still be alive
        // at this point.
        hooks.push_back("unloaded " + layer->getStringProperty("name"));
    }
    // Records the call without passing it to the base, as do the animation, idle and
    // after-transition hooks below.
    void notifyDialogLoaded(bool loaded) override { hooks.push_back(loaded ? "dialog on" : "dialog off"); }
    bool canAutoPlayLayer(KZLayer* layer) override {
        hooks.push_back("can auto-play " +
                        dynamic_cast<CCBDynamicProperties*>(layer)->getStringProperty("name"));
        // Set autoPlayAllowed to false before loading a layer to hold back its automatic timeline;
        // the question is recorded either way.
        return autoPlayAllowed;
    }
    void animationWillStart(const std::string& name) override { hooks.push_back("will start " + name); }
    void animationDidComplete(const std::string& name) override { hooks.push_back("did complete " + name); }
    bool runIdleAnimation() override {
        hooks.push_back("idle");
        return true;
    }
    void applyAfterTransActions(float) override { hooks.push_back("after transition"); }

    int loaderRegistrations = 0;
    bool autoPlayAllowed = true;
    std::vector<std::string> hooks;
};

// A fresh director with a 768 x 1024 window, and an asset folder of the test's own layouts.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::GLView* view = engine::GLView::create("view test");
        view->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(view);
        std::string pattern = (std::filesystem::temp_directory_path() / "kzs-view-XXXXXX").string();
        // mkdtemp() replaces the six X in place, so the string must be writable and afterwards
        // holds the path of the new folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_assets = pattern;
        // Both resource paths are process-wide, so the old values are saved before they are
        // overwritten and put back in TearDown.
        m_previousRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
        m_previousResources = KZS::CMService::getResourcePath();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_assets);
        KZS::CMService::setResourcePath(m_assets);
    }

    void TearDown() override {
        // The director lets go of its scene first and the pool is drained next, so nodes released
        // by the reset go while the asset folder still exists.
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        KZS::CMService::setResourcePath(m_previousResources);
        std::filesystem::remove_all(m_assets);
    }

    void writeAsset(const std::string& name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(m_assets) / name;
        // A name may contain folders: "ccb/main.ccbi" creates "ccb" below the asset folder first.
        std::filesystem::create_directories(path.parent_path());
        // An existing file of that name is replaced. The temporary stream closes at the end of the
        // statement, so the text is on disk when the call returns.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    void writePng(const std::string& name, int width, int height) {
        writeAsset(name, KZS::testing::pngHeader(width, height));
    }

    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }

    void steps(int count, float dt = 0.1f) {
        // Runs whole frames of a fixed length, independent of the real clock: steps(10) advances
        // 1.0 s with the default dt.
        for (int index = 0; index < count; ++index) engine::Director::getInstance()->step(dt);
    }

    // A touch at a world point (y up).
    static engine::Touch* touchAt(int id, float x, float y) {
        engine::Touch* touch = engine::Touch::create();
        moveTouch(touch, id, x, y);
        return touch;
    }
    // Can be called again with the same touch and id to move it. The world point is converted
    // first because the touch stores view coordinates.
    static void moveTouch(engine::Touch* touch, int id, float x, float y) {
        const engine::Vec2 view = engine::Director::getInstance()->convertToUI(engine::Vec2(x, y));
        touch->setTouchInfo(id, view.x, view.y);
    }

private:
    std::string m_assets;
    std::string m_previousRoot;
    std::string m_previousResources;
};

}  // namespace viewtest
