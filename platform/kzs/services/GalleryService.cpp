/*
 * Turns a save request into a picture file and a delayed notification. The outcome is settled at
 * once, but its name goes through the scheduler, so the caller returns before listeners hear of
 * it. Permission, picture count and last file sit in one shared state.
 */
#include "kzs/services/GalleryService.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"

namespace {

struct State {
    bool permitted = true;
    int saved = 0;
    std::string lastFile;
};

State& state() {
    static State instance;
    return instance;
}

// Only its address matters: it identifies these scheduled answers so that reset can cancel them.
int s_answerTarget;

bool writePicture(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    const engine::Size size = director->getWinSize();
    // Percentages become whole pixels, rounded down: 50 by 25 of a 1024 by 768 window gives a 512
    // by 192 target.
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(size.width * width / 100), static_cast<int>(size.height * height / 100));
    if (!scene || !target) return false;
    target->begin();
    scene->visit();
    target->end();
    const std::string file = "gallery/photo-" + std::to_string(state().saved + 1) + ".png";
    if (!target->saveToFile(file)) return false;
    // Counted only once the file is written, so a failed save leaves its number to the next one.
    ++state().saved;
    state().lastFile = file;
    return true;
}

void postLater(const std::string& name) {
    engine::Director::getInstance()->getScheduler()->schedule(
        [name](float) { KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr); },
        &s_answerTarget, 0, 0, 0, false, "galleryAnswer" + name);
}

}  // namespace

bool GalleryService::canSaveToPhotoGallery() { return state().permitted; }

void GalleryService::saveToPhotoGallery(float, float, float width, float height) {
    // Without permission nothing is drawn or written, as the second operand is not evaluated.
    const bool saved = state().permitted && writePicture(width, height);
    postLater(saved ? "photoSavedToGallery" : "photoCannotBeSavedToGallery");
}

void GalleryService::showSaveToGalleryNotPermittedAlert() {
    KZS::qx_alert_user("Photo Gallery", "Saving to the photo gallery is not permitted.");
}

void GalleryService::setPermission(bool permitted) { state().permitted = permitted; }

const std::string& GalleryService::lastSavedFile() { return state().lastFile; }

void GalleryService::reset() {
    // Answers still waiting are cancelled, so none from before the reset arrives after it.
    // Numbering then starts again at photo-1 and saving is permitted.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(&s_answerTarget);
    state() = State();
}
