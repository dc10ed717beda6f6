#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/FileSystem.h"
#include "kzs/GameDataManager.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/PetSceneTopicSupport.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyMissionHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nodes/GiftNode.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;

const char* const kGame = "balloons";
const char* const kMissionsTool = "dailyTasksButton";
const char* const kSeed = "TomatoSeed";
// The sample's daily bonuses end with the fourth day's, which every later day of a run gets.
const int kLastBonusDay = 4;

void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, {}, nullptr);
}

std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : "no label";
}

// An amount as the header counters show it: "," between groups of three digits.
std::string grouped(int amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// The test edition with the sample pet's rooms for its needs and the header open to the test.
class MonthEdition : public TestEdition {
public:
    static MonthEdition* create(GameCharacterInterface& model) {
        auto* scene = new MonthEdition(model);
        return engine::autoreleasedIfInitialised(scene, scene->init());
    }
    explicit MonthEdition(GameCharacterInterface& model) : TestEdition(model, 0) {}

    std::string getLocationFromNeed(const std::string& need) override {
        for (const auto& room : kRooms) {
            if (room.second == need) return room.first;
        }
        return {};
    }
    std::string getNeedFromLocation(const std::string& location) override {
        auto room = kRooms.find(location);
        return room == kRooms.end() ? std::string() : room->second;
    }
    void moveTo(const std::string& location) { getLocationsHelper().changeLocation(location); }
    // The gift's countdown follows the scene's once-a-second refresh, as in the editions.
    void updateSpecialNodes() override {
        TestEdition::updateSpecialNodes();
        updateGiftNode();
    }

    engine::Label* levelLabel() const { return _levelLabel; }
    KZProgressBar* levelProgress() const { return _levelProgress; }
    engine::Label* coinsLabel() const { return _currencyLabel; }
    engine::Label* gemsLabel() const { return _gemsLabel; }
    GiftNode* giftNode() const { return _giftNode; }
    DailyMissionHelper& missions() { return m_dailyMissionHelper; }
    PlotsHelper& plots() { return m_plotsHelper; }

    // Rooms whose needs have baby wants in the sample (the playground's Fun has none).
    const std::map<std::string, std::string> kRooms = {{"kitchen", "Hunger"}, {"bathroom", "Hygiene"}};
};

// The header of the test layout with a bar for each need of the sample pet.
std::string monthHeader(const std::vector<std::string>& needs) {
    std::string bars;
    for (const std::string& need : needs) {
        bars +=
            R"(, {"class": "NuzProgressBar", "properties": [{"name": "$needId", "type": "string", "value": ")" +
            need + R"("}], "children": [{"class": "KZSprite"}]})";
    }
    return R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "header"}],
      "children": [
        {"class": "KZLabelTTF", "member": {"name": "_levelLabel"}, "properties": [{"name": "string", "type": "text", "value": ""}]},
        {"class": "NuzProgressBar", "member": {"name": "_levelProgress"}, "children": [{"class": "KZSprite"}]},
        {"class": "KZNode", "member": {"name": "_currencyParent"}, "children": [
          {"class": "KZLabelTTF", "member": {"name": "_currencyLabel"}, "properties": [{"name": "string", "type": "text", "value": ""}]},
          {"class": "KZLabelTTF", "member": {"name": "_gemsLabel"}, "properties": [{"name": "string", "type": "text", "value": ""}]}]},
        {"class": "KZSprite", "member": {"name": "_xpInfluence"}},
        {"class": "KZSprite", "member": {"name": "_currencyInfluence"}},
        {"class": "KZSprite", "member": {"name": "_gemsInfluence"}},
        {"class": "GiftNode", "member": {"name": "_giftNode"}, "properties": [{"name": "$toolId", "type": "string", "value": "giftNode"}]},
        {"class": "SkipTimerNode", "properties": [{"name": "$toolId", "type": "string", "value": "dailyTasksButton"}]})" +
           bars + R"(]},
      "sequences": [{"name": "headerEnter", "duration": 0.5, "autoPlay": true}]})";
}

