/*
 * Loads the game data and builds the first scene and the splash picture. The game data is read and
 * checked before the manager is emptied, so a bad file costs nothing. The splash is chosen by path
 * or language, falls back to the default picture, and is then turned and stretched to the window.
 */
#include "app/startup/AppStarter.h"

#include "app/startup/StartupServices.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "kzs/CMService.h"
#include "kzs/GameDataManager.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"

namespace Player {

AppStarter starter;

namespace {

const char* const kSplashLanguages[] = {"en", "he", "de", "fr", "es", "it",
                                        "ru", "ar", "pt", "ko", "ja", "zh"};

}  // namespace

void AppStarter::runAllTests() {}

void AppStarter::loadGameData() {
    qxLog(kLogTrace, "QX", "AppStarter::loadGameData -->");
    const std::string path = KZS::CMService::lookForFile("gameData/GameData.plist");
    if (path.empty()) {
        qxLog(kLogTrace, "QX", "AppStarter::loadGameData(): GameData.plist doesn't exist");
    } else {
        qxzorb::QXDictionary* data = qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
        // A file that can't be parsed and one that parses to nothing are treated alike, ahead of
        // clear().
        if (!data || data->count() == 0) {
            qxLog(kLogError, "QX", "AppStarter::loadGameData(): GameData.plist is not a plist file!");
        } else {
            KZS::GameDataManager* manager = KZS::GameDataManager::sharedGameDataManager();
            manager->clear();
            manager->loadConfiguration(data);
            // Comes last because it works on the missions just loaded.
            manager->updateAllTimedMissions();
        }
    }
    qxLog(kLogTrace, "QX", "AppStarter::loadGameData <--");
}

void AppStarter::initAdsAndInApp() { StartupServices::initAdsAndInApp(); }

engine::Scene* AppStarter::constructDefaultScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(SCENE_LAYER_TAG);
    scene->addChild(layer);
    return scene;
}

// The match is exact: "de" gives "de.lproj/Default.png", while "de_DE" or "nl" gives
// "Default.png".
std::string AppStarter::getLangSplashFromLangCode(const std::string& code) {
    for (const char* language : kSplashLanguages) {
        if (code == language) return code + ".lproj/Default.png";
    }
    return "Default.png";
}

engine::Sprite* AppStarter::createSplashSprite(const std::string& path) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    std::string name = path.empty() ? getLangSplashFromLangCode(StartupServices::preferredLanguage()) : path;
    // The first lookup swaps a missing picture for the default; the second gives up when the
    // default is missing too.
    if (KZS::CMService::lookForFile(name).empty()) name = "Default.png";
    if (KZS::CMService::lookForFile(name).empty()) return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(name);
    if (!sprite) return nullptr;
    const bool landscape = StartupServices::configurationValue("orientation") == "landscape";
    const engine::Rect box = sprite->getBoundingBox();
    // A picture is turned when its shape disagrees with the orientation: 200 x 100 is wide, so it
    // is turned in portrait. A square one counts as not wide.
    const bool turned = (box.size.width > box.size.height) != landscape;
    if (turned) sprite->setRotation(-90);
    // A turned picture's own width runs along the window's height.
    const engine::Size size = sprite->getBoundingBox().size;
    // The box is read again after the rotation. A 200 x 100 picture turned in a 768 x 1024 window
    // has a 100 x 200 box, so scaleX is 1024 / 200 = 5.12 and scaleY is 768 / 100 = 7.68.
    sprite->setScaleX(turned ? window.height / size.height : window.width / size.width);
    sprite->setScaleY(turned ? window.width / size.width : window.height / size.height);
    sprite->setPosition(window.width / 2, window.height / 2);
    return sprite;
}

}  // namespace Player
