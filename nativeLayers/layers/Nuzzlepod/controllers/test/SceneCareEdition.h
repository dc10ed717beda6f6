/*
 * Builds a pet scene for tests in which rooms and needs form a two-way table. Room and need
 * lookups both read that table, so changing it alters both answers at once. A test creates the
 * scene over its model, moves it between rooms and plugs nodes into the header's outlets; needBar
 * supplies such a bar with its need and percentage set.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace scenetest {

// The test edition with rooms that serve needs ("kitchen" Hunger, "bedroom" Energy,
// "bathroom" Hygiene) and the header's outlets open to the test.
class CareEdition : public TestEdition {
public:
    static CareEdition* create(GameCharacterInterface& model) {
        auto* scene = new CareEdition(model);
        return engine::autoreleasedIfInitialised(scene, scene->init());
    }
    explicit CareEdition(GameCharacterInterface& model) : TestEdition(model, 0) {}

    // Searches in room name order, so if two rooms served one need the alphabetically first would
    // win; "Energy" gives "bedroom", and an unserved need gives an empty string.
    std::string getLocationFromNeed(const std::string& need) override {
        for (const auto& room : rooms) {
            if (room.second == need) return room.first;
        }
        return {};
    }
    std::string getNeedFromLocation(const std::string& location) override {
        auto room = rooms.find(location);
        return room == rooms.end() ? std::string() : room->second;
    }
    void moveTo(const std::string& location) { getLocationsHelper().changeLocation(location); }

    // These accessors return references to the pointers themselves, so a test can put its own node
    // into an outlet as well as read it.
    KZProgressBar*& levelProgress() { return _levelProgress; }
    engine::Label*& levelLabel() { return _levelLabel; }
    engine::Label*& currencyLabel() { return _currencyLabel; }
    engine::Label*& skipSleepTimer() { return _skipSleepTimer; }
    engine::Sprite*& muteButton() { return _muteButton; }
    engine::Node*& tools() { return _tools; }
    // An index other than 1 or 2 gives the third node.
    engine::Node* gotoMarket(int index) {
        return index == 1 ? _gotoMarket1 : index == 2 ? _gotoMarket2 : _gotoMarket3;
    }

    std::map<std::string, std::string> rooms = {
        {"kitchen", "Hunger"}, {"bedroom", "Energy"}, {"bathroom", "Hygiene"}};
};

// A need bar with an image, so its progress timer exists.
inline KZProgressBar* needBar(const std::string& need, float percent) {
    KZProgressBar* bar = KZProgressBar::create();
    bar->addChild(engine::Sprite::create());
    bar->setProperty("needId", engine::String::create(need));
    bar->setPercentage(percent, 0);
    return bar;
}

}  // namespace scenetest
