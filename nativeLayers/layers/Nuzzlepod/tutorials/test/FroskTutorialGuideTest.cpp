/*
 * Writes small plist guides as text, lets FroskTutorialGuide read them, and compares the chain of
 * stages, the values in their configs and the messages recorded on bad input. guide, stage and
 * named build the XML, writeAsset stores it as tutorial.plist, and loadGuide reads it back under
 * that same name. Complaints land in the shared DiagnosticsRecord, so a test that reads more than
 * once clears the record between reads where it compares messages. Tests that provoke a report
 * declare an ExpectedAssertions before the read. A reader that holds a guide does not read another
 * until it is cleared, which is why several tests make readers of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialGuide.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FakeFroskTutorialController.h"

namespace {

// root goes inside the top-level dict, so callers pass bare key and value pairs without a dict of
// their own.
std::string guide(const std::string& root) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + root + "</dict></plist>";
}

std::string stage(const std::string& body) { return "<dict>" + body + "</dict>"; }

// Both keys are written even when endType is empty: named("s", "") gives an empty stageEndType
// string, a different input from a stage that lacks the key. rest lands in the same dict after
// them. Nothing is escaped, so a name must not hold XML special characters.
std::string named(const char* name, const std::string& endType, const std::string& rest = "") {
    return stage("<key>stageName</key><string>" + std::string(name) +
                 "</string><key>stageEndType</key><string>" + endType + "</string>" + rest);
}

// Placed behind the stage under test to show that reading went on. Its name is taken by this, so a
// tested stage also called "after" makes a duplicate.
const std::string kAfter = named("after", "clickNext");

// Gives the recorded expressions in order, counted from the last clear of the record. Comparing
// the whole list also catches a message too many.
std::vector<std::string> reported() {
    std::vector<std::string> messages;
    for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
        messages.push_back(assertion.expression);
    return messages;
}

class FroskTutorialGuideTest : public scenetest::SceneTest {
protected:
    // Works on the fixture's one reader. A second call in the same test would write the new file
    // but keep the first guide, as TheGuideIsReadOnce shows.
    FroskTutorialGuide& load(const std::string& root) {
        writeAsset("tutorial.plist", guide(root));
        reader.loadGuide("tutorial.plist", &controller);
        return reader;
    }

    // Declared before reader, so it is destroyed after it: the reader has been handed a pointer to
    // this object.
    FakeFroskTutorialController controller;
    FroskTutorialGuide reader;
};

// Each check reports its message and the read goes on to the stage after it.
TEST_F(FroskTutorialGuideTest, EachCheckReportsItsMessageAndTheReadGoesOn) {
    // Shared start of the messages about a stage whose end type needs a further value; the end
    // type itself follows it.
    const std::string prefix = "Failed to read tutorial stage: stageEndType=";
    struct Case {
        std::string stages;
        std::vector<std::string> messages;
    };
    // A row pairs the XML of the first stage with the exact messages it must give, and an empty
    // list means silence. An automatic stage with no stageEndTime gives two messages, since the
    // missing value also fails the range check. With 0 or -1 the key is there and just the second
    // comes, so the time must be above zero. An unknown end type such as somethingElse passes
    // without a message.
    const Case cases[] = {
        {named("s", "clickNext"), {}},
        {stage("<key>stageEndType</key><string>clickNext</string>"),
         {"Failed to load tutorial.plist - missing stageName for stage #1"}},
        {named("after", "enterMap"),
         {"Failed to load tutorial.plist - found more then one stage with the name after"}},
        {named("s", ""), {"Failed to read tutorial stage: no stageEndType value for stage s"}},
        {stage("<key>stageName</key><string>s</string>"),
         {"Failed to read tutorial stage: no stageEndType value for stage s"}},
        {named("s", "automatic"),
         {prefix + "automatic with no stageEndTime value for stage s",
          prefix + "automatic with illegal stageEndTime value for stage s"}},
        {named("s", "automatic", "<key>stageEndTime</key><real>0</real>"),
         {prefix + "automatic with illegal stageEndTime value for stage s"}},
        {named("s", "automatic", "<key>stageEndTime</key><real>-1</real>"),
         {prefix + "automatic with illegal stageEndTime value for stage s"}},
        {named("s", "toolUse"), {prefix + "toolUse with no stageEndTools value for stage s"}},
        {named("s", "toolVisit"), {prefix + "toolVisit with no stageEndTools value for stage s"}},
        {named("s", "enterLocation"), {prefix + "enterLocation with no stageEndLocation value for stage s"}},
        {named("s", "pressNeed"), {prefix + "pressNeed with no stageEndLocation value for stage s"}},
        {named("s", "somethingElse"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        KZS::testing::ExpectedAssertions expected;
        // Drops the messages of the row before, so that reported() holds this row's alone.
        KZS::DiagnosticsRecord::instance().clear();
        // A fresh reader per row, because one that has loaded a guide would ignore the next file.
        FroskTutorialGuide guideReader;
        writeAsset("tutorial.plist",
                   guide("<key>guideName</key><string>xmas</string><key>stages</key><array>" + c.stages +
                         kAfter + "</array>"));
        guideReader.loadGuide("tutorial.plist", &controller);
        EXPECT_EQ(c.messages, reported());
        // The faulty stage is kept, not skipped: with kAfter behind it the count is 2 in all rows.
        // The fatal checks guard the pointers followed below.
        ASSERT_EQ(2u, guideReader.getStageCount());
        ASSERT_NE(nullptr, guideReader.getFirstStage()->getNext());
        EXPECT_EQ("after", guideReader.getFirstStage()->getNext()->getStageName());
        // Indexes count from 1, and the faulty stage has used up number 1.
        EXPECT_EQ(2, guideReader.getFirstStage()->getNext()->getIndex());
    }
}

TEST_F(FroskTutorialGuideTest, AMissingFileOrGuideNameIsReported) {
    KZS::testing::ExpectedAssertions expected;
    // No asset has been written in this test yet, so the load finds no file, reports it and leaves
    // the chain empty.
    reader.loadGuide("tutorial.plist", &controller);
    EXPECT_EQ((std::vector<std::string>{"Frosk tutorial - failed to load plist file"}), reported());
    EXPECT_EQ(nullptr, reader.getFirstStage());

    // Without this the comparison below would also see the message about the missing file.
    KZS::DiagnosticsRecord::instance().clear();
    // A second reader keeps this half apart from whatever the failed load left behind.
    FroskTutorialGuide nameless;
    writeAsset("tutorial.plist", guide("<key>stages</key><array>" + kAfter + "</array>"));
    nameless.loadGuide("tutorial.plist", &controller);
    EXPECT_EQ((std::vector<std::string>{"Failed to load tutorial.plist - missing guideName"}), reported());
    ASSERT_NE(nullptr, nameless.getFirstStage());
    // A missing guideName does not stop the read: the stage is built and carries an empty guide
    // name.
    EXPECT_EQ("", nameless.getFirstStage()->getGuideName());
}

TEST_F(FroskTutorialGuideTest, NoStagesLeaveTheTutorialWithoutACurrentStage) {
    // The first round has no stages key at all, the second an empty array; both must end in a null
    // first stage and a count of 0.
    for (const char* stages : {"", "<key>stages</key><array/>"}) {
        FroskTutorialGuide empty;
        writeAsset("tutorial.plist",
                   guide(std::string("<key>guideName</key><string>xmas</string>") + stages));
        empty.loadGuide("tutorial.plist", &controller);
        EXPECT_EQ(nullptr, empty.getFirstStage());
        EXPECT_EQ(0u, empty.getStageCount());
    }
}

// The second stage of a name runs in its place in the chain; a look-up finds the first.
TEST_F(FroskTutorialGuideTest, StagesAreLinkedInFileOrderAndTheFirstOfANameIsKept) {
    // The second stage named "a" draws the duplicate-name report, so it has to be announced here
    // although the text is not compared.
    KZS::testing::ExpectedAssertions expected;
    load("<key>guideName</key><string>xmas</string><key>stages</key><array>" + named("a", "clickNext") +
         named("b", "enterMap") + named("a", "pressHome") + "</array>");
    FroskTutorialStage* first = reader.getFirstStage();
    ASSERT_NE(nullptr, first);
    FroskTutorialStage* second = first->getNext();
    ASSERT_NE(nullptr, second);
    FroskTutorialStage* third = second->getNext();
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(nullptr, first->getPrev());
    EXPECT_EQ(first, second->getPrev());
    EXPECT_EQ(second, third->getPrev());
    EXPECT_EQ(nullptr, third->getNext());
    EXPECT_EQ((std::vector<int>{1, 2, 3}),
              (std::vector<int>{first->getIndex(), second->getIndex(), third->getIndex()}));
    // The name cannot tell the third stage from the first, as both are "a"; the flag from its
    // pressHome end type can.
    EXPECT_TRUE(third->getConfig().pressHome);
    EXPECT_EQ(first, reader.getStage("a"));
    EXPECT_EQ(second, reader.getStage("b"));
    EXPECT_EQ(nullptr, reader.getStage("c"));
    EXPECT_EQ("xmas", third->getGuideName());
    // The duplicate counts as well: three stages in the chain, though just two names can be looked
    // up.
    EXPECT_EQ(3u, reader.getStageCount());
}

TEST_F(FroskTutorialGuideTest, ActionsTakeTheirDefaultsAndTheLastActionReadSetsTheExitSound) {
    // One action has its keys filled in, the empty dict shows the defaults, and an after-back
    // action is there to show what reading the second list adds.
    load(R"(<key>guideName</key><string>xmas</string><key>stages</key><array><dict>
      <key>stageName</key><string>intro</string><key>stageEndType</key><string>toolUse</string>
      <key>stageEndTools</key><string>Towel, Sponge,</string><key>goPrevOnBackButton</key><true/>
      <key>actions</key><array>
        <dict><key>type</key><string>fadeInOut</string><key>name</key><string>Impressed</string>
          <key>node</key><string>_character</string><key>allowSuspend</key><true/><key>preventStop</key><true/>
          <key>sound</key><string>pop.mp3</string><key>exitSound</key><string>bye.mp3</string>
          <key>value</key><integer>4</integer><key>duration</key><real>1.5</real><key>size</key><integer>1</integer>
          <key>startAt</key><real>0.25</real><key>repeateEvery</key><real>2</real></dict>
        <dict/>
      </array>
      <key>actionsAfterBack</key><array>
        <dict><key>type</key><string>animation</string><key>name</key><string>giggle1</string>
          <key>exitSound</key><string>back.mp3</string></dict>
      </array></dict></array>)");
    FroskTutorialStage* intro = reader.getFirstStage();
    ASSERT_NE(nullptr, intro);
    const TutorialStageConfig& config = intro->getConfig();
    ASSERT_EQ(2u, config.actions.size());
    const TutorialAction& full = config.actions[0];
    EXPECT_EQ("fadeInOut", full.type);
    EXPECT_EQ("Impressed", full.name);
    EXPECT_EQ("_character", full.node);
    EXPECT_TRUE(full.allowSuspend);
    EXPECT_TRUE(full.preventStop);
    EXPECT_EQ("pop.mp3", full.sound);
    EXPECT_EQ(4, full.value);
    // Exact float comparison holds here because 1.5, 0.25 and 2 have exact binary forms.
    EXPECT_EQ(1.5f, full.duration);
    EXPECT_EQ(1, full.size);
    EXPECT_EQ(0.25f, full.startAt);
    EXPECT_EQ(2.0f, full.repeateEvery);
    const TutorialAction& bare = config.actions[1];
    EXPECT_EQ("", bare.type);
    EXPECT_EQ(TutorialAction::kNoValue, bare.value);
    // The number is pinned next to the constant, so changing kNoValue alone makes this test fail.
    EXPECT_EQ(-9999, bare.value);
    EXPECT_EQ(3.7f, bare.duration);
    EXPECT_EQ(2, bare.size);
    EXPECT_EQ(0.0f, bare.startAt);
    EXPECT_EQ(0.0f, bare.repeateEvery);
    EXPECT_FALSE(bare.allowSuspend);
    EXPECT_EQ(0, bare.timesRun);
    ASSERT_EQ(1u, config.actionsAfterBack.size());
    // Timelines stopped on leaving: every name without preventStop, empty ones too, in reading order.
    EXPECT_EQ((std::vector<std::string>{"", "giggle1"}), config.stopOnExit);
    // fadeInOut sets bye.mp3 first; the after-back action is read later and replaces it with
    // back.mp3.
    EXPECT_EQ("back.mp3", intro->getExitSound());
    EXPECT_TRUE(config.toolEnd);
    // The list is cut at the commas and not trimmed: "Towel, Sponge," gives "Towel", " Sponge"
    // with its leading space, and an empty last entry after the final comma.
    EXPECT_EQ((std::vector<std::string>{"Towel", " Sponge", ""}), config.stageEndTools);
    EXPECT_TRUE(intro->getGoPrevOnBackButton());
    EXPECT_TRUE(config.animations.empty());
}

TEST_F(FroskTutorialGuideTest, EachEndTypeSetsItsOwnFlagAndValues) {
    // Stages "a" and "d" also carry a key that belongs to another end type, to show that such a
    // key is not taken over.
    load("<key>guideName</key><string>xmas</string><key>stages</key><array>" +
         named("a", "automatic",
               "<key>stageEndTime</key><real>2.5</real><key>stageEndLocation</key><string>x</string>") +
         named("b", "enterLocation", "<key>stageEndLocation</key><string>kitchen</string>") +
         named("c", "pressNeed", "<key>stageEndLocation</key><string>bedroom</string>") +
         named("d", "collectXp", "<key>stageEndTime</key><real>3</real>") + "</array>");
    const TutorialStageConfig& a = reader.getStage("a")->getConfig();
    EXPECT_TRUE(a.automatic);
    EXPECT_EQ(2.5f, a.stageEndTime);
    EXPECT_EQ("", a.stageEndLocation);
    const TutorialStageConfig& b = reader.getStage("b")->getConfig();
    EXPECT_TRUE(b.enterLocation);
    EXPECT_EQ("kitchen", b.stageEndLocation);
    EXPECT_FALSE(b.pressNeed);
    const TutorialStageConfig& c = reader.getStage("c")->getConfig();
    EXPECT_TRUE(c.pressNeed);
    // pressNeed reads the same stageEndLocation key as enterLocation but stores it in
    // pressNeedLocation, leaving stageEndLocation empty.
    EXPECT_EQ("bedroom", c.pressNeedLocation);
    EXPECT_EQ("", c.stageEndLocation);
    const TutorialStageConfig& d = reader.getStage("d")->getConfig();
    EXPECT_TRUE(d.collectXp);
    EXPECT_FALSE(d.automatic);
    // collectXp ignores the 3 given in the file, so the time stays at its default.
    EXPECT_EQ(0.0f, d.stageEndTime);
}

TEST_F(FroskTutorialGuideTest, TheGuideIsReadOnce) {
    load("<key>guideName</key><string>xmas</string><key>stages</key><array>" + named("a", "clickNext") +
         "</array>");
    FroskTutorialStage* first = reader.getFirstStage();
    // The new file has another name and no stages, so a second read would change both things
    // checked below.
    writeAsset("tutorial.plist", guide("<key>guideName</key><string>other</string>"));
    reader.loadGuide("tutorial.plist", &controller);
    // Compares addresses: the very same stage object must still be there, not an equal one built
    // again.
    EXPECT_EQ(first, reader.getFirstStage());
    EXPECT_EQ("xmas", reader.getGuideName());
    // clear must empty the chain and the look-up by name together, or getStage would hand out a
    // stage that the chain has dropped.
    reader.clear();
    EXPECT_EQ(nullptr, reader.getFirstStage());
    EXPECT_EQ(nullptr, reader.getStage("a"));
}

}  // namespace
