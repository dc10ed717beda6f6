#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kzs/view/CVarsContainer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZPressableSprite.h"

namespace {

using namespace frosktutorialtest;

class NuzzlepodFroskTutorialViewControllerTest : public FroskTutorialTest {};

// Every outlet is bound by its name, and the guide's first stage is current.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, InitBindsTheLayoutAndEntersTheFirstStage) {
    writeGuide(stage("s1") + stage("s2"));
    Tutorial* tutorial = createTutorial();
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("tutorialModeFrosk"), 1.0f);
    EXPECT_EQ(currentName(tutorial), "s1");
    const std::vector<std::string>& outlets = Tutorial::outletNames();
    EXPECT_EQ(std::set<std::string>(outlets.begin(), outlets.end()).size(), 61u);
    EXPECT_EQ(outlets[43], "_loadingScreen");
    EXPECT_EQ(outlets[44], "_levelProgressParent");
    for (const std::string& name : Tutorial::nodeNames()) {
        if (name == "_tempXpNode") continue;
        EXPECT_NE(tutorial->getNode(name), nullptr) << name;
    }
    EXPECT_EQ(Tutorial::nodeNames().size(), 51u);
    EXPECT_NE(tutorial->_loadingScreen, nullptr);
    EXPECT_NE(tutorial->_tutorialSkip, nullptr);
    EXPECT_EQ(Tutorial::firstMenuBindings().size() + Tutorial::lastMenuBindings().size(), 16u);
    EXPECT_EQ(Tutorial::observerBindings().size(), 19u);
    EXPECT_EQ(tutorial->getGameCharacter(true), &model);
    EXPECT_EQ(tutorial->getCurrentLocation(), "livingroom");
}

}  // namespace
