#include "app/startup/StartupServices.h"

namespace StartupServices {

std::string configurationValue(const std::string&) { return {}; }
void loadExternalConfiguration() {}
std::string preferredLanguage() { return "en"; }

void markAppStart() {}
void markEnterBackground() {}
void markEnterForeground() {}
void markSessionStart() {}

void createServiceSingletons() {}
void initPurchases() {}
void initAdsAndInApp() {}
void installImagePicker() {}
void setSplashFinished(const std::function<void()>&) {}
void startSplashFocusGrab() {}
void stopSplashFocusGrab() {}
void markFirstSceneShown() {}
void startNewPopupSession() {}

void registerContextObserver() {}
std::string locationContext() { return {}; }
std::string popupContext() { return {}; }
void logAnalyticsEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&) {}

}  // namespace StartupServices
