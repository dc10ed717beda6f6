/*
 * Presses the debug player's selectors and layout buttons and checks what comes of it in the
 * model, the stored settings, the message and the labels. The mocked model reads and changes one
 * small pet record, so a press shows there at once, while the labels follow at the next refresh.
 * The fixture writes the layouts, images and debug menu file before a player is made from them. A
 * player is shown in the director's running scene, and tests wait out a refresh interval before
 * they read a label. Settings go through the local and cloud user data stores, which tests fill
 * beforehand to set up a case.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/bridges/PopupsMgr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodDebugPlayerViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace {

using scenetest::SceneTest;
using ::testing::_;
using ::testing::Invoke;
using Player = NuzzlepodDebugPlayerViewController;

const char* const kLayout = "ccb/PebblimoorDebugPlayer.ccbi";
const int kHungerView = 313;
// A need's minus and plus buttons share one tag, which is the tag of the need's view plus 100, as
// with 313 and 413.
const int kHungerButton = 413;
const int kHealthButton = 415;

// The few model values the screen reads and changes, kept as a small pet would keep them:
// a big experience step moves levelsPerStep levels (none while the level is held).
struct FakePet {
    int level = 1;
    int xp = 0;
    int levelsPerStep = 1;
    std::map<std::string, int> currencies{{"Coins", 30}, {"Gems", 5}};
    // Health has no entry of its own. It is the sum of its two parts, 20 + 30 = 50 at the start,
    // so an influence has to name one of the parts.
    std::map<std::string, int> needs{
        {"Hunger", 4}, {"HealthGeneral", 20}, {"HealthDoctor", 30}, {"Fun", 100}};
    int resets = 0;
};

class NuzzlepodDebugPlayerViewControllerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        copyAsset(kLayout);
        for (const char* image :
             {"level_progress", "green_bar_progress", "button_blue", "button_gray", "background", "dialog"}) {
            writePng(std::string("ccb/ccbResources/debugPlayer/") + image + ".png", 64, 16);
        }
        // The scene switcher test takes this file away again to leave tester mode.
        writeAsset("QuenlorDebugMenu.xml", "<debug/>");
        // An approved reset opens the cover page, which needs a layout to be created from.
        writeLayout("ccb/coverPage.ccbi", R"({"name": "$name", "type": "string", "value": "coverPage"})");
        fakeModel();
    }

    // Reads and writes the bytes unchanged, as the layout is binary. Without the environment
    // variable the folder "assets" under the working directory is used. A failed assertion leaves
    // just this function, and its caller goes on.
    void copyAsset(const std::string& name) {
        const char* root = std::getenv("ONDI_ASSETS_DIR");
        std::ifstream in(std::string(root ? root : "assets") + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::ostringstream text;
        text << in.rdbuf();
        writeAsset(name, text.str());
    }

    void fakeModel() {
        // The actions read the pet when they are called, so a test may change it or assign a fresh
        // one later without setting the mock up again.
        ON_CALL(model, getCurrentLevel()).WillByDefault(Invoke([this] { return pet.level; }));
        ON_CALL(model, getDailyBonusDay()).WillByDefault(::testing::Return(1));
        ON_CALL(model, getXp()).WillByDefault(Invoke([this] { return pet.xp; }));
        // Ten points make one percent, so 100 XP reads as 10%.
        ON_CALL(model, getXpInPercents()).WillByDefault(Invoke([this] { return pet.xp / 10; }));
        ON_CALL(model, getCurrencyAmount(_)).WillByDefault(Invoke([this](const std::string& c) {
            return pet.currencies[c];
        }));
        ON_CALL(model, increaseCurrency(_, _)).WillByDefault(Invoke([this](int amount, const std::string& c) {
            pet.currencies[c] += amount;
        }));
        ON_CALL(model, getNeedsList()).WillByDefault(Invoke([] {
            // Health is listed as one need, without its parts. The layout also has a view for a
            // need that isn't listed here, which the test of the lacking need relies on.
            return std::list<std::string>{"Hunger", "Health", "Fun"};
        }));
        ON_CALL(model, getNeedValue(_)).WillByDefault(Invoke([this](const std::string& need) {
            return needValue(need);
        }));
        ON_CALL(model, getNeedValueInPercents(_)).WillByDefault(Invoke([this](const std::string& need) {
            return needValue(need) * 100 / std::max(1, capacity(need));
        }));
        ON_CALL(model, getNeedCapacity(_)).WillByDefault(Invoke([this](const std::string& need) {
            return capacity(need);
        }));
        // The matcher's type picks the overload of applyInfluence that takes the target as a
        // string.
        ON_CALL(model, applyInfluence(::testing::An<const std::string&>(), _))
            .WillByDefault(
                Invoke([this](const std::string& target, int amount) { return influence(target, amount); }));
        // Puts back the level and the experience and counts the call; needs and currencies stay as
        // they were.
        ON_CALL(model, resetAll(_)).WillByDefault(Invoke([this](bool) {
            pet.level = 1;
            pet.xp = 0;
            ++pet.resets;
        }));
    }

    int needValue(const std::string& need) {
        // Looking up an unknown name adds it with 0, after which influence() accepts it as a
        // target.
        return need == "Health" ? pet.needs["HealthGeneral"] + pet.needs["HealthDoctor"] : pet.needs[need];
    }
    // "Health" answers one part's capacity, as a compound need may: the screen adds the parts.
    static int capacity(const std::string&) { return 100; }

    // Takes the amount for a need as it comes, without limits, so it is up to the screen to fit it
    // into the need's range: minus 10 on a Hunger of 4 would leave -6 here. Level and experience
    // do have floors, 1 and 0. An unknown target changes nothing and answers false.
    bool influence(const std::string& target, int amount) {
        if (target == "xp") {
            // Both kinds of change arrive as "xp". An amount of exactly LEVEL_STEP, up or down,
            // moves the level and empties the experience; other amounts leave the level alone.
            if (std::abs(amount) == Player::LEVEL_STEP) {
                pet.level = std::max(1, pet.level + (amount > 0 ? pet.levelsPerStep : -pet.levelsPerStep));
                pet.xp = 0;
            } else {
                pet.xp = std::max(0, pet.xp + amount);
            }
            return true;
        }
        if (!pet.needs.count(target)) return false;
        pet.needs[target] += amount;
        return true;
    }

    // The first player starts the director and later ones replace the running scene, so a test may
    // show several in turn. The step at the end lets the director take up the new scene.
    Player* showPlayer() {
        Player* player = keep(Player::create(model));
        EXPECT_NE(player->getView(), nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(player));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(player));
        steps(1);
        return player;
    }

    // Resolves the selector by name, as a layout does for its buttons, and calls the handler
    // directly. A name the player doesn't know gives an empty handler and fails the assertion.
    static void press(Player* player, const std::string& selector, engine::Ref* sender = nullptr) {
        engine::ControlHandler handler = player->onResolveControlSelector(nullptr, selector);
        ASSERT_TRUE(handler) << selector;
        handler(sender, engine::Control::TOUCH_UP_INSIDE);
    }

    // The layout's button of that tag whose title starts with the sign.
    static engine::ControlButton* needButton(Player* player, int tag, char sign) {
        // getChildByTag() would stop at the first of the two buttons that share the tag, so the
        // children are searched by title as well.
        for (engine::Node* child : player->getView()->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && child->getTag() == tag &&
                button->getTitleForState(engine::Control::NORMAL)[0] == sign)
                return button;
        }
        ADD_FAILURE() << "no button " << sign << " at " << tag;
        return nullptr;
    }

    // needButton() has already reported a button it didn't find, so null is passed over and the
    // test goes on.
    static void tap(engine::ControlButton* button) {
        if (button) button->sendActionsForControlEvents(engine::Control::TOUCH_UP_INSIDE);
    }

    // The text is the child tagged 1 inside the tagged view. A marker string is returned when
    // either is absent, so the comparison fails readably instead of crashing.
    static std::string label(Player* player, int tag) {
        engine::Node* view = player->getView()->getChildByTag(tag);
        auto* text = view ? dynamic_cast<engine::Label*>(view->getChildByTag(1)) : nullptr;
        return text ? text->getString() : "<none>";
    }

    static std::string message(Player* player) {
        auto* text = dynamic_cast<engine::Label*>(player->getView()->getChildByTag(210));
        return text ? text->getString() : "<none>";
    }

    static std::string localValue(const std::string& key) {
        return KZS::UserDataService::instance()->get(key);
    }
    static std::string cloudValue(const std::string& key) {
        return KZS::UserDataCloudAdapter::instance()->get(key);
    }

    FakePet pet;
};

TEST_F(NuzzlepodDebugPlayerViewControllerTest, EachStepperChangesTheModelAndItsLabelAtTheNextRefresh) {
    struct Case {
        const char* selector;
        int viewTag;
        const char* label;
    };
    // Values start from a fresh pet and the default settings: 30 coins less 10000 stop at 0, the
    // need constant steps by 5 from 10 to 15, and the interstitial delay by 15 from 90 to 105.
    const Case cases[] = {
        {"increaseCurrency1000", 219, "Coins: 1030"}, {"decreaseCurrency10000", 219, "Coins: 0"},
        {"increaseGems10", 220, "Gems: 15"},          {"decreaseGems1", 220, "Gems: 4"},
        {"increaseXP100", 212, "XP: 100 (10%)"},      {"levelUp", 211, "Level\n2"},
        {"increaseNeedConstant", 234, "15"},          {"dailyRewardIncrease", 235, "2"},
        {"interstitialsIncrease", 236, "105"},
    };
    for (const Case& c : cases) {
        pet = FakePet();
        Player* player = showPlayer();
        // One refresh has to pass before the press, so that the label already holds the old value
        // the next check compares with.
        wait(Player::REFRESH_INTERVAL);
        const std::string before = label(player, c.viewTag);
        press(player, c.selector);
        EXPECT_EQ(label(player, c.viewTag), before) << c.selector << ": shown only at the refresh";
        wait(Player::REFRESH_INTERVAL);
        EXPECT_EQ(label(player, c.viewTag), c.label) << c.selector;
        EXPECT_EQ(message(player), player->getMessage()) << c.selector;
    }
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, NeedButtonsStepByTheConstantWithinTheNeedAndShowIt) {
    Player* player = showPlayer();
    // The constant is 10 but Hunger holds just 4, so 4 is what is taken and reported. The plus
    // after it has room for the full 10.
    tap(needButton(player, kHungerButton, '-'));
    EXPECT_EQ(player->getMessage(), "Decreased Hunger with 4 influence");
    EXPECT_EQ(pet.needs["Hunger"], 0);
    tap(needButton(player, kHungerButton, '+'));
    EXPECT_EQ(player->getMessage(), "Increased Hunger with 10 influence");
    pet.needs["Fun"] = 100;
    tap(needButton(player, 417, '+'));
    EXPECT_EQ(player->getMessage(), "Increased Fun with 0 influence") << "a full need takes nothing";

    press(player, "increaseNeedConstant");
    // Long enough for a refresh and for the bar, which takes time to move to its new value.
    wait(1.0);
    EXPECT_EQ(label(player, kHungerView), "10 (10%)");
    EXPECT_NEAR(Player::getProgressView(player->getView()->getChildByTag(kHungerView))->getPercentage(), 10,
                0.01)
        << "the bar has reached the need";
    // Both states are checked, since a control button keeps a title for each of its states.
    EXPECT_EQ(needButton(player, kHungerButton, '+')->getTitleForState(engine::Control::DISABLED), "+15");
    EXPECT_EQ(needButton(player, kHungerButton, '-')->getTitleForState(engine::Control::NORMAL), "-15");
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, HealthButtonsActOnTheDoctorPartOfTheCompoundNeed) {
    Player* player = showPlayer();
    // The whole step goes to the doctor part, 30 + 10 = 40, while the report names the compound
    // need.
    tap(needButton(player, kHealthButton, '+'));
    EXPECT_EQ(pet.needs["HealthDoctor"], 40);
    EXPECT_EQ(pet.needs["HealthGeneral"], 20);
    EXPECT_EQ(player->getMessage(), "Increased Health with 10 influence");
    pet.needs["HealthGeneral"] = 100;
    // The room left is 200 - 195 = 5, so the step of 10 is cut to 5 and the doctor part ends at
    // 100.
    pet.needs["HealthDoctor"] = 95;  // 195 of the 200 the two parts hold
    tap(needButton(player, kHealthButton, '+'));
    EXPECT_EQ(player->getMessage(), "Increased Health with 5 influence");
    EXPECT_EQ(pet.needs["HealthDoctor"], 100);
    tap(needButton(player, kHealthButton, '-'));
    EXPECT_EQ(pet.needs["HealthDoctor"], 90);
    EXPECT_EQ(pet.needs["HealthGeneral"], 100);
    // The sum is 215, so the room left would be 200 - 215 = -15. That has to count as 0, or the
    // plus would take 15 away.
    pet.needs["HealthDoctor"] = 115;  // above what the two parts hold
    tap(needButton(player, kHealthButton, '+'));
    EXPECT_EQ(player->getMessage(), "Increased Health with 0 influence") << "a plus never lowers the need";
    EXPECT_EQ(pet.needs["HealthDoctor"], 115);
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, ANeedTheModelLacksIsShownAsMissingWithItsButtonsDisabled) {
    Player* player = showPlayer();
    wait(Player::REFRESH_INTERVAL);
    engine::Node* love = player->getView()->getChildByTag(316);
    EXPECT_EQ(label(player, 316), "Need does not exist");
    // Dimmed, as full opacity is 255.
    EXPECT_EQ(love->getOpacity(), 100);
    for (char sign : {'-', '+'}) {
        engine::ControlButton* button = needButton(player, 416, sign);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->getOpacity(), 100);
    }
    EXPECT_TRUE(needButton(player, kHungerButton, '+')->isEnabled());
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, StepsStopAtTheirFloorsAndCurrencyNeverGoesBelowZero) {
    Player* player = showPlayer();
    // The first press goes from 10 to 5, and the other two stay at that floor.
    for (int press_ = 0; press_ < 3; ++press_) press(player, "decreaseNeedConstant");
    EXPECT_EQ(player->getNeedChangeConstant(), 5);
    EXPECT_EQ(player->getMessage(), "Decreased the need constant to 5");
    EXPECT_EQ(localValue("debugNeedChangeConstant"), "5");
    // Six presses of 15 bring 90 to 0; the last two must not take it below that.
    for (int press_ = 0; press_ < 8; ++press_) press(player, "interstitialsDecrease");
    EXPECT_EQ(player->getInterstitialDelay(), 0);
    EXPECT_EQ(localValue("dataDebugInterstitialDelayTime"), "0");
    press(player, "dailyRewardDecrease");
    EXPECT_EQ(player->getDailyBonusDay(), 1);
    EXPECT_EQ(player->getMessage(), "Daily rewards decreased to day 1");

    // The report gives the amount really taken: 30 of the 100 asked for, and then 0 once the coins
    // are gone.
    press(player, "decreaseCurrency100");
    EXPECT_EQ(player->getMessage(), "30 Coins Removed");
    EXPECT_EQ(pet.currencies["Coins"], 0);
    press(player, "decreaseCurrency100");
    EXPECT_EQ(player->getMessage(), "0 Coins Removed");
    EXPECT_EQ(pet.currencies["Coins"], 0);
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, TheDailyBonusDayStartsAsTheModelHasItAndStepsUpToOne) {
    // A later ON_CALL wins over the one from SetUp(), so this answer must be in place before the
    // player is made and reads the day.
    ON_CALL(model, getDailyBonusDay()).WillByDefault(::testing::Return(0));
    Player* player = showPlayer();
    wait(Player::REFRESH_INTERVAL);
    EXPECT_EQ(label(player, 235), "0");
    // The floor of 1 applies to the result, so a decrease from 0 moves the day up.
    press(player, "dailyRewardDecrease");
    EXPECT_EQ(player->getDailyBonusDay(), 1);
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, ExperienceReportsNameTheStepAndALevelChange) {
    Player* player = showPlayer();
    press(player, "increaseXP1000");
    EXPECT_EQ(player->getMessage(), "1000 XP Added");
    // Replaces the fake's influence so that each change, however small, costs a level. That makes
    // the loss of a single point cross a level boundary, which the report has to mention.
    ON_CALL(model, applyInfluence(::testing::An<const std::string&>(), _))
        .WillByDefault(Invoke([this](const std::string&, int) {
            --pet.level;
            return true;
        }));
    pet.level = 3;
    press(player, "decreaseXP1");
    EXPECT_EQ(player->getMessage(), "1 XP Removed (Level changed)");
    press(player, "levelDown");
    EXPECT_EQ(player->getMessage(), "Level Down!");
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, StoredSettingsAreReadOnlyWhenTheyAreWholeNumbersInRange) {
    struct Case {
        const char* stored;
        int constant;
        int delay;
    };
    // The constant takes 5 and more, the delay 0 and more, so "0" and "4" are good for the delay
    // but leave the constant at its default of 10. Text, trailing letters, a leading blank, a
    // number too large for an int and an empty value give both defaults, 10 and 90.
    const Case cases[] = {
        {"25", 25, 25},          {"0", 10, 0},    {"5", 5, 5},       {"4", 10, 4},
        {"-1", 10, 90},          {"abc", 10, 90}, {"12abc", 10, 90}, {" 7", 10, 90},
        {"99999999999", 10, 90}, {"", 10, 90},
    };
    for (const Case& c : cases) {
        KZS::UserDataService::instance()->put("debugNeedChangeConstant", c.stored);
        KZS::UserDataService::instance()->put("dataDebugInterstitialDelayTime", c.stored);
        // Creating the player is enough to read the settings; it isn't shown here.
        Player* player = keep(Player::create(model));
        EXPECT_EQ(player->getNeedChangeConstant(), c.constant) << '"' << c.stored << '"';
        EXPECT_EQ(player->getInterstitialDelay(), c.delay) << '"' << c.stored << '"';
    }
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, SwitchesToggleTheirLocalKeysAndTheButtonsFollow) {
    struct Case {
        const char* selector;
        const char* key;
        // The value after one press, so the key starts at the opposite. The two keys that begin
        // with "rv" hold true and false, the others yes and no.
        const char* firstValue;
        const char* report;
        int outletTag;  // 0: the button keeps its layout look
    };
    const Case cases[] = {
        {"switchShowValueInBar", "debugShowValueInBar", "yes", "Show Values in bar turned ON", 1},
        {"switchAnimationTester", "debugAnimationTester", "yes", "Animation Tester turned ON", 0},
        {"switchRVMenu", "rvDebugActive", "false", "RV Menu turned OFF", 2},
        {"switchRVAvailable", "rvDebugAvailable", "false", "RV Available turned OFF", 3},
        {"switchInterstitials", "debugInterstitials", "no", "Interstitials turned OFF", 4},
    };
    Player* player = showPlayer();
    EXPECT_EQ(localValue("rvDebugActive"), "true") << "first defaults";
    EXPECT_EQ(localValue("debugInterstitials"), "yes");
    for (const Case& c : cases) {
        press(player, c.selector);
        EXPECT_EQ(localValue(c.key), c.firstValue) << c.selector;
        EXPECT_EQ(player->getMessage(), c.report);
    }
    wait(Player::REFRESH_INTERVAL);
    const std::map<std::string, std::string> titles = {{"Show value in bar - ON", "button_blue.png"},
                                                       {"RV Menu - OFF", "button_gray.png"},
                                                       {"RV Unavailaible", "button_gray.png"},
                                                       {"Interstitials OFF", "button_gray.png"}};
    std::map<std::string, std::string> shown;
    for (engine::Node* child : player->getView()->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        // One pass checks three button states: the title is looked for in HIGH_LIGHTED, the image
        // is taken from SELECTED, and the result is stored under the title in NORMAL. A button
        // updated for just some of them would not match the expected map.
        if (!button || !titles.count(button->getTitleForState(engine::Control::HIGH_LIGHTED))) continue;
        engine::Scale9Sprite* background = button->getBackgroundSpriteForState(engine::Control::SELECTED);
        ASSERT_TRUE(background && background->getSprite() && background->getSprite()->getTexture());
        const std::string path = background->getSprite()->getTexture()->getPath();
        shown[button->getTitleForState(engine::Control::NORMAL)] = path.substr(path.rfind('/') + 1);
    }
    EXPECT_EQ(shown, titles);
    press(player, "switchRVMenu");
    EXPECT_EQ(localValue("rvDebugActive"), "true");
    EXPECT_EQ(player->getMessage(), "RV Menu turned ON");
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, AResetWaitsForItsConfirmationAndCurrencyButtonsRestMeanwhile) {
    // The recorder has to exist before the press, or it would miss the notification.
    KZS::testing::NotificationRecorder recorder{"ResetGameConfimation.dialog"};
    Player* player = showPlayer();
    press(player, "resetGame");
    EXPECT_EQ(recorder.count("ResetGameConfimation.dialog"), 1u);
    engine::Node* confirmation = KZLayer::getChildByProperty(player->getView(), "name", "resetConfirmation");
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->isVisible()) << "the layout opens its confirmation";
    press(player, "increaseCurrency100");
    EXPECT_EQ(pet.currencies["Coins"], 30) << "nothing while the confirmation is open";

    KZS::NotificationCenter::sharedNotificationCenter()->post("resetDisapproved.pressed", nullptr);
    EXPECT_EQ(player->getMessage(), "Game is not reseted!") << "the layout's No button answers";
    EXPECT_FALSE(confirmation->isVisible());
    // The refusal doesn't free the buttons at once: 0.6 seconds later the gems still stay at 5,
    // and after 0.1 more they change again.
    wait(0.6);
    press(player, "increaseGems1");
    EXPECT_EQ(pet.currencies["Gems"], 5);
    wait(0.1);
    EXPECT_FALSE(player->isResetPending());
    press(player, "increaseGems1");
    EXPECT_EQ(pet.currencies["Gems"], 6);
    EXPECT_EQ(pet.resets, 0);
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, AnApprovedResetClearsTheGameAndOpensTheCoverPage) {
    // One key in each store shows that the reset clears both, and the switched-off RV menu shows
    // that defaults are written again afterwards.
    KZS::UserDataCloudAdapter::instance()->put("giftCount", "3", true);
    KZS::UserDataService::instance()->put("announcementSeen", "fip-");
    KZS::UserDataService::instance()->put("rvDebugActive", "false");
    Player* player = showPlayer();
    press(player, "resetGame");
    KZS::NotificationCenter::sharedNotificationCenter()->post("AreYouSureDialogApproved", nullptr);
    EXPECT_EQ(pet.resets, 1);
    EXPECT_EQ(cloudValue("giftCount"), "");
    EXPECT_EQ(localValue("announcementSeen"), "");
    EXPECT_EQ(localValue("rvDebugActive"), "true");
    EXPECT_EQ(localValue("dataDebugInterstitialDelayTime"), "90");
    EXPECT_EQ(localValue("debugLastAdTime"), std::to_string(9 * 3600)) << "seconds of the local day";
    steps(2);
    engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildByTag(
        NuzzlepodSceneManager::SCENE_LAYER_TAG);
    // The scene's layer carries its view controller as the user object, which tells which screen
    // was opened.
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(dynamic_cast<NuzzlepodCoverViewController*>(layer->getUserObject()), nullptr);
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest,
       SkipTutorialLeavesAFreshPetAtLevelThreeWithTheTutorialsPassed) {
    struct Case {
        int levelBefore;
        int levelsPerStep;
        int levelAfter;
    };
    // The reset brings the level to 1, and level steps follow until 3 is reached: two steps of 1,
    // or one step of 2, so the level has to be looked at after each step. With 0 levels per step
    // the level is held at 1, and the screen has to give up instead of trying forever.
    const Case cases[] = {{7, 1, 3}, {1, 1, 3}, {1, 2, 3}, {1, 0, 1}};
    for (const Case& c : cases) {
        pet = FakePet();
        pet.level = c.levelBefore;
        pet.levelsPerStep = c.levelsPerStep;
        // An unfinished tutorial is left behind on purpose, so that the passed mark has to replace
        // it.
        KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "active", true);
        Player* player = showPlayer();
        press(player, "skipTutorial");
        EXPECT_EQ(pet.level, c.levelAfter) << c.levelBefore << " by " << c.levelsPerStep;
        EXPECT_EQ(pet.resets, 1);
        EXPECT_EQ(player->getMessage(), "Tutorial skipped");
    }
    for (const char* key : {"BathroomTutorialStatus", "PlaygroundTutorialStatus", "TapFirstTutorialStatus"}) {
        EXPECT_EQ(cloudValue(key), "passed") << key << " where the scenes read it";
    }
    EXPECT_EQ(localValue("FirstPlay"), "no");
    // Reading the data in again tells a saved mark from one that is just held in memory.
    reloadUserData();
    EXPECT_EQ(cloudValue("TapFirstTutorialStatus"), "passed") << "saved";
    EXPECT_TRUE(qxServices::PopupsMgr::instance()->isTutorialCompleted());
    NuzzlepodCoverViewController* cover = keep(NuzzlepodCoverViewController::create(model));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isFirstPlay()) << "tester mode reads the local first-play mark";
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, LeavingForTheGameMarksTheReturnAndStopsTheRefresh) {
    struct Case {
        const char* selector;
        const char* key;
        const char* value;
        const char* report;
    };
    const Case cases[] = {
        {"backToApp", "debugReturnToPreviousLocation", "yes", ""},
        {"dailyRewardsApply", "debugDailyRewards", "1", "Daily rewards applied for day 1"},
        {"showRateUs", "debugShowRateUs", "yes", "RateUs dialog will be displayed"},
        {"dirtyPants", "debugDirtyPants", "yes", "The character will have dirty pants"},
    };
    for (const Case& c : cases) {
        Player* player = showPlayer();
        press(player, c.selector);
        EXPECT_EQ(localValue(c.key), c.value) << c.selector;
        // Whichever way the screen is left, the return mark is set along with the case's own key.
        EXPECT_EQ(localValue("debugReturnToPreviousLocation"), "yes") << c.selector;
        EXPECT_EQ(player->getMessage(), c.report);
        wait(1.0);
        // The report is already set, so a refresh would have put it into the label; the label
        // staying empty shows that the refresh has stopped.
        EXPECT_EQ(message(player), "") << c.selector << ": no refresh after leaving";
        KZS::UserDataService::instance()->put(c.key, "");
    }
    // With this answer from the model the same button offers dry pants, and the same selector sets
    // a different key.
    ON_CALL(model, isBabyWantsExpired("diaper", 1)).WillByDefault(::testing::Return(true));
    Player* player = showPlayer();
    wait(Player::REFRESH_INTERVAL);
    EXPECT_EQ(dynamic_cast<engine::ControlButton*>(player->getView()->getChildByTag(237))
                  ->getTitleForState(engine::Control::NORMAL),
              "Dry Pants");
    press(player, "dirtyPants");
    EXPECT_EQ(localValue("debugDryPants"), "yes");
    EXPECT_EQ(player->getMessage(), "Make the character want to go to the toilet");
}

TEST_F(NuzzlepodDebugPlayerViewControllerTest, TheSceneSwitcherOpensTheScreenAlsoOutsideTesterMode) {
    // A known running scene makes it visible that the first replaceScene() below changes nothing.
    engine::Scene* blank = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(blank);
    NuzzlepodSceneManager manager;
    removeAsset("QuenlorDebugMenu.xml");
    removeAsset(kLayout);
    EXPECT_EQ(manager.getViewForScene("DebugPlayer", model), nullptr)
        << "a screen without its layout is not opened";
    manager.replaceScene("DebugPlayer", model);
    steps(1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), blank);

    // The layout comes back but the debug menu file does not, so opening the screen depends on its
    // layout and not on tester mode.
    copyAsset(kLayout);
    EXPECT_NE(manager.getViewForScene("DebugPlayer", model), nullptr);
    manager.replaceScene("DebugPlayer", model);
    steps(1);
    engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildByTag(
        NuzzlepodSceneManager::SCENE_LAYER_TAG);
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(dynamic_cast<Player*>(layer->getUserObject()), nullptr);
}

}  // namespace
