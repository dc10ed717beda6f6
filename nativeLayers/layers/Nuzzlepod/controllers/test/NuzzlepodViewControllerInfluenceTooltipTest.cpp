/*
 * Posts CreateInfluence notifications to a shown LifeEdition scene and follows what becomes of
 * them. A need is applied through the model straight away, while coins become sprites in the
 * header and wait for a tap. The tooltip test then watches the _helpInfluence node over time until
 * a touch dismisses it.
 */
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nodes/KZSprite.h"

namespace {

using scenetest::LifeEdition;
using ::testing::_;
using ::testing::Return;

// All fields travel as text, the id included: "7" arrives at the model as the number 7. The value
// comes first in setString and the key second.
void postInfluence(const std::string& id, const std::string& influencee) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(id, "influenceId");
    payload->setString(influencee, "influenceeId");
    payload->setString("5", "influenceValue");
    payload->setString("1", "influenceSize");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post("CreateInfluence", data, nullptr);
}

class NuzzlepodViewControllerInfluenceTooltipTest : public scenetest::LifeSceneTest {
protected:
    // Gives the scene's coin node a real 40 by 40 picture before any influence is posted, so the
    // coin sprites have a look to be made from.
    LifeEdition* showSceneWithCoinLook() {
        writePng("icons/coin.png", 40, 40);
        LifeEdition* scene = showLifeScene();
        auto* coins = static_cast<KZSprite*>(scene->getOutlet("_currencyInfluence"));
        engine::Sprite* picture = engine::Sprite::create("icons/coin.png");
        coins->setTexture(picture->getTexture());
        coins->setTextureRect(picture->getTextureRect());
        return scene;
    }
};

TEST_F(NuzzlepodViewControllerInfluenceTooltipTest, APendingNeedInfluenceWithoutASpriteIsAppliedAtOnce) {
    LifeEdition* scene = showSceneWithCoinLook();
    EXPECT_CALL(model, applyInfluence(7));
    EXPECT_CALL(model, applyInfluence(8)).Times(0);
    postInfluence("7", "Hunger");
    postInfluence("8", "Coins");
    // The header has other children too, so they are told apart by type. One sprite is left, for
    // the coins; the need has none.
    int sprites = 0;
    for (engine::Node* child : scene->getOutlet("_header")->getChildren())
        sprites += dynamic_cast<InfluenceSprite*>(child) != nullptr;
    EXPECT_EQ(sprites, 1) << "the coins wait for their tap";
}

// Three coins wait in the header for a new player: the tooltip shows over each in turn, 4 s
// apart and for 3 s, until one of them is touched.
TEST_F(NuzzlepodViewControllerInfluenceTooltipTest, TheTooltipVisitsEachWaitingInfluenceUntilOneIsTouched) {
    NuzzlepodViewController::setPlaygroundTutorialNotStarted();
    LifeEdition* scene = showSceneWithCoinLook();
    for (const char* id : {"1", "2", "3"}) postInfluence(id, "Coins");
    wait(2);
    engine::Node* tooltip = scene->getOutlet("_helpInfluence");
    // Hidden by hand after the coins have had 2 s, so the phases below are timed from the call
    // that follows.
    tooltip->setVisible(false);
    scene->updateInfuenceTutorial(0);
    struct Phase {
        double until;
        bool shown;
    };
    double now = 0;
    // With 4 s per influence and 3 s of showing, the tooltip is up from 0 to 3, from 4 to 7 and
    // again from 8. The samples lie 0.1 to 0.2 s beside these changes to leave room for the step
    // length.
    for (const Phase& phase : {Phase{0.2, true}, Phase{2.9, true}, Phase{3.2, false}, Phase{3.9, false},
                               Phase{4.2, true}, Phase{7.2, false}, Phase{8.2, true}}) {
        wait(phase.until - now);
        now = phase.until;
        EXPECT_EQ(tooltip->isVisible(), phase.shown) << "at " << phase.until << " s";
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post("InfluenceSprite.touchBegan", nullptr);
    EXPECT_FALSE(tooltip->isVisible());
    EXPECT_TRUE(scene->isInfluenceTooltipDismissed());
    // Asking for the tutorial again must not bring the tooltip back: the dismissal outlasts the
    // touch.
    scene->updateInfuenceTutorial(0);
    wait(1);
    EXPECT_FALSE(tooltip->isVisible()) << "not again in this scene";
}

}  // namespace
