#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace frosktutorialtest;
using Recorder = KZS::testing::NotificationRecorder;
using ::testing::Return;

class NuzzlepodFroskTutorialViewControllerHandlersTest : public FroskTutorialTest {
protected:
    void SetUp() override {
        FroskTutorialTest::SetUp();
        writeGuide(stage("s1") + stage("s2", "", "collectXp") + stage("s3"));
    }
};

// The layout's buttons reach the handlers by name; the observers by notification.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, ButtonsAndNotificationsReachTheirHandlers) {
    Tutorial* tutorial = showTutorial();
    for (const auto* list : {&Tutorial::firstMenuBindings(), &Tutorial::lastMenuBindings()}) {
        for (const Tutorial::MenuBinding& binding : *list)
            EXPECT_TRUE(tutorial->getMenuHandler(binding.name)) << binding.name;
    }
    for (const char* quiet : {"tutorialSkipPressed", "profileLayerUnloaded", "speakerOn", "speakerOff"})
        tutorial->callMenuHandlerNamed(quiet, nullptr);
    EXPECT_EQ(currentName(tutorial), "s1");
    EXPECT_TRUE(tutorial->callMenuHandlerNamed("tutorialNextPressed", nullptr));
    EXPECT_EQ(currentName(tutorial), "s2");
    post("xpInfluenceArived");
    EXPECT_EQ(currentName(tutorial), "s3");
    post("moveToNextStage");
    EXPECT_EQ(tutorial->getCurrentStage(), nullptr);
}

// The two tool-bar timelines alternate, and a press while either runs does nothing.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, ToolShiftButtonAlternatesItsTimelines) {
    Tutorial* tutorial = showTutorial();
    tutorial->nextToolsPressed(nullptr);
    EXPECT_TRUE(tutorial->isAnimationRunning("toolButtonsShiftBack"));
    EXPECT_TRUE(tutorial->m_toolButtonsShiftedBack);
    tutorial->nextToolsPressed(nullptr);
    EXPECT_FALSE(tutorial->isAnimationRunning("toolButtonsShift"));
    EXPECT_TRUE(tutorial->m_toolButtonsShiftedBack);
    wait(1.1);
    tutorial->nextToolsPressed(nullptr);
    EXPECT_TRUE(tutorial->isAnimationRunning("toolButtonsShift"));
    EXPECT_FALSE(tutorial->m_toolButtonsShiftedBack);
}

// A tool taken in the hand stops the suspendable timeline and holds it until the tool is
// back in place or rejected.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, ToolTouchSuspendsUntilBackInPlaceOrRejected) {
    Tutorial* tutorial = showTutorial();
    for (const char* release : {"tool.backInPlace", "tool.reject"}) {
        SCOPED_TRACE(release);
        tutorial->tutorialActionRunAnimation("s1", "wave", "", true);
        ASSERT_TRUE(tutorial->isAnimationRunning("wave"));
        post("tool.touchBegan", {{"notificationId", "tool.touchBegan"}});
        EXPECT_TRUE(tutorial->isSuspended());
        EXPECT_FALSE(tutorial->isAnimationRunning("wave"));
        post("tool.touchEnded", {{"notificationId", "tool.touchEnded"}});
        post("tool.allvisited", {{"notificationId", "tool.allvisited"}});
        EXPECT_TRUE(tutorial->isSuspended());
        post(release, {{"notificationId", release}});
        EXPECT_FALSE(tutorial->isSuspended());
    }
}

// Only a pressed tool that says it is a category opens the categories.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, APressedCategoryToolOpensTheCategories) {
    writeTutorialLayout({"leftPanelEnter"});
    Tutorial* tutorial = showTutorial();
    const auto press = [](engine::Node* tool) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        if (tool) data.dictionary->setObject(tool, "toolObj");
        KZS::NotificationCenter::sharedNotificationCenter()->post("tool.pressed", data, nullptr);
    };
    KZNode* plain = KZNode::create();
    KZNode* notCategory = KZNode::create();
    notCategory->setProperty("isCategory", false);
    for (engine::Node* tool : {static_cast<engine::Node*>(nullptr), static_cast<engine::Node*>(plain),
                               static_cast<engine::Node*>(notCategory)}) {
        press(tool);
        EXPECT_FALSE(tutorial->isAnimationRunning("leftPanelEnter"));
    }
    KZNode* category = KZNode::create();
    category->setProperty("isCategory", true);
    press(category);
    EXPECT_TRUE(tutorial->isAnimationRunning("leftPanelEnter"));
}

