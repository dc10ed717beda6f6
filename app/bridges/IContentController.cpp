/*
 * Gives callers one object through which they reach several services: scaling goes to the ad
 * service, float variables to the shared container, notifications to the framework's centre and
 * the scene name to the user data. The only state kept here is the transition flag, which is
 * stored and returned but does not hold back the other calls.
 */
#include "app/bridges/IContentController.h"

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CVarsContainer.h"

namespace {
IContentController contentController;
}  // namespace

// The address of a static object is a constant, so this pointer is set before any dynamic
// initialization runs.
IContentController* const CQXActionsInterfaces::ms_pContentController = &contentController;

void IContentController::setInTransition(bool inTransition) {
    qxLog(kLogTrace, "QX", "IContentController::setInTransition %s", inTransition ? "TRUE" : "FALSE");
    m_inTransition = inTransition;
}

bool IContentController::getInTransition() { return m_inTransition; }

void IContentController::scaleScene() {
    qxServices::AdGeneratorService::instance()->scaleScene(true, nullptr);
}

void IContentController::scaleSceneToFullScreen() {
    qxServices::AdGeneratorService::instance()->viewWithoutAds(true);
}

void IContentController::setVar(const char* name, float value) {
    KZS::CVarsContainer::instance()->set(name, value);
}

float IContentController::getFloatVar(const char* name) { return KZS::CVarsContainer::instance()->get(name); }

// Posts the bare name, with no payload.
void IContentController::sendNotification(std::string name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
}

// Does nothing, whatever the argument.
void IContentController::resetReadAlong(bool) {}

std::string IContentController::getCurrentScene() const {
    // Read from the user data on each call; no copy is kept here.
    return KZS::UserDataService::instance()->get("sceneName");
}

std::string IContentController::getBookCurrentScene() { return std::string(); }
