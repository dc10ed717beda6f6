/*
 * Runs a picture editor from opening to closing. After create, editImage asks the recogniser for
 * pan and pinch, attaches the editor as a listener, builds the sprite and puts the editor on the
 * running scene. Pan reports then move the sprite within limits, until a button ends the session.
 * Both buttons go through closeEditor, which gives the gestures back and detaches the editor,
 * before the layer leaves its parent. The sprite may be missing when the texture could not be
 * made, so the methods that use it check for null.
 */
#include "app/imaging/ImageEditorController.h"

#include <cmath>

#include "app/gestures/GestureRecognizer.h"
#include "app/imaging/ImageEditorObserver.h"
#include "app/imaging/ImageUtils.h"
#include "app/utils/Qx2CC.h"
#include "engine/actions/FadeOut.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzs/CMService.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "kzs/view/ScreenPercentage.h"

namespace {
const char* const kSelectSound = "ZedazOvuvarad/sounds/painter/select_draw.mp3";
// The bottom bar's share of the screen: the picture always covers the rest.
const float kBarHeightPercent = 10.7f;

std::string asset(const char* name) { return KZS::CMService::lookForFile(name); }

qxServices::GestureRecognizer* recognizer() { return qxServices::GestureRecognizer::Instance(); }
}  // namespace

ImageEditorController* ImageEditorController::create() {
    auto* editor = new ImageEditorController();
    if (editor->init()) {
        editor->engine::Layer::autorelease();
        return editor;
    }
    // Nothing else holds the editor yet, so it is deleted directly; it is not listening, so its
    // destructor leaves the recogniser alone.
    delete editor;
    return nullptr;
}

bool ImageEditorController::init() {
    if (!engine::Layer::init()) return false;
    m_bar = engine::Sprite::create(asset("platform/camera/bar.png"));
    auto* done = engine::MenuItemImage::create(asset("platform/camera/ok_button.png"),
                                               asset("platform/camera/ok_button.png"),
                                               [this](engine::Ref* sender) { doneButtonPressed(sender); });
    auto* back = engine::MenuItemImage::create(asset("platform/camera/back_press.png"),
                                               asset("platform/camera/back.png"),
                                               [this](engine::Ref* sender) { backButtonPressed(sender); });
    // Checked before the first use of any of them, as the layout below reads their sizes.
    if (!m_bar || !done || !back) return false;
    // A sprite is placed by its centre, so half its height puts the lower edge at 0.
    m_bar->setPosition(Qx2CC::scrn().width / 2, m_bar->getBoundingBox().size.height / 2);
    m_menu = engine::Menu::create();
    m_menu->setPosition(0, 0);
    done->setPosition(m_menu->getBoundingBox().size.width / 2, done->getBoundingBox().size.height / 2);
    back->setPosition(back->getBoundingBox().size.width / 2, back->getBoundingBox().size.height / 2);
    m_menu->addChild(done);
    m_menu->addChild(back);
    m_bar->addChild(m_menu);
    // Drawn above the picture, which is added at 0, so the bar and buttons stay visible when a
    // zoomed picture reaches under them.
    addChild(m_bar, 101);
    return true;
}

void ImageEditorController::setListenersAndRegisterWithTouchDispatcher() {
    m_maxScale = 2.3f;
    m_minScale = 1.0f;
    m_pinchTag = recognizer()->addPinchRecognizer(true);
    // Shared, for one touch, and without swipes: the last argument makes the recogniser hold
    // swipes back from the pan listeners until another pan request asks for them.
    m_panTag = recognizer()->addPanRecognizer(1, 5, true, false);
    // The last argument leaves ownership with the scene, so the editor must detach itself before
    // it goes.
    recognizer()->attachListener(this, "", false);
    m_listening = true;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    engine::Size frame = view ? view->getFrameSize() : engine::Size();
    // Full width, from a tenth of the height to the end: a frame of 1000 by 2000 gives y 200 and
    // height 1800. Without a view the frame is zero and so is the rectangle.
    recognizer()->setActiveRect(engine::Rect(0, 0.1f * frame.height, frame.width, 0.9f * frame.height));
}

void ImageEditorController::editImage(ImageEditorObserver* observer, engine::Image* image,
                                      const engine::Size& size) {
    setListenersAndRegisterWithTouchDispatcher();
    m_observer = observer;
    m_targetSize = size;
    auto* texture = new engine::Texture2D();
    if (texture->initWithImage(image)) m_gestureNode = engine::Sprite::createWithTexture(texture);
    // Drops the reference from new. A sprite made from the texture holds its own; if the texture
    // failed, this frees it.
    texture->release();
    if (m_gestureNode) {
        m_gestureNode->setPosition(xPercentageToPoint(50), yPercentageToPoint(60.7f));
        addChild(m_gestureNode, 0);
    }
    // The scene's reference is what keeps the autoreleased editor alive from here on.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(this);
}