// A visit without a payload is reported and one without a tool id ignored; the stage hears
// the others.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, ToolVisitReachesTheStage) {
    writeGuide(stage("s1", "<key>stageEndTools</key><string>Towel</string>", "toolVisit") + stage("s2"));
    Tutorial* tutorial = showTutorial();
    {
        KZS::testing::ExpectedAssertions expected;
        post("tool.visit");
        EXPECT_EQ(reported(), std::vector<std::string>{"payload.dictionary"});
    }
    post("tool.visit", {{"notificationId", "tool.visit"}});
    EXPECT_EQ(currentName(tutorial), "s1");
    post("tool.visit", {{"toolId", "Towel"}});
    EXPECT_EQ(currentName(tutorial), "s2");
}

// Only the mobile's start acts: every tool may be touched here, so it always runs.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, OnlyTheMobileStartActs) {
    showTutorial();
    auto* audio = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
    audio->playBackgroundMusic("music.mp3", true, 0);
    Recorder recorder{"NotifMobileRun"};
    for (const char* name : {"NotifLampOn", "NotifLampOff", "NotifMobileOff"})
        post(name, {{"notificationId", name}});
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder.count("NotifMobileRun"), 0u);
    post("NotifMobileOn", {{"notificationId", "NotifMobileOn"}});
    EXPECT_EQ(recorder.count("NotifMobileRun"), 1u);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// The profile shows the tutorial's pet at the tutorial character's level, whatever the
// model holds.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, ProfileShowsTheTutorialsPet) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(30));
    ON_CALL(model, getCharacterName()).WillByDefault(Return(std::string("Rex")));
    Tutorial* tutorial = showTutorial();
    tutorial->tutorialActionSetLevel("s1", 7);
    Recorder recorder{"Profile.data", "characterState1", "Profile.livingroom"};
    tutorial->profilePressed(nullptr);
    ASSERT_EQ(recorder.names(),
              (std::vector<std::string>{"Profile.data", "characterState1", "Profile.livingroom"}));
    const Recorder::Post& data = recorder.posts().front();
    EXPECT_EQ(data.value("name"), "Frosk");
    EXPECT_EQ(data.value("level"), "Level 7");
    EXPECT_EQ(data.value("daysCount"), "It's Christmas!");
}

// The header's members are forgotten with their layer; the level label shows the
// tutorial character's level while it is there.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, HeaderMembersGoWithTheirLayer) {
    Tutorial* tutorial = showTutorial();
    tutorial->m_tutorialCharacter.level = 3;
    tutorial->setLevelString();
    EXPECT_EQ(tutorial->_levelLabel->getString(), "3");
    tutorial->headerLayerUnloaded(nullptr);
    for (const char* name :
         {"_levelLabel", "_currencyLabel", "_levelProgress", "_hungerInfluence", "_hygineInfluence",
          "_funInfluence", "_energyInfluence", "_xpInfluence", "_currencyInfluence"}) {
        EXPECT_EQ(tutorial->getNode(name), nullptr) << name;
    }
    EXPECT_NE(tutorial->getNode("_levelProgressParent"), nullptr);
    tutorial->setLevelString();
}

TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, TheEditedNameGoesToTheModel) {
    showTutorial();
    EXPECT_CALL(model, setCharacterName(std::string("Rudi")));
    post("characterName.editingDidBegin", {{"text", "R"}});
    post("characterName.editingDidEnd", {{"text", "Rudi"}});
}

// A node notification without a node or a name is reported and still posted.
TEST_F(NuzzlepodFroskTutorialViewControllerHandlersTest, NodeNotificationWithoutNodeIsReportedAndPosted) {
    Tutorial* tutorial = showTutorial();
    KZS::testing::ExpectedAssertions expected;
    Recorder recorder{"ping"};
    tutorial->notifySpecificNode(nullptr, "ping");
    EXPECT_EQ(reported(), std::vector<std::string>{"node && notificationId.size() > 0"});
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts().front().value("notificationId"), "ping");
    EXPECT_TRUE(tutorial->notifyToolTouched(nullptr, "Anything", false));
}

}  // namespace
