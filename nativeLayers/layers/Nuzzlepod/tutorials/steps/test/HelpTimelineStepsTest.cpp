/*
 * Runs a table of player actions against help timelines and checks that the action stops the
 * timeline on show. A row enters its stage, loads a made-up help layer, starts the timeline, acts
 * and then reads isAnimationRunning(). Using up a tool has to stop the help at once, while a touch
 * flag is set by hand and takes effect in the tutorial tick that follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/StepRunTest.h"

namespace {

class HelpTimelineStepsTest : public ondisteptest::StepRunTest {
protected:
    // A help layer of the room, loaded into the help outlet, with one long timeline.
    void loadHelp(const std::string& layer, const std::string& timeline) {
        // The layer "kitchenHelp" becomes ccb/test/kitchenHelp.ccbi. Its timeline lasts 10 s, so
        // it cannot run out by itself during the single 0.1 s tick of an action: if it has
        // stopped, the action stopped it.
        const std::string file = "ccb/test/" + layer + ".ccbi";
        writeAsset(file,
                   R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", )"
                   R"("value": ")" +
                       layer + R"("}]}, "sequences": [{"name": ")" + timeline + R"(", "duration": 10.0}]})");
        ASSERT_NE(tutorial->tryLoadLayer(tutorial->_help, file, 0, false, false), nullptr);
    }
};

// What the player does stops the help timeline that showed what to do.
TEST_F(HelpTimelineStepsTest, TheHelpTimelineStopsOnceThePlayerDoesWhatItShows) {
    struct Case {
        const char* stage;
        const char* layer;
        const char* timeline;
        std::function<void(ondisteptest::StepTutorial&)> act;
    };
    const Case cases[] = {
        {"food", "kitchenHelp", "KitchenHelpBottle",
         [](ondisteptest::StepTutorial& t) { t.consumeTool("MilkBottleKitchen", 1); }},
        {"foodSliderFirstUse", "kitchenHelp", "KitchenHelpBottle",
         [](ondisteptest::StepTutorial& t) { t.consumeTool("veg1", 1); }},
        {"dressUp", "dressupHelp", "dressupHelpCategoryBaby1",
         [](ondisteptest::StepTutorial& t) { t.consumeTool("Shirt1", 1); }},
        {"dressUp", "dressupHelp", "dressupHelpTool",
         [](ondisteptest::StepTutorial& t) {
             t._categoryPressed = true;
             t.tutorialTick(0.1f);
         }},
        {"dressUp", "dressupHelp", "dressupHelpCategoryBaby1",
         [](ondisteptest::StepTutorial& t) {
             t._toolTouching = true;
             t.tutorialTick(0.1f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.timeline);
        enter<ITutorialState>({c.stage, "WelcomePopUpClosed"});
        loadHelp(c.layer, c.timeline);
        tutorial->runAnimation(c.timeline, nullptr, false);
        // Without this check a timeline that had not started would pass the final one too.
        ASSERT_TRUE(tutorial->isAnimationRunning(c.timeline));
        c.act(*tutorial);
        EXPECT_FALSE(tutorial->isAnimationRunning(c.timeline));
    }
}

}  // namespace
