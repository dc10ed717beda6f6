/*
 * Clears the screen for a photo and puts it back afterwards. A press asks the photo helper to
 * start and, if it agrees, hides the interface and the ads at once and the camera node a moment
 * later; the end of the photo schedules the restoring. Both directions go through
 * setVisibleForScreenshot and viewWithoutAds, so whatever is hidden on the way in has to be shown
 * again in handlePhotoEnded.
 */
#include "app/GlobalConstants.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/GiftNode.h"

namespace gc = GlobalConstants;

namespace {

const float kPhotoDelay = 0.6f;
const float kCameraHideDelay = 0.4f;
const float kPhotoEndDelay = 1.0f;

void setVisibleIfThere(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// The photo of the scene: the interface and the banner step aside until it is saved.
void NuzzlepodViewController::takePhotoPressed(engine::Node*) {
    if (m_locationChanging) return;
    notify("doTakePhoto");
    // A refusal ends here, before anything is hidden, so nothing needs restoring.
    if (!m_takePhotoHelper.handleTakePhotoStart(kPhotoDelay)) return;
    stopCurrentHelpAnimation();
    setVisibleForScreenshot(false);
    viewWithoutAds(true);
    dropDownPressed(nullptr);
    if (_camera)
        _camera->runAction(
            engine::Sequence::create(engine::DelayTime::create(kCameraHideDelay), engine::Hide::create()));
}

void NuzzlepodViewController::setVisibleForScreenshot(bool visible) {
    setVisibleIfThere(_header, visible);
    setVisibleIfThere(_tools, visible);
    setVisibleIfThere(_sidePanel, visible);
    // The gift is left alone until the playground tutorial is completed, so restoring after a
    // photo can't reveal it early.
    if (!isPlaygroundTutorialCompleted() || !_giftNode) return;
    _giftNode->setVisible(visible);
    setVisibleIfThere(_giftHand, visible);
}

void NuzzlepodViewController::takePhoto() {
    if (_camera) runAnimation(gc::Notifications::Show, _camera, false);
}

void NuzzlepodViewController::takePhotoDidFinish() {
    scheduleOnce(&NuzzlepodViewController::handlePhotoEnded, kPhotoEndDelay);
}

void NuzzlepodViewController::handlePhotoEnded(float) {
    setVisibleForScreenshot(true);
    viewWithoutAds(false);
}

void NuzzlepodViewController::savedPhotoDialogLayerUnloaded(engine::Node*) {
    notify(gc::NameParts::ScreenshotDone + getCurrentLocation());
}
