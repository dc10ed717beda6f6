/*
 * Common ground for tests of the Christmas tutorial controller. Free helpers write guide XML, post
 * notifications and read back recorded messages and trace lines; the fixture writes a layout with
 * the nodes and timelines needed and creates the controller or puts it on the stage. SetUp writes
 * the layout, so a test adds its guide with writeGuide and then calls createTutorial or
 * showTutorial. Results are read from the shared DiagnosticsRecord, whose log recording is on
 * between SetUp and TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/view/CVarsContainer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"

namespace frosktutorialtest {

using Tutorial = NuzzlepodFroskTutorialViewController;

// Guide texts: a guide named "Guide" with the stages given.
inline std::string guide(const std::string& stages) {
    // The raw literal and the plain one after it are joined by the compiler before the first +
    // applies, so that + has a std::string on its right.
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
           "<key>guideName</key><string>Guide</string><key>stages</key><array>" +
           stages + "</array></dict></plist>";
}

// A stage ending on the next button; rest holds further keys (actions, goPrevOnBackButton).
inline std::string stage(const std::string& name, const std::string& rest = "",
                         const std::string& endType = "clickNext") {
    // endType is the last parameter though it is written before rest, so a test that wants another
    // end type has to pass rest as well, if only as "".
    return "<dict><key>stageName</key><string>" + name + "</string><key>stageEndType</key><string>" +
           endType + "</string>" + rest + "</dict>";
}

// Meant for the rest argument of stage, where it can be joined with the text from actions and
// afterBack.
inline const std::string kGoPrev = "<key>goPrevOnBackButton</key><true/>";

// One action entry; fields are (key, value XML) pairs.
inline std::string action(const std::string& type,
                          std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    // Values go in as they are and must already be XML, which is what text, integer and real are
    // for: {"value", integer(50)} adds a value key followed by an integer element holding 50. The
    // type is written even when empty.
    std::string text = "<dict><key>type</key><string>" + type + "</string>";
    for (const auto& field : fields) text += "<key>" + std::string(field.first) + "</key>" + field.second;
    return text + "</dict>";
}

inline std::string text(const std::string& value) { return "<string>" + value + "</string>"; }
inline std::string integer(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }
// std::to_string writes six decimals, so 0.25 becomes 0.250000 and anything finer than that is
// lost.
inline std::string real(float value) { return "<real>" + std::to_string(value) + "</real>"; }

// list is the output of one or more action calls simply put one after another; array entries need
// no separator.
inline std::string actions(const std::string& list) {
    return "<key>actions</key><array>" + list + "</array>";
}
inline std::string afterBack(const std::string& list) {
    return "<key>actionsAfterBack</key><array>" + list + "</array>";
}

inline void post(const std::string& name,
                 std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    KZS::NotificationData data;
    // Without fields no dictionary is made, so a test can also post a notification that carries
    // none.
    if (fields.size() > 0) {
        data.dictionary = engine::Dictionary::create();
        // setString takes the value first and the key second, the reverse of the pairs.
        for (const auto& field : fields) data.dictionary->setString(field.second, field.first);
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// Returns what was recorded since the last clear, in order; SetUp and clearDiagnostics both empty
// the record.
inline std::vector<std::string> reported() {
    std::vector<std::string> messages;
    for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
        messages.push_back(assertion.expression);
    return messages;
}

// The "QX" trace lines at level 3, in order.
inline std::vector<std::string> traces() {
    // Depends on log recording being switched on, which SetUp does; lines with another tag or
    // level are left out.
    std::vector<std::string> lines;
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        if (line.level == 3 && line.tag == "QX") lines.push_back(line.text);
    return lines;
}

// The Christmas tutorial on a layout of the test's own: every outlet bound (labels, bars,
// pressables as the layout kinds), a bar in each need parent and in the level parent, one
// blocker under the tools and one under the background, and the timelines the flow and
// the actions ask for.
class FroskTutorialTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        writeTutorialLayout();
        // Comes after the layout is written, so a test starts with an empty record whatever the
        // set-up has noted.
        KZS::DiagnosticsRecord::instance().clear();
        KZS::DiagnosticsRecord::instance().setLogRecording(true);
    }

    void TearDown() override {
        KZS::DiagnosticsRecord::instance().setLogRecording(false);
        // Both variables sit in a shared container and would carry over into the next test, so
        // they go back to 0 before the base class tears down.
        KZS::CVarsContainer::instance()->set("tutorialModeFrosk", 0);
        KZS::CVarsContainer::instance()->set("closingTutorialFrosk", 0);
        PetSceneTest::TearDown();
    }

    void writeGuide(const std::string& stages) { writeAsset("tutorial.plist", guide(stages)); }

    // Timelines of the layout besides the fixed ones.
    void writeTutorialLayout(const std::vector<std::string>& extraTimelines = {}) {
        // The help timelines are named after the guide "Guide" and the stages s1 and s2, so tests
        // fit best with those stage names. Others are added through extraTimelines, by calling
        // this again before the tutorial is made; the fixed names are then written once more along
        // with them.
        std::vector<std::string> names = {"hideSkip",
                                          "hideDarker",
                                          "hideBlocker",
                                          "GuideHelp.s1",
                                          "GuideHelpOut.s1",
                                          "GuideHelp.s2",
                                          "GuideHelpOut.s2",
                                          "itemsPanelRefresh",
                                          "toolButtonsShift",
                                          "toolButtonsShiftBack",
                                          "wave",
                                          "dance"};
        names.insert(names.end(), extraTimelines.begin(), extraTimelines.end());
        std::string sequences;
        for (const std::string& name : names) {
            // A comma goes before every entry but the first, since JSON allows none after the
            // last.
            if (!sequences.empty()) sequences += ",";
            sequences += R"({"name": ")" + name + R"(", "duration": 1.0})";
        }
        // Stored under the name the controller itself declares, which ties the test layout to the
        // class being tested.
        writeLayout(Tutorial::kLayout, R"({"name": "$name", "type": "string", "value": "tutorial"})",
                    outlets(), sequences);
    }

    Tutorial* createTutorial() {
        // model comes from the base fixture, so this must not be called before SetUp has run.
        auto* tutorial = new Tutorial(model);
        tutorial->init();
        tutorial->autorelease();
        return keep(tutorial);
    }

    // The tutorial on the stage as a scene switcher would put it there.
    Tutorial* showTutorial() {
        // The director takes its first scene through runWithScene and later ones through
        // replaceScene, so a test may show a second tutorial over the first.
        Tutorial* tutorial = createTutorial();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(tutorial));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(tutorial));
        // Gives the director one step with the new scene before the test looks at it.
        steps(1);
        return tutorial;
    }

    // The Christmas edition's own sample files over the shared ones, as its asset folder is
    // made; the tutorial's layout and guide of the test stay.
    void layEditionAssets() {
        const char* samples = std::getenv("ONDI_ASSETS_DIR");
        // A fatal check leaves just this function, not the test that called it, so the caller goes
        // on without the edition's files if the variable is unset.
        ASSERT_NE(samples, nullptr);
        // The edition folder lies beside the shared one: /x/assets leads to /x/assets-frosk. The
        // variable must not end in a slash, or the folder would be looked for inside the shared
        // one.
        const std::filesystem::path edition = std::filesystem::path(samples).parent_path() / "assets-frosk";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(edition)) {
            // The path relative to the edition folder becomes the asset name, so subfolders are
            // kept.
            const std::string name = std::filesystem::relative(entry.path(), edition).string();
            if (!entry.is_regular_file() || name == Tutorial::kLayout || name == Tutorial::kGuide) continue;
            // Read as binary so that images and sounds are copied byte for byte.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            writeAsset(name, content.str());
        }
    }

    // Stands in "(none)" when there is no current stage, so a test can compare names without
    // checking for null first.
    static std::string currentName(const Tutorial* tutorial) {
        return tutorial->getCurrentStage() ? tutorial->getCurrentStage()->getStageName() : "(none)";
    }

    // Lets a test drop what creating or showing the tutorial has recorded and look at the next
    // steps alone.
    static void clearDiagnostics() { KZS::DiagnosticsRecord::instance().clear(); }

private:
    static std::string node(const std::string& className, const std::string& member,
                            const std::string& children = "", const std::string& properties = "") {
        // Builds one JSON object and leaves out the keys whose argument is empty. node("KZNode",
        // "_help") gives {"class": "KZNode", "member": {"name": "_help"}}. children and properties
        // are lists already joined with commas, without their brackets.
        std::string text = R"({"class": ")" + className + R"(")";
        if (!member.empty()) text += R"(, "member": {"name": ")" + member + R"("})";
        if (!properties.empty()) text += R"(, "properties": [)" + properties + "]";
        if (!children.empty()) text += R"(, "children": [)" + children + "]";
        return text + "}";
    }

    // A property entry that gives a node an id, for nodes that have no member name.
    static std::string toolId(const std::string& id) {
        return R"({"name": "$toolId", "type": "string", "value": ")" + id + R"("})";
    }

    static std::string outlets() {
        // Has no member name of its own; the same text is reused under the level parent and under
        // the four need parents.
        const std::string bar = node("NuzProgressBar", "", node("KZSprite", ""));
        // Pairs of class and member name for nodes without children. _background, _tools,
        // _levelProgressParent and the need parents are missing here because they hold children
        // and are added below.
        const std::vector<std::pair<std::string, std::string>> plain = {
            {"KZNode", "_foreground"},
            {"KZNode", "_help"},
            {"KZPressableNode", "_miniGame"},
            {"KZNode", "_header"},
            {"KZNode", "_footer"},
            {"KZNode", "_headerForMiniGame"},
            {"KZNode", "_babyWants"},
            {"KZNode", "_dialogs"},
            {"KZLabelTTF", "_levelLabel"},
            {"KZLabelTTF", "_currencyLabel"},
            {"KZNode", "_character"},
            {"KZNode", "_categories"},
            {"KZNode", "_mouthNode"},
            {"NuzProgressBar", "_levelProgress"},
            {"KZLabelTTF", "_highScoreLabel"},
            {"KZLabelTTF", "_coinsLabel"},
            {"GiftNode", "_giftNode"},
            {"KZNode", "_camera"},
            {"KZNode", "_dressupPanel"},
            {"KZNode", "_gotoMarketBag"},
            {"KZSprite", "_nodeFeathers"},
            {"KZSprite", "_nodeGuitars"},
            {"KZSprite", "_nodeSpeakers"},
            {"KZSprite", "_nodeBurnt"},
            {"KZNode", "_nodeMapBank"},
            {"KZNode", "_nodeMapCinema"},
            {"KZNode", "_nodeMapHome"},
            {"KZNode", "_nodeMapMarket"},
            {"KZNode", "_nodeMapPlayground"},
            {"KZNode", "_nodeMapSalon"},
            {"KZSprite", "_hungerInfluence"},
            {"KZSprite", "_hygineInfluence"},
            {"KZSprite", "_funInfluence"},
            {"KZSprite", "_energyInfluence"},
            {"KZSprite", "_xpInfluence"},
            {"KZSprite", "_currencyInfluence"},
            {"KZNode", "_influenceDepartureNode"},
            {"KZNode", "_influenceLendingNode"},
            {"KZNode", "_influenceLendingTutorialNode"},
            {"KZNode", "_touchBlocker"},
            {"KZNode", "_debugManager"},
            {"KZNode", "_loadingScreen"},
            {"KZPressableNode", "_nodeDecorations"},
            {"KZNode", "_homeCloseButton"},
            {"KZNode", "_tutorialInstructions"},
            {"KZLabelTTF", "_stageLabel"},
            {"KZSprite", "_waterTap"},
            {"KZNode", "_sheetsBtn"},
            {"KZNode", "_currencyParent"},
            {"KZNode", "_lampNode"},
            {"KZNode", "_midButtonsParent"},
            {"KZNode", "_helpParent"},
            {"KZPressableSprite", "_tutorialSkip"},
            {"KZPressableSprite", "_homeButton"}};
        // Comes first and so has no comma before it; the nodes added after it bring their own. Its
        // blocker carries an id and no member name.
        std::string text = node("KZNode", "_background", node("KZNode", "", "", toolId("_characterBlocker")));
        text += "," + node("KZNode", "_tools",
                           node("KZNode", "", "", toolId("_dressupPanelBlocker")) + "," +
                               node("KZNode", "", "", toolId("closeDUPanel")));
        for (const auto& entry : plain) text += "," + node(entry.first, entry.second);
        text += "," + node("KZSprite", "_levelProgressParent", bar);
        // The need parents are pressable nodes, unlike the level parent, and each holds a bar.
        for (const char* need :
             {"_needParentFun", "_needParentHunger", "_needParentHygiene", "_needParentEnergy"})
            text += "," + node("KZPressableNode", need, bar);
        return text;
    }
};

}  // namespace frosktutorialtest