std::string dialog(const std::string& name, const std::string& children) {
    return R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": ")" +
           name + R"("}], "children": [)" + children + "]}}";
}

// Thirty days of the sample pet, built from the sample configuration over the sample game
// data, through the test edition's scene: the clock is set, never slept, and the director
// steps only as far as each action needs.
class PetSceneMonthTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        useMemoryDocuments();
        for (const char* file :
             {"GameModelConfiguration.plist", "gameData/GameData.plist",
              "ccb/CCBs/UI/dialogs/miniGames/miniGamePause.ccbi",
              "ccb/CCBs/UI/dialogs/miniGames/miniGameOver.ccbi", "ccb/CCBs/UI/UI_headerForMiniGame.ccbi"}) {
            copySample(file);
        }
        writeAsset("ccb/CCBs/UI/dialogs/gift.ccbi", dialog("giftDialog", ""));
        writeAsset("ccb/CCBs/UI/dialogs/dailyBonus.ccbi", dialog("dailyBonus", ""));
        CExternalGameLayerFactory::instance()->reset();
        GamesManager::setLevelDataSource([](const std::string&) { return qxzorb::QXDictionary::create(); });
        KZS::GameDataManager* gameData = KZS::GameDataManager::sharedGameDataManager();
        gameData->reopenStorage();
        ASSERT_TRUE(gameData->loadConfiguration(sampleGameData()));
        m_pet = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_pet->build(sampleConfiguration()));
        std::vector<std::string> needs;
        for (const std::string& need : m_pet->getNeedsList()) needs.push_back(need);
        // The same header where the scene's layout nests it and where the scene reloads it.
        for (const char* header : {"ccb/test/petSceneHeader.ccbi", "ccb/CCBs/UI/UI_header.ccbi"}) {
            writeAsset(header, monthHeader(needs));
        }
        KZS::UserDataCloudAdapter::instance()->put("GardenTutorialStatusPers", "tutorialPassed", false);
        KZS::UserDataCloudAdapter::instance()->put("SkipPlotTutorialStatusPers", "tutorialPassed", false);
        m_assertionsBefore = KZS::DiagnosticsRecord::instance().assertions().size();
    }
    void TearDown() override {
        PetSceneTest::TearDown();
        GamesManager::setLevelDataSource(nullptr);
        CExternalGameLayerFactory::instance()->reset();
        m_pet.reset();
        KZS::GameDataManager::sharedGameDataManager()->reopenStorage();
        if (!m_memoryDocuments.empty()) std::filesystem::remove_all(m_memoryDocuments);
    }

    // The model stores its scores at every change, each save synced to disk: a month of
    // them takes its time on a disk and none in memory, where the documents go when they can.
    void useMemoryDocuments() {
        if (!std::filesystem::is_directory("/dev/shm")) return;
        std::string pattern = "/dev/shm/scenes-month-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        m_memoryDocuments = pattern;
        KZS::FileSystem::setDocumentsDir(m_memoryDocuments);
        reloadUserData();
    }

    GameCharacter& pet() { return *m_pet; }

    // The sample configuration and game data, their one mini-game (named after the
    // playground's tool) also under the id of a game the scene's mini-game manager makes.
    static qxzorb::QXDictionary* sampleConfiguration() {
        qxzorb::QXDictionary* configuration = readSample("GameModelConfiguration.plist");
        alias(configuration, "MiniGames", "Ball", kGame);
        alias(configuration, "Tools", "Ball", kGame);
        keepTheMonthsMissions(configuration);
        return configuration;
    }
    static qxzorb::QXDictionary* sampleGameData() {
        qxzorb::QXDictionary* gameData = readSample("gameData/GameData.plist");
        alias(gameData, "Scores", "Ball", kGame);
        alias(gameData, "Scores", "BallHighScore", std::string(kGame) + "HighScore");
        return gameData;
    }
    // The sample's daily-missions tool (one set unlocked from the start, its countdown refills
    // it) draws from a pool of the missions the month's care does in the edition's rooms (the
    // sample's others ask for a bedroom or count plays of a kind the month does not play).
    static void keepTheMonthsMissions(qxzorb::QXDictionary* configuration) {
        auto* daily = dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey("DailyMission"));
        ASSERT_NE(daily, nullptr);
        auto* pool = dynamic_cast<qxzorb::QXArray*>(daily->objectForKey("MissionPool"));
        ASSERT_NE(pool, nullptr);
        qxzorb::QXArray* kept = qxzorb::QXArray::create();
        for (std::size_t index = 0; index < pool->count(); ++index) {
            auto* mission = dynamic_cast<qxzorb::QXDictionary*>(pool->objectAtIndex(index));
            auto* id = mission ? dynamic_cast<qxzorb::QXString*>(mission->objectForKey("ID")) : nullptr;
            if (id && (id->getString() == "FeedMilk" || id->getString() == "WashUp"))
                kept->addObject(mission);
        }
        ASSERT_EQ(kept->count(), 2u);
        daily->setObject(kept, "MissionPool");
    }
    static qxzorb::QXDictionary* readSample(const std::string& name) {
        return qxzorb::QXDictionary::createWithContentsOfFile(KZS::CMService::lookForFile(name).c_str());
    }
    static void alias(qxzorb::QXDictionary* root, const char* section, const char* key,
                      const std::string& alias) {
        auto* entries = dynamic_cast<qxzorb::QXDictionary*>(root->objectForKey(section));
        ASSERT_NE(entries, nullptr) << section;
        entries->setObject(entries->objectForKey(key), alias);
    }

    // A start of the game as the application makes it: the session counted, the model
    // active, a new pet scene on stage after its enter transition.
    MonthEdition* launch() {
        ++m_sessions;
        KZS::UserDataService::instance()->put("numOfSessions", std::to_string(m_sessions));
        if (m_sessions == 1) pet().applicationDidFinishLaunching();
        MonthEdition* scene = MonthEdition::create(pet());
        EXPECT_NE(scene, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    void background() { pet().applicationDidEnterBackground(); }
    void foreground() {
        KZS::GameDataManager::sharedGameDataManager()->updateAllTimedMissions();
        pet().applicationWillEnterForeground();
    }
    static void jump(const boost::posix_time::time_duration& away) { KZS::SystemTime::advance(away); }

    // Steps until the counters have counted up and the scene's once-a-second refresh has
    // just run.
    void settle(MonthEdition* scene) {
        wait(1.5);
        for (int step = 0;
             step < 100 && (scene->getUpdatingCurrency("Coins") || scene->getUpdatingCurrency("Gems"));
             ++step) {
            steps(1);
        }
        const int refreshes = scene->specialNodeUpdates;
        for (int step = 0; step < 20 && scene->specialNodeUpdates == refreshes; ++step) steps(1);
        ASSERT_NE(scene->specialNodeUpdates, refreshes) << "the scene's refresh never ran";
    }

    // Taps every influence waiting on the landing area and lets them fly home.
    static void collectInfluences() {
        const std::set<CollectibleSprite*> waiting = InfluenceSprite::m_influenceSprites;
        for (CollectibleSprite* sprite : waiting) sprite->collect(0, true);
        for (int step = 0; step < 50 && !InfluenceSprite::m_influenceSprites.empty(); ++step) steps(1);
    }

    // What the header shows (need bars, level, experience bar, coins and gems) against the
    // model, and no framework assertion so far.
    void expectSceneAgrees(MonthEdition* scene, const std::string& when) {
        SCOPED_TRACE(when);
        settle(scene);
        EXPECT_EQ(scene->getNeedBars().size(), pet().getNeedsList().size()) << "one header, one bar a need";
        for (const std::string& need : pet().getNeedsList()) {
            KZProgressBar* shown = nullptr;
            for (KZProgressBar* bar : scene->getNeedBars()) {
                if (bar->getStringProperty("needId") == need) shown = bar;
            }
            ASSERT_NE(shown, nullptr) << need;
            EXPECT_EQ(static_cast<int>(shown->getPercentage()), pet().getNeedValueInPercents(need)) << need;
        }
        EXPECT_EQ(textOf(scene->levelLabel()), std::to_string(pet().getCurrentLevel()));
        ASSERT_NE(scene->levelProgress(), nullptr);
        // After a level gain the bar stands emptied until the next experience arrives.
        EXPECT_EQ(scene->getLastXpPercentage(), pet().getXpInPercents());
        const int shown = static_cast<int>(scene->levelProgress()->getDisplayedPercentage() + 0.5f);
        if (shown != 0) {
            EXPECT_EQ(shown, pet().getXpInPercents());
        }
        EXPECT_EQ(textOf(scene->coinsLabel()), grouped(pet().getCurrencyAmount("Coins")));
        EXPECT_EQ(textOf(scene->gemsLabel()), grouped(pet().getCurrencyAmount("Gems")));
        const auto& assertions = KZS::DiagnosticsRecord::instance().assertions();
        for (size_t index = m_assertionsBefore; index < assertions.size(); ++index) {
            ADD_FAILURE() << "assertion " << assertions[index].expression << " at " << assertions[index].file
                          << ":" << assertions[index].line;
        }
        m_assertionsBefore = assertions.size();
    }

    // Care in a room: a tool used until the need is high (a few uses at most), bought when
    // none is left, its experience collected.
    void care(MonthEdition* scene, const std::string& room, const std::string& tool, const std::string& need,
              int target = 80) {
        scene->moveTo(room);
        for (int use = 0; use < 5 && pet().getNeedValueInPercents(need) < target; ++use) {
            if (pet().getToolCount(tool) == 0 && pet().buyTool(tool, 0)) scene->updateCurrency();
            scene->consumeTool(tool, 1);
        }
        collectInfluences();
    }
    void careForTheDay(MonthEdition* scene) {
        care(scene, "kitchen", "Milk", "Hunger");
        care(scene, "kitchen", "Spoon", "Love", 20);
        care(scene, "bathroom", "Sponge", "Hygiene");
    }

    // A play of the mini-game with a few won levels, closed and paid what its game-over
    // dialog shows. A pet out of the mood refuses (no video is ready) and nothing starts.
    void playMiniGame(MonthEdition* scene, int wonLevels) {
        KZSubLayer* button = keep(KZSubLayer::create());
        button->setProperty("miniGameId", engine::String::create(kGame));
        const bool inTheMood = pet().isInTheMoodToPlay();
        const size_t layers = CExternalGameLayerFactory::instance()->layers().size();
        scene->startMiniGamePressed(button);
        wait(0.6);
        if (!inTheMood) {
            EXPECT_EQ(CExternalGameLayerFactory::instance()->layers().size(), layers)
                << "a refused game started";
            return;
        }
        ++m_plays;
        // Each won level is a new layer of the game.
        auto game = [] { return CExternalGameLayerFactory::instance()->lastLayer(); };
        ASSERT_GT(CExternalGameLayerFactory::instance()->layers().size(), layers) << "the game did not start";
        for (int level = 0; level < wonLevels; ++level) {
            game()->fire("success");
            steps(1);
        }
        game()->fire("fail");
        // The play-on offer runs out before the game-over dialog shows.
        engine::Node* dialogs = scene->getOutlet("_dialogs");
        auto finish = [dialogs] {
            return KZLayer::getChildByProperty(dialogs, "name", "miniGamesFinishDialog");
        };
        for (int step = 0; step < 100 && !finish(); ++step) steps(1);
        ASSERT_NE(finish(), nullptr);
        const std::string shown = textOf(scene->getOutlet("_coinsLabel"));
        const int coins = pet().getCurrencyAmount("Coins");
        post("closeMiniGameOverDialog.pressed");
        wait(1);
        collectInfluences();
        settle(scene);
        EXPECT_EQ("+" + std::to_string(pet().getCurrencyAmount("Coins") - coins), shown);
    }

    // The day's missions done by using each one's tool in its room, then the set's award
    // collected; a set comes again when the button's countdown ends.
    void doMissions(MonthEdition* scene) {
        DailyMissionHelper& missions = scene->missions();
        for (const std::string& id : missions.getDailyMissions()) {
            const std::string tool = pet().getMissionTool(id);
            scene->moveTo(pet().getMissionScene(id));
            for (int use = 0; use < 10 && pet().getMissionCounter(id) < pet().getMissionCounterTarget(id);
                 ++use) {
                if (pet().getToolCount(tool) == 0 && pet().buyTool(tool, 0)) scene->updateCurrency();
                scene->consumeTool(tool, 1);
            }
            collectInfluences();
        }
        if (!missions.checkDailyMissionCompleted()) {
            EXPECT_TRUE(missions.getDailyMissions().empty()) << "a mission left undone";
            return;
        }
        if (missions.isAwardCollected()) return;
        KZSubLayer* button = keep(KZSubLayer::create());
        scene->rewardMissionPressed(button);
        EXPECT_TRUE(pet().isDailyMissionAwardCollected());
        EXPECT_EQ(pet().getToolCount(kMissionsTool), 0) << "the award uses the tool";
        collectInfluences();
        ++m_missionAwards;
    }

    // The garden's plot (bought the first time) with a seed planted and watered; it grows
    // through the afternoon's break.
    void plant(MonthEdition* scene) {
        scene->moveTo("garden");
        m_plot = scenetopics::nodeWith(scene->getView(), "plotId", "plot1");
        scenetopics::nodeWith(m_plot, "Product", "empty");
        scenetopics::nodeWith(scene->getOutlet("_foreground"), "DragProduct", "plot1");
        m_collector = scenetopics::nodeWith(scene->getOutlet("_background"), "toolId", "coinCollector");
        scene->plots().reset();
        if (!pet().isPlotAvailable("plot1")) {
            scene->plotPressed(m_plot);
            ASSERT_TRUE(pet().isPlotAvailable("plot1")) << "the plot was not bought";
        }
        if (pet().getToolCount(kSeed) == 0 && pet().buyTool(kSeed, 0)) scene->updateCurrency();
        engine::Dictionary* seed = engine::Dictionary::create();
        seed->setObject(m_plot, "targetNode");
        seed->setString(kSeed, "toolId");
        KZS::NotificationCenter::sharedNotificationCenter()->post("plotVisited", {seed}, nullptr);
        post("plotActivate");
        EXPECT_EQ(pet().getToolInPlot("plot1"), kSeed);
    }
    // The grown plot harvested and its coins taken from the collector.
    void harvest(MonthEdition* scene) {
        scene->moveTo("garden");
        ASSERT_EQ(scene->plots().getRecordedState("plot1"), PlotsHelper::ready);
        const int coins = pet().getCurrencyAmount("Coins");
        scene->autoAnimatePlot("plot1");
        wait(0.5);
        scene->coinCollectorPressed(m_collector);
        wait(1);
        collectInfluences();
        EXPECT_EQ(pet().getCurrencyAmount("Coins"), coins + pet().getToolPlotOutComePrice(kSeed));
        EXPECT_EQ(scene->plots().getRecordedState("plot1"), PlotsHelper::vacant);
        ++m_harvests;
    }

    // The gift, ready again after a night: opened, its coins flown to the counter.
    void openGift(MonthEdition* scene) {
        GiftNode* gift = scene->giftNode();
        ASSERT_NE(gift, nullptr);
        ASSERT_TRUE(gift->isReady());
        const int coins = pet().getCurrencyAmount("Coins");
        scene->giftPressed(gift);
        post("handleGiftPrize");
        scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "giftDialog");
        wait(1);
        collectInfluences();
        EXPECT_FALSE(gift->isReady());
        EXPECT_EQ(pet().getCurrencyAmount("Coins"), coins + gift->getPrize());
    }

    // A morning's start: the day's bonus shows with the scene and is paid when its dialog
    // closes.
    MonthEdition* morning(int bonusDay) {
        KZS::testing::NotificationRecorder shown{"dailyBonus.show" + std::to_string(bonusDay)};
        const int coins = pet().getCurrencyAmount("Coins");
        const int gems = pet().getCurrencyAmount("Gems");
        MonthEdition* scene = launch();
        EXPECT_EQ(shown.posts().size(), 1u) << "bonus day " << bonusDay;
        scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "dailyBonus");
        wait(1.5);
        collectInfluences();
        EXPECT_EQ(pet().getCurrencyAmount("Coins"), coins + pet().getBonusForDay(bonusDay, "Coins"));
        EXPECT_EQ(pet().getCurrencyAmount("Gems"), gems + pet().getBonusForDay(bonusDay, "Gems"));
        return scene;
    }

    int m_plays = 0;
    int m_missionAwards = 0;
    int m_harvests = 0;
    KZNode* m_plot = nullptr;
    KZNode* m_collector = nullptr;

