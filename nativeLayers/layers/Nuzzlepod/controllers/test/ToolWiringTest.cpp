/*
 * Checks two links between game screens and care tools: that a screen's layout can create a tool
 * node, and that a tool can tell a tutorial screen from a plain one. Both tests use minimal
 * screens built on the common base controller.
 */
#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZBasicToolSprite.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/NuzzlepodTutorialInterface.h"

namespace {

using scenetest::SceneTest;

class Screen : public NuzzlepodBaseViewController {
public:
    static Screen* create() { return engine::createAutoreleased<Screen>(); }
};

// Differs from Screen solely by the second base class, so a different isTutorial answer can come
// from nothing else.
class TutorialScreen : public NuzzlepodBaseViewController, public NuzzlepodTutorialInterface {
public:
    static TutorialScreen* create() { return engine::createAutoreleased<TutorialScreen>(); }
};

class ToolWiringTest : public SceneTest {};

TEST_F(ToolWiringTest, AGameScreenLoadsCareToolsFromItsLayout) {
    writeLayout("ccb/room.ccbi", "",
                R"({"class": "KZBasicToolSprite",
                    "properties": [{"name": "$toolId", "type": "string", "value": "Milk"},
                                   {"name": "$toolTargetIds", "type": "string", "value": "mouth"}]})");
    Screen* screen = keep(Screen::create());
    ASSERT_TRUE(screen->initWithCcbNamed("ccb/room.ccbi"));
    // Asserted rather than expected, because the next check reads child 0 and needs it to exist.
    ASSERT_EQ(screen->getView()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Nuzzlepod::KZBasicToolSprite*>(screen->getView()->getChildren().at(0)), nullptr)
        << "the screen's loader library knows the care tools";
}

TEST_F(ToolWiringTest, ToolsTellATutorialScreenByItsMark) {
    Nuzzlepod::ToolControllerInterface* plain = keep(Screen::create());
    Nuzzlepod::ToolControllerInterface* tutorial = keep(TutorialScreen::create());
    EXPECT_FALSE(plain->isTutorial());
    EXPECT_TRUE(tutorial->isTutorial());
}

}  // namespace
