#pragma once

#include <string>

#include "engine/base/String.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nodes/KZNode.h"

// What the tests of the missions, awards, announcements and garden topics share: nodes
// with properties, posts, and a mini-game running over the stand-in game layers.
namespace scenetopics {

inline void post(const std::string& name, engine::Dictionary* payload = nullptr) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// A framework node under parent carrying the text property.
inline KZNode* nodeWith(engine::Node* parent, const std::string& name, const std::string& value) {
    KZNode* node = KZNode::create();
    node->setProperty(name, engine::String::create(value));
    if (parent) parent->addChild(node);
    return node;
}

// The scene's own mini-game manager, reached as an edition reaches it.
struct SceneGames : scenetest::TestEdition {
    static GamesManager& of(scenetest::TestEdition* scene) { return scene->*(&SceneGames::m_gamesManager); }
};

// Starts the stand-in mini-game "balloons" in the scene; it runs from the next step.
inline void startMiniGame(scenetest::TestEdition* scene) {
    GamesManager::setLevelDataSource([](const std::string&) { return nullptr; });
    GamesManager& games = SceneGames::of(scene);
    games.notifyWillStartMiniGame();
    games.createMiniGame(scene->getView(), "balloons", 1);
}

inline void forgetMiniGames() {
    GamesManager::setLevelDataSource(nullptr);
    CExternalGameLayerFactory::instance()->reset();
}

}  // namespace scenetopics