private:
    std::unique_ptr<GameCharacter> m_pet;
    std::string m_memoryDocuments;
    size_t m_assertionsBefore = 0;
    int m_sessions = 0;
};

TEST_F(PetSceneMonthTest, ThirtyDaysOfThePetShowWhatTheModelHolds) {
    MonthEdition* scene = launch();
    expectSceneAgrees(scene, "first launch");
    // The first care brings the pet to level 2, where the playground tutorial ends (a scene
    // started at level 1 begins that tutorial anew).
    for (int hour = 0; hour < 10 && pet().getCurrentLevel() < 2; ++hour) {
        careForTheDay(scene);
        jump(boost::posix_time::hours(1));
    }
    ASSERT_EQ(pet().getCurrentLevel(), 2);
    post("playgroundTutorialFinal.pressed");
    expectSceneAgrees(scene, "the playground tutorial passed");
    for (int day = 1; day <= 30; ++day) {
        const std::string today = "day " + std::to_string(day);
        careForTheDay(scene);
        expectSceneAgrees(scene, today + " after care");
        doMissions(scene);
        expectSceneAgrees(scene, today + " after the missions");
        plant(scene);
        expectSceneAgrees(scene, today + " after planting");
        scene->moveTo("playground");
        playMiniGame(scene, day % 4 + 1);
        expectSceneAgrees(scene, today + " after the mini-game");
        if (day > 1) {
            openGift(scene);
            expectSceneAgrees(scene, today + " after the gift");
        }

        // A short break in the afternoon on the same scene.
        background();
        jump(boost::posix_time::minutes(20));
        foreground();
        expectSceneAgrees(scene, today + " back from a break");
        harvest(scene);
        expectSceneAgrees(scene, today + " after the harvest");

        // The night away; the next morning at eight the game starts anew.
        background();
        KZS::SystemTime::set(
            boost::posix_time::ptime(KZS::SystemTime::universalTime().date() + boost::gregorian::days(1),
                                     boost::posix_time::hours(8)));
        foreground();
        scene = morning(std::min(day, kLastBonusDay));
        expectSceneAgrees(scene, today + " next morning");
    }
    EXPECT_GE(m_plays, 25) << "a pet cared for every day plays on most of them";
    EXPECT_EQ(m_harvests, 30);
    EXPECT_GE(m_missionAwards, 15) << "a new set of missions comes a day after the last award";
}

}  // namespace
