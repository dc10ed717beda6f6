/*
 * Feeds small plist texts to OndiTutorialStageFile and checks what it answers. Each test writes or
 * removes tutorial.plist among the fixture's assets, asks for a stage by index and then compares
 * the tutorial-wide values, the room experience or the stored statuses. The stage is asked for
 * before those other values throughout, so the tests don't show what the getters give on their
 * own. One table covers fresh readers, while a later test keeps a single reader across several
 * versions of the file to show what survives a new read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/OndiTutorialStageFile.h"

namespace {

// The argument is the inside of the top-level dictionary, so it must be key and value pairs. An
// empty argument still gives a well-formed file, which is a different case from no file.
std::string plist(const std::string& root) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + root + "</dict></plist>";
}

// Stage 0 fills all three animation lists and stage 1 has only a name. Text10 leaves out both
// times to reach their defaults. Keys such as repeateEvery must keep this spelling, because the
// tests expect the reader to find them under it.
const char* const kTwoStages = R"(<key>stages</key><array>
    <dict><key>stageName</key><string>wellcom</string>
      <key>animations</key><array>
        <dict><key>name</key><string>Page15</string><key>startAt</key><real>0.5</real>
              <key>repeateEvery</key><real>2</real></dict>
        <dict><key>name</key><string>Text10</string></dict>
      </array>
      <key>leaveAnimations</key><array>
        <dict><key>name</key><string>Text10Out</string><key>startAt</key><real>4</real></dict>
      </array>
      <key>eventsAnimations</key><array><dict><key>name</key><string>hideDarker</string></dict></array>
    </dict>
    <dict><key>stageName</key><string>food</string></dict>
  </array>)";

using StageFileTest = scenetest::SceneTest;

TEST_F(StageFileTest, StagesAndTutorialWideValuesFromFixtureFiles) {
    // One row holds the file body, the stage index to ask for and the expected answers. A null
    // root removes the file, while an empty one writes an empty dictionary.
    struct Case {
        const char* what;
        const char* root;  // null: no file
        int index;
        const char* stageName;
        std::size_t animations;
        int stageCount, endStage, finishLocation, exitStep;
        std::map<std::string, int> rooms;
    };
    // Expected whenever the file is there but has no roomExperience.
    const std::map<std::string, int> defaults = {
        {"kitchen", 40}, {"dressup", 80}, {"bedroom", 120}, {"bathroom", 40}};
    // A missing file leaves zeros and no rooms, but an empty dictionary already brings 6, 1, 0 and
    // the default rooms. With two stages the valid indexes are 0 and 1, so 2 and -1 give an empty
    // stage while the count stays 2. An entry that is unnamed or not a dictionary still counts as
    // a stage. A partial roomExperience replaces the default map as a whole: kitchen 15 and garden
    // 5, with no bedroom.
    const Case cases[] = {
        {"defaults", kTwoStages, 0, "wellcom", 2, 2, 6, 1, 0, defaults},
        {"values", R"(<key>tutorialEndStageNumber</key><integer>9</integer>
                      <key>tutorialFinishLocation</key><integer>7</integer>
                      <key>exitStepNumber</key><integer>12</integer>)",
         0, "", 0, 0, 9, 7, 12, defaults},
        {"missing file", nullptr, 0, "", 0, 0, 0, 0, 0, {}},
        {"an empty dictionary", "", 0, "", 0, 0, 6, 1, 0, defaults},
        {"index past the end", kTwoStages, 2, "", 0, 2, 6, 1, 0, defaults},
        {"negative index", kTwoStages, -1, "", 0, 2, 6, 1, 0, defaults},
        {"no name", R"(<key>stages</key><array><dict><key>animations</key><array>
                         <dict><key>name</key><string>Page15</string></dict></array></dict></array>)",
         0, "", 0, 1, 6, 1, 0, defaults},
        {"a stage that is not a dictionary", R"(<key>stages</key><array><string>wellcom</string></array>)", 0,
         "", 0, 1, 6, 1, 0, defaults},
        {"partial roomExperience",
         R"(<key>roomExperience</key><dict><key>kitchen</key><integer>15</integer>
                                      <key>garden</key><integer>5</integer></dict>)",
         0,
         "",
         0,
         0,
         6,
         1,
         0,
         {{"kitchen", 15}, {"garden", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both branches replace whatever the row before left on disk.
        if (c.root)
            writeAsset("tutorial.plist", plist(c.root));
        else
            removeAsset("tutorial.plist");
        // The reader must be new for each row. It keeps its values when the file is gone, so a
        // shared one would answer the missing file row with the numbers of the row before.
        OndiTutorialStageFile file;
        const OndiTutorialStageFile::StageConfig stage = file.getStageConfig(c.index);
        EXPECT_EQ(c.stageName, stage.stageName);
        EXPECT_EQ(c.animations, stage.animations.size());
        // A stage without a name has to come back wholly empty; the table has no columns for these
        // two lists.
        if (stage.stageName.empty()) {
            EXPECT_TRUE(stage.leaveAnimations.empty());
            EXPECT_TRUE(stage.eventsAnimations.empty());
        }
        EXPECT_EQ(c.stageCount, file.getStageCount());
        EXPECT_EQ(c.endStage, file.getTutorialEndStageNumber());
        EXPECT_EQ(c.finishLocation, file.getTutorialFinishLocation());
        EXPECT_EQ(c.exitStep, file.getExitStepNumber());
        EXPECT_EQ(c.rooms, file.getRoomExperiences());
    }
}

TEST_F(StageFileTest, AnimationTimesAndTheirDefaults) {
    writeAsset("tutorial.plist", plist(kTwoStages));
    OndiTutorialStageFile file;
    const OndiTutorialStageFile::StageConfig stage = file.getStageConfig(0);
    // Stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(2u, stage.animations.size());
    EXPECT_EQ("Page15", stage.animations[0].name);
    // 0.5 and 2 are exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ(0.5f, stage.animations[0].startAt);
    EXPECT_EQ(2.0f, stage.animations[0].repeateEvery);
    // No start: due at once; no repeat: once.
    EXPECT_EQ("Text10", stage.animations[1].name);
    EXPECT_EQ(0.0f, stage.animations[1].startAt);
    EXPECT_EQ(0.0f, stage.animations[1].repeateEvery);
    // Times mean nothing outside the timed list.
    ASSERT_EQ(1u, stage.leaveAnimations.size());
    EXPECT_EQ("Text10Out", stage.leaveAnimations[0].name);
    // The fixture gives Text10Out a startAt of 4, and 0 is still expected.
    EXPECT_EQ(0.0f, stage.leaveAnimations[0].startAt);
    ASSERT_EQ(1u, stage.eventsAnimations.size());
    EXPECT_EQ("hideDarker", stage.eventsAnimations[0].name);
    // No key in the file sets timesRun, so it has to start from 0.
    for (const auto& animation : stage.animations) EXPECT_EQ(0, animation.timesRun);
    // The fixture has no roomExperience, so 40 is the kitchen default; a room without an entry
    // answers 0.
    EXPECT_EQ(40, file.getRoomExperience("kitchen"));
    EXPECT_EQ(0, file.getRoomExperience("playground"));
}

// Every question parses the file again: a changed file shows at the next stage, the exclusive
// statuses are stored again, rooms the new file leaves out keep their experience, and a file
// gone changes nothing.
TEST_F(StageFileTest, EveryQuestionReadsTheFileAgain) {
    writeAsset("tutorial.plist", plist(std::string("<key>exlusiveTutorial</key><true/>") + kTwoStages));
    OndiTutorialStageFile file;
    EXPECT_EQ("wellcom", file.getStageConfig(0).stageName);
    const char* const statuses[] = {"BathroomTutorialStatus", "PlaygroundTutorialStatus",
                                    "TapFirstTutorialStatus"};
    // After checking the first store, each status is overwritten with another value. The same
    // check further down can then pass only if the next read stores "passed" again.
    for (const char* key : statuses) {
        EXPECT_EQ("passed", KZS::UserDataCloudAdapter::instance()->get(key)) << key;
        KZS::UserDataCloudAdapter::instance()->put(key, "active", true);
    }

    writeAsset(
        "tutorial.plist",
        plist("<key>exlusiveTutorial</key><true/><key>exitStepNumber</key><integer>4</integer>"
              "<key>roomExperience</key><dict><key>bedroom</key><integer>7</integer></dict>"
              "<key>stages</key><array><dict><key>stageName</key><string>end</string></dict></array>"));
    EXPECT_EQ("end", file.getStageConfig(0).stageName);
    EXPECT_EQ(1, file.getStageCount());
    EXPECT_EQ(4, file.getExitStepNumber());
    // Bedroom goes from its default 120 to 7, while kitchen still has the 40 stored by the first
    // read.
    EXPECT_EQ(7, file.getRoomExperience("bedroom"));
    EXPECT_EQ(40, file.getRoomExperience("kitchen"));
    for (const char* key : statuses)
        EXPECT_EQ("passed", KZS::UserDataCloudAdapter::instance()->get(key)) << key;

    // This file is readable but has no exitStepNumber, so the value drops from 4 back to 0 instead
    // of being kept.
    writeAsset("tutorial.plist", plist("<key>stages</key><array/>"));
    EXPECT_EQ("", file.getStageConfig(0).stageName);
    EXPECT_EQ(0, file.getStageCount());
    EXPECT_EQ(0, file.getExitStepNumber());

    writeAsset("tutorial.plist",
               plist("<key>tutorialEndStageNumber</key><integer>9</integer>" + std::string(kTwoStages)));
    EXPECT_EQ("food", file.getStageConfig(1).stageName);
    // With the file removed the stage comes back empty, yet the count of 2 and the end stage 9
    // remain from the last successful read.
    removeAsset("tutorial.plist");
    EXPECT_EQ("", file.getStageConfig(1).stageName);
    EXPECT_EQ(2, file.getStageCount());
    EXPECT_EQ(9, file.getTutorialEndStageNumber());
    EXPECT_EQ(120, file.getRoomExperience("bedroom")) << "a file without roomExperience stores the defaults";
}

TEST_F(StageFileTest, AStatusIsLeftAloneWithoutTheExclusiveSwitch) {
    writeAsset("tutorial.plist", plist(std::string("<key>exlusiveTutorial</key><false/>") + kTwoStages));
    OndiTutorialStageFile file;
    // The result is dropped on purpose: the call is made so that the file gets read.
    file.getStageConfig(0);
    EXPECT_EQ("", KZS::UserDataCloudAdapter::instance()->get("BathroomTutorialStatus"));
    // Looks up the same key through the other service. STREQ compares the characters, where
    // EXPECT_EQ on two C strings would compare pointers.
    EXPECT_STREQ("", KZS::UserDataService::instance()->get("BathroomTutorialStatus"));
}

}  // namespace
