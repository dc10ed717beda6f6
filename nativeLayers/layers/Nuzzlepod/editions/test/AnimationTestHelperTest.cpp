/*
 * Drives the animation tester's helper by notifications, as the widgets of its panel would, and
 * checks which timelines it lists, runs, pauses and follows. The fixture builds a scene from a
 * layout with timelines of known lengths, then hands the helper two recording lists and, box by
 * box, the check boxes. The scene writes down the calls it gets from the helper, so a test
 * compares that record with the helper's own state. Tests that need timelines open the category
 * first. The last test swaps these parts for the sample panel and its real widgets.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/AnimationTestHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/KZCheckBoxNode.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZDropDownList.h"
#include "nodes/ObjectNotification.h"

namespace {

using scenetest::SceneTest;
using Calls = std::vector<std::string>;

// A scene whose timelines are real and whose calls from the helper are written down.
class RecordingScene : public NuzzlepodBaseViewController {
public:
    // Recorded and then passed on, so the timeline really runs and reaches its end. The stop,
    // pause and resume calls below are recorded without being passed on, so they don't hold the
    // scene's timelines.
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override {
        calls.push_back("run " + name);
        NuzzlepodBaseViewController::runAnimation(name, node, tween);
    }
    void stopRunningAnimation(std::string name) override { calls.push_back("stop " + name); }
    void pauseAllViewVisualEffects() override { calls.push_back("pause all"); }
    void resumeAllViewVisualEffects() override { calls.push_back("resume all"); }
    void pauseAllVisualEffectsIncludingChildren(engine::Node*) override { calls.push_back("pause layer"); }
    void resumeAllVisualEffectsIncludingChildren(engine::Node*) override { calls.push_back("resume layer"); }

    Calls calls;
};

// A list that keeps what it is given to show.
class RecordingList : public KZDropDownList {
public:
    // Drops what was kept before, so the two vectors show the last list sent. The data has to
    // carry a dictionary; one without an "items" array leaves both vectors empty.
    void fillElements(const KZS::NotificationData& data) override {
        ids.clear();
        texts.clear();
        auto* items = dynamic_cast<engine::Array*>(data.dictionary->objectForKey("items"));
        for (std::size_t index = 0; items && index < items->count(); ++index) {
            auto* element = dynamic_cast<KZDropDownElement*>(items->objectAtIndex(index));
            ids.push_back(element->getId());
            texts.push_back(element->getText());
        }
    }
    std::vector<std::string> ids;
    std::vector<std::string> texts;
};

class AnimationTestHelperTest : public SceneTest {
protected:
    // The order matters: the layout is written before the scene is made from it, and the helper
    // exists before the lists are announced, since it gets hold of them by notification.
    void SetUp() override {
        SceneTest::SetUp();
        // Each timeline covers a case: walk passes a minute, intro has a chain that ends, loop
        // chains to itself, a1 and a2 chain to each other, near59 rounds up into the next minute,
        // and the capital in Zoom shows the byte order.
        writeLayout(
            "ccb/testerScene.ccbi", R"({"name": "$name", "type": "string", "value": "testerScene"})", "",
            R"({"name": "walk", "duration": 75.5}, {"name": "intro", "duration": 1.0, "chainedSequence": "outro"},
                       {"name": "outro", "duration": 2.0}, {"name": "loop", "duration": 0.5, "chainedSequence": "loop"},
                       {"name": "a1", "duration": 0.2, "chainedSequence": "a2"},
                       {"name": "a2", "duration": 0.3, "chainedSequence": "a1"},
                       {"name": "near59", "duration": 59.99}, {"name": "Zoom", "duration": 0.1})");
        scene = keep(new RecordingScene);
        scene->autorelease();
        ASSERT_TRUE(scene->initWithCcbNamed("ccb/testerScene.ccbi"));
        show(scene);
        helper = keep(new AnimationTestHelper(*scene, model));
        helper->autorelease();
        categories = list("categoryDropDownLoaded");
        animations = list("animationsDropDownLoaded");
        // The boxes are made here but not announced. The helper first hears of one when check()
        // posts for it.
        for (const char* name : {"play", "pause", "loop", "sort", "showDelay"})
            boxes[name] = keep(KZCheckBoxNode::create());
    }

    RecordingList* list(const std::string& loaded) {
        auto* made = keep(new RecordingList);
        made->autorelease();
        made->init();
        postObjectNotification(loaded, made);
        return made;
    }

    // The box is switched before its notification goes out, so whoever reads it on hearing the
    // notification finds the new state.
    void check(const std::string& box, bool checked) {
        static const std::map<std::string, std::string> names = {{"play", "playTimelineValueChanged"},
                                                                 {"pause", "pauseTimelineValueChanged"},
                                                                 {"loop", "loopAnimationsValueChanged"},
                                                                 {"sort", "sortAnimationsValueChanged"},
                                                                 {"showDelay", "showDelayValueChanged"}};
        boxes[box]->setChecked(checked);
        postObjectNotification(names.at(box), boxes[box]);
    }

    // A fresh element carrying the id is enough for a press; it need not be one of those the list
    // was filled with.
    void choose(const std::string& notification, const std::string& id) {
        KZDropDownElement* element = AnimationTestHelper::createDropDownElement(id, id);
        postObjectNotification(notification, element);
    }

    void openCategory() { choose("categoryDropDownElementPressed", "testerScene"); }

    // The text comes with the edit box's return, and the apply press follows it, so that the new
    // pattern is there to be applied.
    void filter(const std::string& text) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(engine::String::create(text), "text");
        KZS::NotificationCenter::sharedNotificationCenter()->post("editAnimations.return", data, nullptr);
        KZS::NotificationCenter::sharedNotificationCenter()->post("ApplySettings.pressed", nullptr);
    }

    // Announces the end by hand, so a test can finish intro without waiting out its second.
    static void end(const std::string& timeline) {
        KZS::NotificationCenter::sharedNotificationCenter()->post(timeline + ".end", nullptr);
    }

    RecordingScene* scene = nullptr;
    AnimationTestHelper* helper = nullptr;
    RecordingList* categories = nullptr;
    RecordingList* animations = nullptr;
    std::map<std::string, KZCheckBoxNode*> boxes;
};

TEST_F(AnimationTestHelperTest, CategoriesAndTimelinesAreListedSortedByteWise) {
    helper->sendCategories();
    EXPECT_EQ(categories->ids, std::vector<std::string>{"testerScene"});
    openCategory();
    // Capitals come before small letters in byte order, so Zoom leads the list.
    EXPECT_EQ(animations->ids,
              (std::vector<std::string>{"Zoom", "a1", "a2", "intro", "loop", "near59", "outro", "walk"}));
    EXPECT_EQ(animations->texts, animations->ids);
    check("showDelay", true);
    check("sort", true);
    // The third figure counts frames at 30 a second: 0.1 seconds give 3. The order is not that of
    // the shown text, in which the "[0 : 0 : 15]" of a1 would come before the "[0 : 0 : 3]" of
    // Zoom.
    EXPECT_EQ(animations->texts.front(), "[0 : 0 : 3] Zoom");
    // The length goes into the text alone. The id stays the bare name, which is what a choice is
    // made by.
    EXPECT_EQ(animations->ids.front(), "Zoom");
}

TEST_F(AnimationTestHelperTest, LengthsAddTheChainUntilItEndsOrComesBack) {
    openCategory();
    // Figures are minutes, seconds and frames. 75.5 seconds give 1, 15 and 15; intro adds outro, 1
    // + 2 = 3 seconds; loop counts itself once; a1 adds a2, 0.2 + 0.3 = 0.5 seconds, and stops
    // where the chain comes back to a1. near59 has 59.99 * 30 = 1799.7 frames, rounded to 1800, a
    // full minute.
    const std::pair<const char*, const char*> cases[] = {
        {"walk", "[1 : 15 : 15] "}, {"intro", "[0 : 3 : 0] "}, {"outro", "[0 : 2 : 0] "},
        {"loop", "[0 : 0 : 15] "},  {"a1", "[0 : 0 : 15] "},   {"near59", "[1 : 0 : 0] "},
    };
    for (const auto& c : cases) {
        const AnimationTestHelper::Timeline* timeline = helper->getCCBSequenceFromName(c.first);
        ASSERT_NE(timeline, nullptr) << c.first;
        EXPECT_EQ(helper->getDelayInfo(*timeline), c.second) << c.first;
    }
}

TEST_F(AnimationTestHelperTest, TheFilterKeepsMatchingNamesAndAMalformedPatternShowsNothing) {
    openCategory();
    // A pattern matches anywhere in a name unless it is anchored, and an empty one keeps all
    // names. The unclosed group and the reversed range are malformed: they empty the list without
    // throwing, and the last row shows that the next good pattern works again.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"^a", {"a1", "a2"}},
        {"o$", {"intro", "outro"}},
        {"", {"Zoom", "a1", "a2", "intro", "loop", "near59", "outro", "walk"}},
        {"(", {}},
        {"[z-a]", {}},
        {"walk", {"walk"}},
    };
    for (const auto& c : cases) {
        EXPECT_NO_THROW(filter(c.first)) << c.first;
        // The text is kept as typed, even when it can't be used as a pattern.
        EXPECT_EQ(helper->getIgnoreChars(), c.first);
        EXPECT_EQ(animations->ids, c.second) << '"' << c.first << '"';
    }
}

TEST_F(AnimationTestHelperTest, PlayPauseAndResumeFollowThePlayBox) {
    struct Step {
        const char* action;  // "play", "unplay", "select"
        const char* timeline;
        int state;
        Calls calls;
    };
    // The rows are one story, each starting from the state the row before left. Unchecking play
    // pauses the layer but keeps the state at PLAYING, so the next check resumes intro instead of
    // running it again. Choosing walk stops intro, and the next play first lets the layer go on
    // and then runs walk.
    const Step steps_[] = {
        {"unplay", "", AnimationTestHelper::STOPPED, {}},
        {"select", "intro", AnimationTestHelper::STOPPED, {}},
        {"play", "", AnimationTestHelper::PLAYING, {"run intro"}},
        {"unplay", "", AnimationTestHelper::PLAYING, {"pause layer"}},
        {"play", "", AnimationTestHelper::RESUMED, {"resume layer"}},
        {"select", "walk", AnimationTestHelper::STOPPED, {"stop intro"}},
        {"play", "", AnimationTestHelper::PLAYING, {"resume layer", "run walk"}},
        {"select", "outro", AnimationTestHelper::STOPPED, {"stop walk"}},
    };
    openCategory();
    choose("animationsDropDownElementPressed", "a1");  // a first choice, made while stopped
    for (const Step& step : steps_) {
        // Cleared for each step, so a row lists just the calls of its own action.
        scene->calls.clear();
        const std::string action = step.action;
        if (action == "select")
            choose("animationsDropDownElementPressed", step.timeline);
        else
            check("play", action == "play");
        EXPECT_EQ(helper->getPlaybackState(), step.state) << step.action << " " << step.timeline;
        EXPECT_EQ(scene->calls, step.calls) << step.action << " " << step.timeline;
        if (action == "select") {
            EXPECT_EQ(helper->getSelectedTimeline(), step.timeline);
            EXPECT_FALSE(boxes["play"]->isChecked()) << "a new choice unchecks play";
        }
    }
}

TEST_F(AnimationTestHelperTest, TheEndOfATimelineFollowsTheChainAndTheLoop) {
    struct Case {
        const char* selected;
        bool loop;
        bool play;
        const char* ended;
        const char* tracked;  // the timeline followed afterwards
        Calls calls;
        int state;
    };
    // walk has no chain, so its end runs it again while loop and play are on, and stops it when
    // loop is off. The end of intro moves the tracking to outro without a run call, because the
    // engine plays the chain itself. With play unchecked nothing is followed, and the end of an
    // unrelated timeline changes nothing.
    const Case cases[] = {
        {"walk", true, true, "walk", "walk", {"run walk"}, AnimationTestHelper::PLAYING},
        {"intro", true, true, "intro", "outro", {}, AnimationTestHelper::PLAYING},
        {"intro", true, false, "intro", "intro", {}, AnimationTestHelper::PLAYING},
        {"intro", false, true, "intro", "outro", {}, AnimationTestHelper::PLAYING},
        {"walk", false, true, "walk", "walk", {}, AnimationTestHelper::STOPPED},
        {"walk", false, true, "nothing", "walk", {}, AnimationTestHelper::PLAYING},
    };
    openCategory();
    for (const Case& c : cases) {
        // Both boxes are put back first, so that a case doesn't inherit the loop or the playback
        // of the one before.
        check("loop", false);
        check("play", false);
        choose("animationsDropDownElementPressed", c.selected);
        check("loop", c.loop);
        check("play", true);
        // Switched without a notification: the helper isn't told, so its state stays PLAYING, and
        // the end of the timeline shows that it looks at the box itself.
        if (!c.play) boxes["play"]->setChecked(false);
        scene->calls.clear();
        end(c.ended);
        EXPECT_EQ(helper->getLastPlayedAnimationSequence(), c.tracked)
            << c.selected << " " << c.loop << c.play;
        EXPECT_EQ(scene->calls, c.calls) << c.selected << " " << c.loop << c.play;
        EXPECT_EQ(helper->getPlaybackState(), c.state) << c.selected << " " << c.loop << c.play;
    }
}

TEST_F(AnimationTestHelperTest, ALoopedChainPlaysThroughAndStartsAgainOverDirectorSteps) {
    openCategory();
    choose("animationsDropDownElementPressed", "intro");
    check("loop", true);
    check("play", true);
    // The ends come from the running timelines here, not from end(): intro takes 1 second and the
    // chained outro 2 more.
    wait(1.0);
    EXPECT_EQ(helper->getLastPlayedAnimationSequence(), "outro") << "the engine plays the chain";
    EXPECT_TRUE(scene->isAnimationRunning("outro"));
    scene->calls.clear();
    wait(2.0);
    EXPECT_EQ(scene->calls, Calls{"run intro"}) << "the end of the chain starts the chosen timeline again";
    EXPECT_EQ(helper->getLastPlayedAnimationSequence(), "intro");
}

TEST_F(AnimationTestHelperTest, ThePauseBoxHoldsTheSceneButTheTestedTimeline) {
    check("pause", true);
    EXPECT_EQ(scene->calls, (Calls{"pause all"}));
    EXPECT_TRUE(helper->getPauseAnimations());
    // The state changes although no timeline was chosen or played.
    EXPECT_EQ(helper->getPlaybackState(), AnimationTestHelper::RESUMED);
    check("pause", false);
    EXPECT_EQ(scene->calls.back(), "resume all");
    EXPECT_FALSE(helper->getLoopAnimations()) << "a box never heard of answers false";
}

TEST_F(AnimationTestHelperTest, TheSamplePanelReachesTheHelperThroughItsWidgets) {
    const char* samples = std::getenv("ONDI_ASSETS_DIR");
    // Without the sample folder the test fails instead of being skipped.
    ASSERT_NE(samples, nullptr);
    KZS::CMService::setResourcePath(samples);
    KZLayer* panel =
        scene->tryLoadLayer(scene->getView(), "ccb/CCBs/UI/animationTester.ccbi", 1, false, false);
    ASSERT_NE(panel, nullptr);
    steps(2);
    helper->sendCategories();
    steps(1);
    auto* category =
        dynamic_cast<KZDropDownList*>(KZLayer::getChildByProperty(panel, "toolId", "categoryDropDown"));
    ASSERT_NE(category, nullptr);
    ASSERT_NE(category->getElement(0), nullptr) << "the categories reached the panel's list";
    EXPECT_EQ(helper->getSelectedCategory(), category->getElement(0)->getId())
        << "the first category is chosen";
    auto* filterBox = dynamic_cast<KZEditBox*>(KZLayer::getChildByProperty(panel, "name", "editAnimations"));
    ASSERT_NE(filterBox, nullptr);
    filterBox->beginEditing();
    filterBox->insertText("(");
    // Pressing return is enough to hand over the text; no apply press is needed for that.
    filterBox->pressReturn();
    EXPECT_EQ(helper->getIgnoreChars(), "(");
    auto* play = dynamic_cast<KZCheckBoxNode*>(KZLayer::getChildByProperty(panel, "toolId", "playTimeline"));
    ASSERT_NE(play, nullptr);
    // This box posts its own change, unlike the bare ones that check() has to speak for.
    play->setChecked(true);
    EXPECT_TRUE(helper->getPlayTimeline()) << "the box is attached when it first speaks";
}

}  // namespace
