/*
 * Drives the view nodes as a running scene would: each test writes the images or layouts it needs,
 * builds nodes, sends them properties or notifications, runs frames with steps() and reads the
 * result back. The first tests take one node kind at a time. The dress-up tests share a scene with
 * two hats and a shirt, change it by posting notifications, and check both what is visible and
 * what is saved. Several settings live in statics or singletons and outlast a test, among them the
 * empty image's name, the worn garments and the preview limiter.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/textures/Texture2D.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/DressupHelper.h"
#include "kzs/view/FocusGrabber.h"
#include "kzs/view/KZColorDressUpNode.h"
#include "kzs/view/KZDressUpNode.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLayerLoader.h"
#include "kzs/view/KZMusicFade.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/KZSpriteBase.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using NodeClassTest = viewtest::ViewTest;

// A sprite without a texture counts as size zero, so a failed load shows up as a wrong size in the
// expectation instead of a null dereference.
engine::Size sizeOf(engine::Sprite* sprite) {
    engine::Texture2D* texture = sprite->getTexture();
    return texture ? texture->getContentSize() : engine::Size::ZERO;
}

TEST_F(NodeClassTest, SpriteOnDemandShowsTheEmptyImageUntilAskedFor) {
    writePng("empty.png", 2, 2);
    writePng("hat.png", 30, 40);
    KZSpriteBase::setEmptyTextureFilename("empty.png");
    KZSpriteBase* sprite = KZSpriteBase::create();
    sprite->setOnDemand(true);
    // On demand is already set, so this only stores the name and the 2x2 placeholder stays. The
    // later loadIfNotLoading() loads on the spot: isLoaded() is true and the size 30x40 without a
    // frame being run.
    sprite->setFrameToLoad("hat.png");
    EXPECT_EQ(sizeOf(sprite), engine::Size(2, 2));
    EXPECT_FALSE(sprite->isLoaded());
    sprite->loadIfNotLoading();
    EXPECT_TRUE(sprite->isLoaded());
    EXPECT_EQ(sizeOf(sprite), engine::Size(30, 40));
    // The name is static and would otherwise still point at this test's image in the tests that
    // follow.
    KZSpriteBase::setEmptyTextureFilename("");
}

TEST_F(NodeClassTest, AsynchronousSpriteLoadsInTheNextFrame) {
    writePng("hat.png", 30, 40);
    KZSpriteBase* sprite = KZSpriteBase::create();
    sprite->setFrameToLoad("hat.png");
    sprite->setOnDemand(true);  // after the frame: it is dropped until asked for
    EXPECT_FALSE(sprite->isLoaded());
    sprite->setAsynchronousLoad(true);
    runScene()->addChild(sprite);
    sprite->loadIfNotLoading();
    // A second request while the first is pending must change nothing: the sprite still reports
    // loading, and the single frame that follows completes it.
    sprite->loadIfNotLoading();
    EXPECT_TRUE(sprite->isLoading());
    steps(1);
    EXPECT_FALSE(sprite->isLoading());
    EXPECT_TRUE(sprite->isLoaded());
    EXPECT_EQ(sizeOf(sprite), engine::Size(30, 40));
}

// Makes its sprites on demand, as a scene does before their frames are read.
class OnDemandSpriteLoader : public KZSpriteBaseLoader {
public:
    static OnDemandSpriteLoader* create() { return engine::createAutoreleased<OnDemandSpriteLoader>(); }
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override {
        // The cast is unchecked, so it holds only while the base loader makes a KZSpriteBase. On
        // demand has to be set here, before the node is returned, because the layout's spriteFrame
        // is applied afterwards and would otherwise load at once.
        auto* sprite = static_cast<KZSpriteBase*>(KZSpriteBaseLoader::createNode(parent, reader));
        sprite->setOnDemand(true);
        return sprite;
    }
};

TEST_F(NodeClassTest, SpriteBaseLoaderHandsTheLayoutFrameToTheSprite) {
    writePng("empty.png", 2, 2);
    writePng("hat.png", 30, 40);
    writeAsset("ccb/sprites.ccbi", R"({ "root": { "class": "PropertyLayer", "children": [
        { "class": "KZSpriteBase", "properties": [ { "name": "spriteFrame", "type": "spriteFrame", "value": "hat.png" },
                                                   { "name": "flipX", "type": "check", "value": true } ] },
        { "class": "OnDemandSprite",
          "properties": [ { "name": "spriteFrame", "type": "spriteFrame", "value": "hat.png" } ] } ] } })");
    // Set before the layout is read, since the waiting sprite needs its placeholder as soon as it
    // is built.
    KZSpriteBaseLoader::setEmptyTextureFilename("empty.png");
    viewtest::RecordingController* controller = viewtest::RecordingController::create();
    // The controller comes autoreleased; this reference keeps it and its view alive until the
    // release at the end of the test.
    controller->retain();
    controller->getLibrary()->registerNodeLoader("KZSpriteBase", KZSpriteBaseLoader::create());
    // "OnDemandSprite" is only a class name used in the layout, not a C++ type. Loaders have to be
    // registered before initWithCcbNamed(), which looks up the names while building the tree.
    controller->getLibrary()->registerNodeLoader("OnDemandSprite", OnDemandSpriteLoader::create());
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/sprites.ccbi"));
    const auto& sprites = controller->getView()->getChildren();
    ASSERT_EQ(sprites.size(), 2u);
    auto* shown = dynamic_cast<KZSpriteBase*>(sprites[0]);
    auto* waiting = dynamic_cast<KZSpriteBase*>(sprites[1]);
    ASSERT_TRUE(shown && waiting);

    EXPECT_TRUE(shown->isLoaded());
    EXPECT_EQ(sizeOf(shown), engine::Size(30, 40));
    EXPECT_TRUE(shown->isFlippedX()) << "the engine sprite's properties still apply";
    EXPECT_EQ(waiting->getFrameToLoad(), "hat.png");
    EXPECT_FALSE(waiting->isLoaded());
    EXPECT_EQ(sizeOf(waiting), engine::Size(2, 2));
    waiting->loadIfNotLoading();
    EXPECT_EQ(sizeOf(waiting), engine::Size(30, 40));
    KZSpriteBaseLoader::setEmptyTextureFilename("");
    controller->release();
}

TEST_F(NodeClassTest, ProgressBarMovesItsImageToThePercentage) {
    KZProgressBar* bar = KZProgressBar::create();
    writePng("bar.png", 100, 10);
    // The bar does not keep the sprite as an ordinary child: it builds its timer from it and gives
    // the timer the same z order, here 3.
    bar->addChild(engine::Sprite::create("bar.png"), 3);
    runScene()->addChild(bar);
    ASSERT_NE(bar->getTimer(), nullptr);
    EXPECT_EQ(bar->getTimer()->getLocalZOrder(), 3) << "the timer takes the image's place";
    bar->setPercentage(40, 0);
    EXPECT_FLOAT_EQ(bar->getDisplayedPercentage(), 40);
    // getPercentage() gives the target at once, while the displayed value travels there. A step
    // lasts a tenth of a second, so after five of them half of the way from 40 to 90 is done: 40 +
    // 50 * 0.5 = 65.
    bar->setPercentage(90, 1.0f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 90);
    steps(5);
    EXPECT_NEAR(bar->getDisplayedPercentage(), 65, 0.01);
    steps(5);
    EXPECT_FLOAT_EQ(bar->getDisplayedPercentage(), 90);
    // Values above the range are clamped, so 150 is stored as 100.
    bar->setPercentage(150, 0);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

TEST_F(NodeClassTest, LabelShowsThePayloadValueItsActionNames) {
    KZLabelBMFont* label = KZLabelBMFont::create("0", "");
    // The property name is "on" plus the notification's name. In its value the suffix ".text"
    // selects the action, and what stands before it, "itemQuantity", is the payload key whose
    // value becomes the label's text.
    label->setProperty("onPlimboItemShow", engine::String::create("itemQuantity.text"));
    runScene()->addChild(label);
    engine::Dictionary* payload = engine::Dictionary::create();
    // setString() takes the value first and the key second.
    payload->setString("7", "itemQuantity");
    KZLayer::notify("PlimboItemShow", payload);
    EXPECT_EQ(label->getString(), "7");
    KZLayer::notify("PlimboItemShow", engine::Dictionary::create());
    EXPECT_EQ(label->getString(), "7") << "a payload without the key leaves the text";
}

TEST_F(NodeClassTest, MusicFadeMovesTheVolumeAndPausesAtSilence) {
    auto* sound = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
    sound->playBackgroundMusic("music.mp3", true, 0);
    sound->setBackgroundMusicVolume(0.8f);
    engine::Node* node = engine::Node::create();
    runScene()->addChild(node);
    // The arguments are duration, target volume and whether to pause at silence. From 0.8 to 0 in
    // one second the volume is 0.4 after five steps, and the music must still be playing then; it
    // pauses only on arrival.
    node->runAction(KZMusicFade::create(1.0f, 0.0f, true));
    steps(5);
    EXPECT_NEAR(sound->getBackgroundMusicVolume(), 0.4f, 0.001);
    EXPECT_TRUE(sound->isBackgroundMusicPlaying());
    steps(5);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    // The first fade left the music paused, and the second does not resume it by itself, so
    // playback is restarted before fading in.
    sound->resumeBackgroundMusic();
    // The pause flag is true again, but the target 0.6 is not silence, so the music goes on. Half
    // a second is exactly the five steps run below.
    node->runAction(KZMusicFade::create(0.5f, 0.6f, true));
    steps(5);
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.6f);
    EXPECT_TRUE(sound->isBackgroundMusicPlaying()) << "a fade in keeps playing";
}

TEST_F(NodeClassTest, FocusGrabberHoldsOnlyTheRequiredServices) {
    auto* sound = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
    sound->playBackgroundMusic("music.mp3", true, 0);
    KZS::FocusGrabber grabber;
    grabber.setRequiresService(KZS::PauseServiceDirector, true);
    grabber.setRequiresService(KZS::PauseServiceMusic, false);
    grabber.onStart();
    // Starts are not counted: after two of them a single onStop() must resume the director, and
    // the extra onStop() further down must do no harm.
    grabber.onStart();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(sound->isBackgroundMusicPlaying());
    grabber.onStop();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    grabber.onStop();
    EXPECT_FALSE(grabber.hasFocus());
}

TEST_F(NodeClassTest, LayerLoaderLoadsItsLayoutOnce) {
    writeAsset("ccb/main.ccbi", R"({ "root": { "class": "PropertyLayer", "children": [
        { "class": "KZLayerLoader", "properties": [ { "name": "$ccbiFile", "type": "string", "value": "ccb/inner.ccbi" } ] } ] } })");
    writeAsset("ccb/inner.ccbi", R"({ "root": { "class": "KZSubLayer",
        "properties": [ { "name": "$name", "type": "string", "value": "inner" } ] } })");
    viewtest::RecordingController* controller = viewtest::RecordingController::create();
    controller->retain();
    controller->getLibrary()->registerNodeLoader(
        "KZLayerLoader", viewtest::DollarLoader<KZLayerLoader, engine::NodeLoader>::create());
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
    engine::Scene* scene = runScene();
    scene->addChild(controller->getView());
    auto* loader = dynamic_cast<KZLayerLoader*>(controller->getView()->getChildren().front());
    ASSERT_NE(loader->getLoadedNode(), nullptr);
    EXPECT_EQ(loader->getChildrenCount(), 1u);
    // Held across the move so that leaving the scene cannot free the view before it is added
    // again.
    controller->getView()->retain();
    controller->getView()->removeFromParent();
    scene->addChild(controller->getView());
    controller->getView()->release();
    EXPECT_EQ(loader->getChildrenCount(), 1u);
    // Leaving and entering the scene reports the inner layer as unloaded and loaded again, yet the
    // loader still has one child. The layout is therefore built once and reused, not added a
    // second time. The first entry has an empty name because the outer layout sets none.
    EXPECT_EQ(controller->hooks,
              (std::vector<std::string>{"can auto-play ", "loaded inner", "unloaded inner", "loaded inner"}));
    controller->release();
}

TEST_F(NodeClassTest, EditBoxAnnouncesItsEditsUnderItsName) {
    KZS::testing::NotificationRecorder recorder{"characterName.editingDidBegin",
                                                "characterName.editingDidEnd", "characterName.return"};
    KZEditBox* box = KZEditBox::create();
    box->setProperty("name", engine::String::create("characterName"));
    // Typing counts only between beginEditing() and endEditing(); the text checked later is "Ondi"
    // with nothing in front of it.
    box->insertText("ignored");
    box->beginEditing();
    box->insertText("Ondi");
    box->endEditing();
    box->endEditing();
    box->pressReturn();
    ASSERT_EQ(recorder.names(),
              (std::vector<std::string>{"characterName.editingDidBegin", "characterName.editingDidEnd"}))
        << "an edit ended otherwise is not returned, and a box not being edited has no return key";
    EXPECT_EQ(recorder.posts()[1].value("text"), "Ondi");
    box->beginEditing();
    box->insertText("!");
    box->pressReturn();
    // The recorder accumulates: two names from the first edit, then begin, end and return from the
    // second. Return ends the edit first and is announced after it, and the text carries over, so
    // "!" makes "Ondi!".
    ASSERT_EQ(recorder.names().size(), 5u);
    EXPECT_EQ(recorder.names()[3], "characterName.editingDidEnd");
    EXPECT_EQ(recorder.names()[4], "characterName.return");
    EXPECT_EQ(recorder.posts()[4].value("text"), "Ondi!");
    EXPECT_FALSE(box->isEditing());
}

TEST_F(NodeClassTest, EditBoxDrawsItsBoxAndShowsItsText) {
    KZEditBox* box = KZEditBox::create();
    box->setContentSize(engine::Size(300, 60));
    box->setText("Bub");
    box->beginEditing();
    box->insertText("bles");
    engine::Label* text = nullptr;
    engine::LayerColor* fill = nullptr;
    for (engine::Node* child : box->getChildren()) {
        // Takes the first child of each type, so the test does not depend on the order in which
        // the box adds its parts.
        if (!text) text = dynamic_cast<engine::Label*>(child);
        if (!fill) fill = dynamic_cast<engine::LayerColor*>(child);
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(text->getString(), "Bubbles");
    EXPECT_EQ(fill->getContentSize().width, 300);
    EXPECT_EQ(fill->getLocalZOrder(), -1) << "the box under its text";
}

// Fixture with hat 1, hat 2 and shirt 1 on stage. A garment has two states, visible now and worn
// for good, and the tests tell them apart by posting "dressCharacter", which brings visibility
// back to what is worn.
class DressUpTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        viewtest::ViewTest::SetUp();
        scene = runScene();
        for (int index = 1; index <= 2; ++index) hats.push_back(garment("Hats", "hat", index));
        shirt = garment("Shirts", "shirt", 1);
    }

    void TearDown() override {
        // Worn garments are saved under "toolId.index" in a store shared by the whole process. A
        // key left behind would make the next test's garment start out worn.
        for (const char* key : {"hat.1", "hat.2", "shirt.1", "RedDye.1"})
            KZS::UserDataCloudAdapter::instance()->remove(key, false);
        viewtest::ViewTest::TearDown();
    }

    KZDressUpNode* garment(const char* category, const char* toolId, int index) {
        KZDressUpNode* node = KZDressUpNode::create();
        node->setProperty("dressupCategory", engine::String::create(category));
        node->setProperty("toolId", engine::String::create(toolId));
        node->setProperty("index", index);
        // Added last, because a garment looks up its saved state when it comes on stage and needs
        // category, toolId and index for that.
        scene->addChild(node);
        return node;
    }

    static void post(const std::string& name,
                     std::initializer_list<std::pair<const char*, const char*>> entries) {
        engine::Dictionary* payload = engine::Dictionary::create();
        // Entries are written as key and value, while setString() wants the value first, hence the
        // swapped order.
        for (const auto& entry : entries) payload->setString(entry.second, entry.first);
        KZLayer::notify(name, payload);
    }

    std::vector<bool> shown() const {
        // Order is hat 1, hat 2, shirt; the expected vectors in the tests rely on it.
        return {hats[0]->isVisible(), hats[1]->isVisible(), shirt->isVisible()};
    }

    engine::Scene* scene;
    std::vector<KZDressUpNode*> hats;
    KZDressUpNode* shirt;
};

TEST_F(DressUpTest, InPlaceNotificationPutsOneItemOfTheCategoryOn) {
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    const std::string hatsInPlace =
        KZDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification("Hats");
    post(hatsInPlace, {{"categoryId", "Hats"}, {"index", "2"}});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    post(hatsInPlace, {{"categoryId", "Hats"}, {"index", "1"}});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Naming the worn item normally leaves it on. With undressOnClick it toggles off instead, and
    // its saved entry has to go as well, or the hat would be restored as worn later.
    post(hatsInPlace, {{"categoryId", "Hats"}, {"index", "1"}, {"undressOnClick", "true"}});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "pressing the worn item takes it off";
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("hat.1"), "");
}

TEST_F(DressUpTest, UndressHidesAndDressShowsTheWornItemsAgain) {
    post("Shirts.inPlace", {{"categoryId", "Shirts"}, {"index", "1"}});
    post("undressCharacter", {});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    post("dressCharacter", {});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // Undressing is temporary: the saved value stays "1" throughout, which is how the shirt, and
    // not the hats, comes back.
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("shirt.1"), "1");
}

TEST_F(DressUpTest, PreviewShowsWithoutWearingUnlessLimited) {
    post("previewDressCharacter", {{"categoryId", "Hats"}, {"index", "2"}, {"toolId", "hat"}});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    post("dressCharacter", {});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "a try-on is not worn";
    // Both flags are on here, the one that enables the limiter and the limiter itself; the same
    // preview that showed hat 2 above now shows nothing. They sit on a singleton, so they are
    // switched off again before the test ends.
    DressupHelper::instance()->setUsingDressupNotificationLimiter(true);
    DressupHelper::instance()->setDressupNotificationLimiter(true);
    post("previewDressCharacter", {{"categoryId", "Hats"}, {"index", "2"}});
    DressupHelper::instance()->setDressupNotificationLimiter(false);
    DressupHelper::instance()->setUsingDressupNotificationLimiter(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(DressUpTest, SwitchCategoryTakesTheCategoryOff) {
    post("Hats.inPlace", {{"categoryId", "Hats"}, {"index", "1"}});
    post("SwitchCategoryHats", {{"categoryId", "Hats"}, {"previewDressCharacter", "true"}});
    // After the preview switch hat 1 is still worn, so dressing brings it back. The second switch,
    // with "false", takes it off for good and dressing finds nothing to show.
    post("dressCharacter", {});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "a preview switch only hides";
    post("SwitchCategoryHats", {{"categoryId", "Hats"}, {"previewDressCharacter", "false"}});
    post("dressCharacter", {});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// The character's scenes hear a garment put on or taken off for good, never a try-on.
TEST_F(DressUpTest, WearingOrTakingOffPostsTheVisibilityChange) {
    KZS::testing::NotificationRecorder recorder{"becomeVisible", "Hats.becomeVisible",
                                                "Hats.becomeNotVisible"};
    post("previewDressCharacter", {{"categoryId", "Hats"}, {"index", "2"}});
    EXPECT_TRUE(recorder.names().empty());
    post("Hats.inPlace", {{"categoryId", "Hats"}, {"index", "2"}});
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"becomeVisible", "Hats.becomeVisible"}));
    // The list still holds the two names from the previous post. Changing hats adds three: the
    // general and the category's visible notification for hat 1, then the not-visible one for hat
    // 2.
    post("Hats.inPlace", {{"categoryId", "Hats"}, {"index", "1"}});
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"becomeVisible", "Hats.becomeVisible", "becomeVisible",
                                        "Hats.becomeVisible", "Hats.becomeNotVisible"}))
        << "the second hat comes off as the first goes on";
}

// A garment restored worn tells the scene at once; one not worn says nothing.
TEST_F(DressUpTest, AGarmentFoundWornSaysSoWhenItComesOnStage) {
    // Saved before the new garments are made. Those from SetUp are already on stage and do not
    // look again, so the only post comes from the new shirt, and it is "dressupInit" rather than
    // "becomeVisible".
    KZS::UserDataCloudAdapter::instance()->put("shirt.1", "1", false);
    KZS::testing::NotificationRecorder recorder{"dressupInit", "becomeVisible"};
    garment("Hats", "hat", 1);
    garment("Shirts", "shirt", 1);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"dressupInit"}));
    EXPECT_EQ(recorder.posts()[0].value("toolId"), "shirt");
}

// A colour put on tells the scene the tint of its category; taking it off tells nothing.
TEST_F(DressUpTest, AColourPutOnTellsItsTint) {
    KZColorDressUpNode* red = KZColorDressUpNode::create();
    red->setProperty("dressupCategory", engine::String::create("PantsColor"));
    red->setProperty("toolId", engine::String::create("RedDye"));
    red->setProperty("index", 1);
    scene->addChild(red);
    KZS::testing::NotificationRecorder recorder{"dressupTint"};
    post("PantsColor.inPlace", {{"categoryId", "PantsColor"}, {"index", "1"}});
    // Without undressOnClick the repeated post leaves the colour on and, since nothing changes,
    // sends no second tint.
    post("PantsColor.inPlace", {{"categoryId", "PantsColor"}, {"index", "1"}});
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"dressupTint"})) << "once, when it goes on";
    EXPECT_EQ(recorder.posts()[0].value("toolId"), "RedDye");
    EXPECT_EQ(recorder.posts()[0].value("categoryId"), "PantsColor");
    // No node has index 2 in this category, so this only takes the red one off, which must stay
    // silent.
    post("PantsColor.inPlace", {{"categoryId", "PantsColor"}, {"index", "2"}});
    EXPECT_EQ(recorder.names().size(), 1u);
}

}  // namespace
