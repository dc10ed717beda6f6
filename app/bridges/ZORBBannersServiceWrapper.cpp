/*
 * Turns each banner query into a Java call by method name, through two helpers that differ in the
 * JNI return type. A JavaServiceCall is built afresh for every request, so nothing is kept between
 * calls and their order does not matter here. Setting the language and asking for a modal view do
 * not reach Java.
 */
#include "app/bridges/ZORBBannersServiceWrapper.h"

#include "app/GlobalConstants.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JavaServiceCall.h"

namespace gc = GlobalConstants;

namespace qxServices {

namespace {
const KZS::JavaServiceCall::Messages kMessages = {
    "ZORBBannersServiceWrapper: ERROR bannerClass is null",
    "ZORBBannersServiceWrapper: ERROR bannerService is null",
    "ZORBBannersServiceWrapper: ERROR requestBannerMethod is null",
};
}  // namespace

const char* const ZORBBannersServiceWrapper::kClassPath =
    "com/quenlor/mobile/services/ZORBBannersServiceWrapper";

// "()Z" stands for a Java method without arguments that returns a boolean. A call that yields no
// value becomes false before the trace, so the trace line alone does not tell a failure from a
// real false.
bool ZORBBannersServiceWrapper::callBoolean(const char* method) {
    KZS::JavaServiceCall call(kClassPath, kMessages);
    bool result = call.callBoolean(method, "()Z").value_or(false);
    qxLog(kLogTrace, "QX", "ZORBBannersServiceWrapper::%s return %d <---", method, result ? 1 : 0);
    return result;
}

// The caller cannot tell a failed call from a real 0, so a height or density of 0 may mean either.
float ZORBBannersServiceWrapper::callFloat(const char* method) {
    KZS::JavaServiceCall call(kClassPath, kMessages);
    return call.callFloat(method, "()F").value_or(0.0f);
}

// The Java method name comes from a shared notification constant, so changing that constant also
// changes which method is called here.
bool ZORBBannersServiceWrapper::show() { return callBoolean(gc::Notifications::Show); }

void ZORBBannersServiceWrapper::hide() {
    KZS::JavaServiceCall call(kClassPath, kMessages);
    call.callVoid("hide", "()V");
}

bool ZORBBannersServiceWrapper::isBlockingViewNeeded() { return callBoolean("isBlockingViewNeeded"); }

float ZORBBannersServiceWrapper::getAdHeight() { return callFloat("getAdHeight"); }

bool ZORBBannersServiceWrapper::isActive() { return callBoolean("isActive"); }

bool ZORBBannersServiceWrapper::isAlignedToTop() { return callBoolean("isAlignedToTop"); }

float ZORBBannersServiceWrapper::getDensity() { return callFloat("getDensity"); }

bool ZORBBannersServiceWrapper::shouldScaleScene() { return callBoolean("shouldScaleScene"); }

void ZORBBannersServiceWrapper::setLanguage(const char*) {}

bool ZORBBannersServiceWrapper::isModalViewOpened() const { return false; }

}  // namespace qxServices