engine::Node* ImageEditorController::getGestureNode() { return m_gestureNode; }
engine::Ref* ImageEditorController::getGestureObject() { return nullptr; }

void ImageEditorController::panGestureStarted() {
    // onPan gets its offset from the start of the pan, so it needs this fixed base; adding to the
    // current position would count earlier movement again.
    if (m_gestureNode) m_panStartPosition = m_gestureNode->getPosition();
}

// The picture keeps covering the screen from side to side and from the bar to the top.
void ImageEditorController::onPan(int, float x, float y, float, float) {
    if (!m_gestureNode) return;
    engine::Size half = m_gestureNode->getBoundingBox().size / 2;
    const float screenWidth = xPercentageToPoint(100), screenHeight = yPercentageToPoint(100);
    const float barTop = yPercentageToPoint(kBarHeightPercent);
    // The reported y grows downwards and the node's upwards, hence the minus.
    engine::Vec2 position = m_panStartPosition + engine::Vec2(x, -y);
    // The position is the picture's centre. On a screen 1000 wide, a picture 1200 wide has half
    // 600, so x stays between 400 and 600: a wish of 700 would leave a gap of 100 on the left and
    // becomes 600. If the picture is smaller than the area, the later check of each pair wins,
    // which lines it up with the left edge and the top of the bar.
    if (position.x + half.width < screenWidth) position.x = screenWidth - half.width;
    if (position.x - half.width > 0) position.x = half.width;
    if (position.y + half.height < screenHeight) position.y = screenHeight - half.height;
    if (position.y - half.height > barTop) position.y = half.height + barTop;
    m_gestureNode->setPosition(position);
}

void ImageEditorController::doneButtonPressed(engine::Ref*) {
    playSelectSound();
    engine::Image* framed = newFramedImage();
    engine::Image* edited =
        framed ? ImageUtils::cropAndScaleImageToTargetSize(framed, m_targetSize, 0) : nullptr;
    // Without an edited picture the observer is not called, but the editor still closes.
    if (m_observer && edited) m_observer->onImageEdited(edited);
    // The editor's references end here, so an observer that wants the picture after the callback
    // must hold one itself.
    for (engine::Image* image : {framed, edited})
        if (image) image->release();
    closeEditor();
    // Kept last, because the parent's reference may be the final one and removal can then destroy
    // the editor.
    removeFromParentAndCleanup(true);
}

// The picture as it is drawn, with its pan and zoom, into a target of the picture's own size.
engine::Image* ImageEditorController::newFramedImage() {
    if (!m_gestureNode) return nullptr;
    // The content size leaves out the zoom: a picture of 800 by 600 gives a target of 800 by 600
    // at any scale, and what the zoom or pan pushes past its edges is cut off.
    const engine::Size size = m_gestureNode->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    target->begin();
    // Must stay between begin and end, which direct the drawing into the target instead of the
    // screen.
    m_gestureNode->visit();
    target->end();
    // The caller owns the new image and has to release it.
    return target->newImage(true);
}

void ImageEditorController::backButtonPressed(engine::Ref*) {
    playSelectSound();
    // Done first, so no pan or pinch reaches the picture while it fades.
    closeEditor();
    if (m_observer) m_observer->onImageEditCancelled();
    for (engine::Node* node : {static_cast<engine::Node*>(m_gestureNode), static_cast<engine::Node*>(m_bar),
                               static_cast<engine::Node*>(m_menu)})
        if (node) node->runAction(engine::FadeOut::create(0.5f));
    // The delay equals the length of the fade; a shorter one would cut it off.
    schedule([this](float dt) { removeLayer(dt); }, 0.5f, "removeLayer");
}

ImageEditorController::~ImageEditorController() {
    // An editor that was not opened, or has closed already, has nothing to give back.
    if (m_listening) closeEditor();
}

void ImageEditorController::removeLayer(float) { removeFromParentAndCleanup(true); }

void ImageEditorController::closeEditor() {
    // The tags go while the editor is still attached and still gives them. As sole user it makes
    // the count 1 and the gesture is switched off; detached or zeroed first, the count would be 0
    // and the gesture would stay on in Java.
    recognizer()->removeRecognizer(m_pinchTag, true);
    recognizer()->removeRecognizer(m_panTag, true);
    m_pinchTag = 0;
    m_panTag = 0;
    recognizer()->removeListener(this);
    m_listening = false;
}

bool ImageEditorController::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
void ImageEditorController::ccTouchMoved(engine::Touch*, engine::Event*) {}
void ImageEditorController::ccTouchEnded(engine::Touch*, engine::Event*) {}
void ImageEditorController::ccTouchCancelled(engine::Touch*, engine::Event*) {}

engine::Sprite* ImageEditorController::getBar() const { return m_bar; }
engine::Menu* ImageEditorController::getMenu() const { return m_menu; }

void ImageEditorController::playSelectSound() {
    qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(kSelectSound, 1, "-1");
}
