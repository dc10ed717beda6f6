#pragma once

#include <functional>
#include <string>

// The framework and bridge services the start-up calls, in one place.
namespace StartupServices {

std::string configurationValue(const std::string& key);
void loadExternalConfiguration();
std::string preferredLanguage();

void markAppStart();
void markEnterBackground();
void markEnterForeground();
void markSessionStart();

// The layout sound engine, the layout notification relay, the popup and update managers.
void createServiceSingletons();
void connectPopupsToBackButton();
void initPurchases();
void initAdsAndInApp();
void installImagePicker();
void setSplashFinished(const std::function<void()>& callback);
void startSplashFocusGrab();
void stopSplashFocusGrab();
void markFirstSceneShown();
void startNewPopupSession();

void logAnalyticsEvent(const std::string& name, const std::string& key, const std::string& value);
void logAnalyticsEvent(const std::string& name, const std::string& key1, const std::string& value1,
                       const std::string& key2, const std::string& value2);

}  // namespace StartupServices
