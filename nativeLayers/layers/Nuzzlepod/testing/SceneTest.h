#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code/pebblimoor/testing/GameCharacterInterfaceMock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/testing/PngHeader.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

namespace scenetest {

// A fresh director with a 768 x 1024 window, an asset folder and a documents folder of the
// test's own (both user-data stores reloaded from it), the clock fixed, the sound engine
// and the screens' shared music state reset, no rewarded video ready, and a model that answers 0, false and
// empty unless told otherwise.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::GLView* view = engine::GLView::create("scene test");
        view->setFrameSize(768, 1024);
        engine::Director::getInstance()->setOpenGLView(view);
        m_assets = makeTempDir("scenes-assets-XXXXXX");
        m_documents = makeTempDir("scenes-documents-XXXXXX");
        m_previousRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
        m_previousResources = KZS::CMService::getResourcePath();
        m_previousDocuments = KZS::FileSystem::getDocumentsDir();
        KZS::CMService::setResourcePath(m_assets);
        KZS::FileSystem::setDocumentsDir(m_documents);
        KZS::UserDataCloudAdapter::setCloudDir("");
        reloadUserData();
        KZS::SystemTime::set(
            boost::posix_time::ptime(boost::gregorian::date(2026, 3, 2), boost::posix_time::hours(9)));
        engine::AudioEngine::getInstance()->reset();
        NuzzlepodBaseViewController::resetMusicState();
        RewardedAdsService::instance()->reset();
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        for (engine::Ref* kept : m_kept) kept->release();
        m_kept.clear();
        engine::AutoreleasePool::instance().drain();
        KZS::CMService::setResourcePath(m_previousResources);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        KZS::FileSystem::setDocumentsDir(m_previousDocuments);
        reloadUserData();
        KZS::SystemTime::useRealTime();
        engine::AudioEngine::getInstance()->reset();
        NuzzlepodBaseViewController::resetMusicState();
        std::filesystem::remove_all(m_assets);
        std::filesystem::remove_all(m_documents);
    }

    void writeAsset(const std::string& name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(m_assets) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    void writePng(const std::string& name, int width, int height) {
        writeAsset(name, KZS::testing::pngHeader(width, height));
    }
    void removeAsset(const std::string& name) {
        std::filesystem::remove(std::filesystem::path(m_assets) / name);
    }
    const std::string& assets() const { return m_assets; }

    // A layout whose root is a KZLayerView with the given '$' properties (JSON members of
    // the "properties" list) and children (JSON nodes).
    void writeLayout(const std::string& name, const std::string& rootProperties,
                     const std::string& children = "", const std::string& sequences = "") {
        std::string text = R"({"root": {"class": "KZLayerView", "properties": [)" + rootProperties + "]";
        if (!children.empty()) text += R"(, "children": [)" + children + "]";
        text += "}";
        if (!sequences.empty()) text += R"(, "sequences": [)" + sequences + "]";
        writeAsset(name, text + "}");
    }

    // Keeps an object alive to the end of the test, as the scene that shows a screen does.
    template <typename T>
    T* keep(T* object) {
        object->retain();
        m_kept.push_back(object);
        return object;
    }

    // Runs the view of a controller in a new scene and lets the enter transition finish.
    static engine::Scene* show(KZViewController* controller) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(controller->getView());
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }

    static void steps(int count, float dt = 0.1f) {
        for (int index = 0; index < count; ++index) {
            KZS::SystemTime::advance(boost::posix_time::microseconds(static_cast<long>(dt * 1e6)));
            engine::Director::getInstance()->step(dt);
        }
    }
    // Steps of 0.1 s until the seconds have passed.
    static void wait(double seconds) { steps(static_cast<int>(seconds * 10 + 0.5)); }

    static void reloadUserData() {
        KZS::UserDataService::instance()->reload();
        KZS::UserDataCloudAdapter::instance()->reload();
    }

    ::testing::NiceMock<GameCharacterInterfaceMock> model;

private:
    static std::string makeTempDir(const char* name) {
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        return pattern;
    }

    std::vector<engine::Ref*> m_kept;
    std::string m_assets;
    std::string m_documents;
    std::string m_previousRoot;
    std::string m_previousResources;
    std::string m_previousDocuments;
};

}  // namespace scenetest
