#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Director.h"
#include "kzs/CMService.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SampleNestedLayouts.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace scenetest {

// A small edition of the pet scene for tests: five rooms, the test layout
// "ccb/test/petScene.ccbi", and a record of what the shared scene asked of it. Its room
// move is the shared preparation only (no transition): a started move ends at once
// unless holdMoves is set.
class TestEdition : public NuzzlepodViewController {
public:
    struct Move {
        std::string location;
        bool flag1, flag2, flag3;
        bool operator==(const Move& other) const {
            return std::tie(location, flag1, flag2, flag3) ==
                   std::tie(other.location, other.flag1, other.flag2, other.flag3);
        }
    };

    static constexpr const char* kLayout = "ccb/test/petScene.ccbi";

    static TestEdition* create(GameCharacterInterface& model, int firstLocationIndex = 0) {
        auto* scene = new TestEdition(model, firstLocationIndex);
        return engine::autoreleasedIfInitialised(scene, scene->init());
    }

    TestEdition(GameCharacterInterface& model, int firstLocationIndex)
        : NuzzlepodViewController(model, firstLocationIndex) {}

    bool initAdditions() override { return initWithCcbNamed(kLayout); }
    void initLocations(int) override {
        getLocationsHelper().init({"kitchen", "bathroom", "playground", "garden", "livingroom"}, "");
    }
    bool moveToLocation(const std::string& location, bool flag1, bool flag2, bool flag3) override {
        moves.push_back({location, flag1, flag2, flag3});
        if (isNextLocationTheSame(location) || !initNewLocation(location, flag1)) return false;
        if (flag1) moveToMiniGame(getLocationsHelper().getPreviousLocation());
        if (!holdMoves) setLocationChanging(false);
        return true;
    }
    bool handleBackPressedOnPlaygroundTutorial() override {
        ++backHooks;
        return keepSceneOnBack;
    }
    void moveToLocationOnPress(engine::Node* node, bool, const std::string&) override {
        pressedRooms.push_back(node);
    }
    void resetDressupSprites() override { ++dressupResets; }
    void onLocationChangeEnded() override { ++changeEnds; }
    void unschedulePetCounters() override { ++counterStops; }
    void updateSpecialNodes() override { ++specialNodeUpdates; }
    void setRunPlaygroundTutorial(bool run) override {
        NuzzlepodViewController::setRunPlaygroundTutorial(run);
        ++playgroundTutorialRuns;
    }
    void helpPressed(engine::Node*) override { ++helps; }
    void launchAutoHelp(float) override { ++autoHelps; }
    bool isRewardedAdReady() override { return videoReady; }
    bool isCurrencyAvailable() override { return currencyAvailable; }

    void createPlotProduct(ToolCounts products) override { plotProducts.push_back(products); }
    void closeCategory() override { ++categoryCloses; }
    std::string getLocationFromNeed(const std::string&) override { return {}; }
    std::string getNeedFromLocation(const std::string& location) override { return location + "Need"; }
    void giftPressedAddition(engine::Node*) override {}
    engine::Dictionary* buildAwardItems() override { return awardItems; }
    bool shouldPreventAlternativeBabyWants() override { return true; }
    void activateInGameTutorials() override {}
    void updateCurrencyInDialogs() override {}
    std::string getVisualStateFileName(int) override { return {}; }
    void setInventoryCcbi(engine::Dictionary*) override {}
    void openKitchenMarket() override { ++marketOpenings; }
    void fixMiniGameInfluence(int influence) override { miniGameInfluenceFixes.push_back(influence); }
    void setEnteringMiniGame() override { ++miniGameEntries; }

    std::string getCurrencySignChar(const std::string& currency) override {
        return signless ? std::string() : NuzzlepodViewController::getCurrencySignChar(currency);
    }

    void setGiftNode(GiftNode* node) { _giftNode = node; }

    // Missions, awards, announcements and garden: the awards the edition builds, the
    // garden products it was asked to create and the categories it closed.
    engine::Dictionary* awardItems = nullptr;
    std::vector<ToolCounts> plotProducts;
    int categoryCloses = 0;

    // Handlers reached, by name; with recordOnly they are only recorded.
    std::vector<std::string> reachedHandlers;
    bool recordOnly = false;

    std::vector<Move> moves;
    std::vector<engine::Node*> pressedRooms;
    bool holdMoves = false;
    bool videoReady = false;
    bool currencyAvailable = false;
    bool signless = false;
    bool keepSceneOnBack = false;
    int backHooks = 0;
    int dressupResets = 0;
    int changeEnds = 0;
    int counterStops = 0;
    int specialNodeUpdates = 0;
    int playgroundTutorialRuns = 0;
    int helps = 0;
    int autoHelps = 0;
    int marketOpenings = 0;
    int miniGameEntries = 0;
    std::vector<int> miniGameInfluenceFixes;

protected:
    void dispatchMenuHandler(const MenuBinding& binding, engine::Node* node) override {
        reachedHandlers.push_back(binding.handler);
        if (!recordOnly) NuzzlepodViewController::dispatchMenuHandler(binding, node);
    }
    void dispatchObserver(const ObserverBinding& binding, const KZS::NotificationData& data) override {
        reachedHandlers.push_back(binding.handler);
        if (!recordOnly) NuzzlepodViewController::dispatchObserver(binding, data);
    }
};

// A scene test whose asset folder holds the sample layouts the pet scene needs: the test
// edition's layouts and the cover page the back button returns to.
class PetSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* file :
             {TestEdition::kLayout, "ccb/test/petSceneHeader.ccbi", "ccb/coverPage.ccbi"}) {
            copySample(file);
        }
    }

    // The process's cloud helper holds the model of the scene that made it.
    void TearDown() override {
        SceneTest::TearDown();
        CloudHelper::resetInstance();
    }

    // A sample layout with the documents it nests, as the scene reads them all.
    void copySample(const std::string& name) {
        const char* samples = std::getenv("ONDI_ASSETS_DIR");
        ASSERT_NE(samples, nullptr);
        std::ifstream in(std::string(samples) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::ostringstream text;
        text << in.rdbuf();
        writeAsset(name, text.str());
        for (const std::string& nested : sampleNestedLayouts(name)) copySample(nested);
    }

    void debugMode(bool on) {
        if (on)
            writeAsset("QuenlorDebugMenu.xml", "<debug/>");
        else
            removeAsset("QuenlorDebugMenu.xml");
    }

    TestEdition* createScene(int firstLocationIndex = 0) {
        TestEdition* scene = TestEdition::create(model, firstLocationIndex);
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // A new scene shown as the scene switcher shows one, its enter transition finished.
    TestEdition* showScene(int firstLocationIndex = 0) {
        TestEdition* scene = createScene(firstLocationIndex);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    static NuzzlepodBaseViewController* runningScreen() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        engine::Node* layer = scene->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG);
        return layer ? dynamic_cast<NuzzlepodBaseViewController*>(layer->getUserObject()) : nullptr;
    }
};

}  // namespace scenetest
