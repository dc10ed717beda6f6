/*
 * Takes one screenshot, from the permission check to the gallery's answer. A start without
 * permission fails at once; otherwise a delayed takePhoto() flashes the screen and hands the save
 * to the gallery. The result comes back through the two notifications subscribed to in the
 * constructor. A refused permission and a failed save end in the same method, so listeners get the
 * same posts for both.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/TakePhotoHelper.h"

#include "app/GlobalConstants.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/GalleryService.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"

namespace gc = GlobalConstants;

TakePhotoHelper::TakePhotoHelper(NuzzlepodViewControllerInterface& view) : m_view(view) {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver("photoSavedToGallery", this,
                        [this](const std::string&, const KZS::NotificationData&) { saveToGallryPassed(); });
    center->addObserver("photoCannotBeSavedToGallery", this,
                        [this](const std::string&, const KZS::NotificationData&) { saveToGallaryFailed(); });
}

TakePhotoHelper::~TakePhotoHelper() {
    // The observers and the scheduled shot capture this, so both must be dropped before the object
    // goes.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool TakePhotoHelper::handleTakePhotoStart(float delay) {
    if (!GalleryService::canSaveToPhotoGallery()) {
        saveToGallaryFailed();
        GalleryService::showSaveToGalleryNotPermittedAlert();
        return false;
    }
    // The delay is passed as the interval with zero repeats, so the shot is taken once.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { takePhoto(dt); }, this,
                                                              delay, 0, 0, false, "takePhoto");
    return true;
}

// "screenshot.saved" waits for the gallery's answer: a refused save is never reported saved.
void TakePhotoHelper::takePhoto(float) {
    m_view.runAnimation(gc::CompletionNames::TakePhotoFlash, nullptr, false);
    m_view.postNotification("screenshot.flash", nullptr);
    GalleryService::saveToPhotoGallery(0, 0, 100, 100);
    m_view.takePhoto();
}

void TakePhotoHelper::saveToGallryPassed() { m_view.postNotification("screenshot.saved", nullptr); }

void TakePhotoHelper::saveToGallaryFailed() {
    // The failure is posted first, then the view ends its photo mode, then the location's done
    // post follows.
    m_view.postNotification("screenshot.notsaved", nullptr);
    m_view.takePhotoDidFinish();
    m_view.postNotification(gc::NameParts::ScreenshotDone + m_view.getCurrentLocation(), nullptr);
}
