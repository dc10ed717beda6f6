/*
 * Gives mission tests a model backed by plain data. SetUp routes the mocked model's mission calls
 * to the missions map, so a test writes a record, runs the code under test and reads the same
 * record back. createMission copies drawn into a slot, and addCard builds the nodes that the
 * screen hands out for an id. Since the actions read the maps at the time of the call, a record
 * may be changed between two calls.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/String.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"
#include "nodes/KZNode.h"

namespace featuretest {

// The model's missions as plain records behind the mocked model, and mission cards on the
// screen's view: each card carries "missionId", a bar ("missionProgressId" = "progressId"
// and the id itself), a skip button and its video icon.
class MissionTest : public FeatureTest {
protected:
    // A counter of -1 marks an empty slot. Reading a field through missions[id] creates a default
    // record, so the map can hold ids that are no missions.
    struct Mission {
        std::string type, tool, scene, category, rewardType = "Coins", skipType = "Coins", text;
        int target = 5, reward = 50, skip = 30, counter = -1, shown = 0;
        bool performed = false;
    };

    void SetUp() override {
        FeatureTest::SetUp();
        using ::testing::_;
        using ::testing::Return;
        ON_CALL(model, shouldShowMissionStack()).WillByDefault(Return(true));
        // The defaults set with ON_CALL also apply under an EXPECT_CALL without an action of its
        // own, so a test can count a call and keep its effect.
        ON_CALL(model, getMissionType(_)).WillByDefault([this](const std::string& id) {
            return missions[id].type;
        });
        ON_CALL(model, getMissionTool(_)).WillByDefault([this](const std::string& id) {
            return missions[id].tool;
        });
        ON_CALL(model, getMissionScene(_)).WillByDefault([this](const std::string& id) {
            return missions[id].scene;
        });
        ON_CALL(model, getMissionCategory(_)).WillByDefault([this](const std::string& id) {
            return missions[id].category;
        });
        ON_CALL(model, getMissionRewardType(_)).WillByDefault([this](const std::string& id) {
            return missions[id].rewardType;
        });
        ON_CALL(model, getMissionSkipType(_)).WillByDefault([this](const std::string& id) {
            return missions[id].skipType;
        });
        ON_CALL(model, getMissionTextDescription(_)).WillByDefault([this](const std::string& id) {
            return missions[id].text;
        });
        ON_CALL(model, getMissionCounterTarget(_)).WillByDefault([this](const std::string& id) {
            return missions[id].target;
        });
        ON_CALL(model, getMissionRewardAmmount(_)).WillByDefault([this](const std::string& id) {
            return missions[id].reward;
        });
        ON_CALL(model, getMissionSkipAmmount(_)).WillByDefault([this](const std::string& id) {
            return missions[id].skip;
        });
        ON_CALL(model, getMissionCounter(_)).WillByDefault([this](const std::string& id) {
            return missions[id].counter;
        });
        // Stores the number unchecked; stopping at the target is left to the code under test.
        ON_CALL(model, setMissionCounter(_, _)).WillByDefault([this](const std::string& id, int n) {
            missions[id].counter = n;
        });
        ON_CALL(model, getMissionProgressCounter(_)).WillByDefault([this](const std::string& id) {
            return missions[id].shown;
        });
        ON_CALL(model, setMissionProgressCounter(_, _)).WillByDefault([this](const std::string& id, int n) {
            missions[id].shown = n;
        });
        ON_CALL(model, isMissionCompletitionPerformed(_)).WillByDefault([this](const std::string& id) {
            return missions[id].performed;
        });
        ON_CALL(model, setMissionCompletitionPerformed(_, _))
            .WillByDefault([this](const std::string& id, bool p) { missions[id].performed = p; });
        // Needs both conditions: an id that was merely read exists in the map with counter -1 and
        // is still no mission. Asking count() first keeps the question itself from adding a
        // record.
        ON_CALL(model, hasMission(_)).WillByDefault([this](const std::string& id) {
            return missions.count(id) && missions[id].counter >= 0;
        });
        // Overwrites the whole record with the drawn one, then starts it at 0, because drawn
        // carries the -1 of a default record.
        ON_CALL(model, createMission(_)).WillByDefault([this](const std::string& id) {
            missions[id] = drawn;
            missions[id].counter = 0;
        });
        // Erases the record, so a reference to it taken earlier is no longer valid.
        ON_CALL(model, deleteMission(_)).WillByDefault([this](const std::string& id) { missions.erase(id); });
        ON_CALL(model, isDailyMissionAwardCollected()).WillByDefault([this] { return awardCollected; });
        ON_CALL(model, setDailyMissionAwardCollected(_)).WillByDefault([this](bool c) {
            awardCollected = c;
        });
        // An unknown key reads as an empty string.
        ON_CALL(model, loadData(_)).WillByDefault([this](const std::string& key) { return data[key]; });
        ON_CALL(model, setData(_, _)).WillByDefault([this](const std::string& key, const std::string& v) {
            data[key] = v;
        });
        // Ids without a card give null, and count() keeps the lookup from adding an entry.
        ON_CALL(*screen, getMissionNodeByProperty(_)).WillByDefault([this](const std::string& id) {
            return cards.count(id) ? cards[id] : nullptr;
        });
    }

    static void setText(CCBDynamicProperties* node, const std::string& name, const std::string& value) {
        node->setProperty(name, engine::String::create(value));
    }

    // A card for the mission on the screen's view.
    KZNode* addCard(const std::string& id) {
        KZNode* card = KZNode::create();
        setText(card, "missionId", id);
        KZProgressBar* bar = KZProgressBar::create();
        setText(bar, "missionProgressId", "progressId");
        bar->addChild(engine::Sprite::create());
        card->addChild(bar);
        KZProgressBar* stackBar = KZProgressBar::create();
        setText(stackBar, "missionProgressId", id);
        stackBar->addChild(engine::Sprite::create());
        card->addChild(stackBar);
        // The button has no mission id of its own; code that is given a button has to find the
        // mission through the card above it.
        KZNode* skip = KZNode::create();
        setText(skip, "menuHandler", "skipMissionPressed");
        KZNode* icon = KZNode::create();
        setText(icon, "icon", "RV");
        skip->addChild(icon);
        card->addChild(skip);
        KZNode* go = KZNode::create();
        setText(go, "menuHandler", "gotoScenePressed");
        card->addChild(go);
        screen->getView()->addChild(card);
        // A bare pointer: it stays valid while the view keeps the card.
        cards[id] = card;
        return card;
    }
    // Finds the card's own bar by default and the stack bar when given the mission id. The result
    // is null when the match is no progress bar.
    static KZProgressBar* barOf(engine::Node* card, const std::string& value = "progressId") {
        return dynamic_cast<KZProgressBar*>(KZLayer::getChildByProperty(card, "missionProgressId", value));
    }
    static engine::Node* childWith(engine::Node* card, const std::string& name, const std::string& value) {
        return KZLayer::getChildByProperty(card, name, value);
    }

    std::map<std::string, Mission> missions;
    std::map<std::string, engine::Node*> cards;
    std::map<std::string, std::string> data;
    Mission drawn;  // what createMission draws
    bool awardCollected = false;
};

}  // namespace featuretest
