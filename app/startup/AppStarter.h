#pragma once

#include <string>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace Player {

// The start-up steps the application delegate takes: the framework's game data, ads and
// purchases, the blank first scene and the splash picture. It keeps no state.
class AppStarter {
public:
    static constexpr int SCENE_LAYER_TAG = 1;

    void runAllTests();
    // Loads "gameData/GameData.plist" into the framework's game-data manager; a missing or
    // unreadable file is logged and the manager keeps what it had.
    void loadGameData();
    void initAdsAndInApp();
    // A new scene holding one empty layer with tag 1.
    engine::Scene* constructDefaultScene();
    // "<code>.lproj/Default.png" for the twelve languages with their own splash, else "Default.png".
    std::string getLangSplashFromLangCode(const std::string& code);
    // A sprite of the splash image filling the window (turned to the orientation), or null
    // when neither the image nor "Default.png" is found.
    engine::Sprite* createSplashSprite(const std::string& path);
};

// The one starter the delegate uses.
extern AppStarter starter;

}  // namespace Player
