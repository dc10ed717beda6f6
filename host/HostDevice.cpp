/*
 * Turns one step of a script into a call on the service that would hear of the event on a device.
 * play picks the service by the step's command, and the helpers for videos, ads, campaigns and the
 * web view pick the call by the step's first word. A service that cannot take the event now
 * answers false, and the step then fails with a reason. The steps are taken as already checked for
 * their number of words.
 */
#include "host/HostDevice.h"

#include <iostream>

#include "kzs/services/CWebViewService.h"
#include "kzs/services/GalleryService.h"
#include "kzs/services/GameCenter.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/services/ZORBInAppWrapper.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"

namespace {

using Locations = KZS::ZORBLocationMgrWrapper;

// Returns false in every case, so it can follow || after a call: the reason is written only when
// that call failed.
bool refuse(std::string& reason, const std::string& why) {
    reason = why;
    return false;
}

}  // namespace

// Has to agree with the branches of play. A command added here alone would fall through to the web
// view there.
bool HostDevice::plays(const std::string& command) {
    return command == "sdk" || command == "config" || command == "video" || command == "ad" ||
           command == "campaign" || command == "social" || command == "webview" || command == "gallery";
}

bool HostDevice::play(const HostStep& step, std::string& reason) {
    const std::string& command = step.command;
    // Read for every command, so even a step that ignores it needs at least one word.
    const std::string& event = step.words[0];
    if (command == "sdk")
        return m_jvm.callStatic("com/quenlor/mobile/services/ZORBServicesWrapperJni", "onZORBReady", reason);
    if (command == "config") {
        KZS::S3ServiceWrapper::instance()->notifyConfigurationUpdateDone();
        return true;
    }
    if (command == "video") return video(event, reason);
    if (command == "ad") return ad(step, reason);
    if (command == "campaign") return campaign(step, reason);
    if (command == "gallery") {
        // The player's answer in the device's settings; it outlives a restart of the game.
        GalleryService::setPermission(event == "allowed");
        return true;
    }
    if (command == "social") {
        KZS::GameCenter::reportConnection(event == "connected", step.words.size() == 2 ? step.words[1] : "");
        return true;
    }
    return webView(step, reason);
}

bool HostDevice::video(const std::string& event, std::string& reason) {
    RewardedAdsService* service = RewardedAdsService::instance();
    // Availability can be set at any time; any other word ends the video being shown, and only
    // "success" ends it as a success.
    if (event == "ready" || event == "notready") {
        service->setAvailable(event == "ready");
        return true;
    }
    return service->finishShownVideo(event == "success") || refuse(reason, "no video is on screen");
}

bool HostDevice::ad(const HostStep& step, std::string& reason) {
    const std::string& event = step.words[0];
    // This event names no location, so it has to be handled before the second word is read.
    if (event == "configuration")
        return Locations::announceConfigurationLoaded() || refuse(reason, "no ad-location manager");
    const std::string& location = step.words[1];
    if (event == "loaded")
        return Locations::announceLoaded(location) || refuse(reason, "no ad-location manager");
    if (event == "failed") {
        const std::string error = step.words.size() == 3 ? step.words[2] : "no fill";
        return Locations::announceFailed(location, error) || refuse(reason, "no ad-location manager");
    }
    if (event == "shown")
        return Locations::announceShown(location) ||
               refuse(reason, "the game did not ask to show " + location);
    if (event == "showfailed")
        return Locations::announceShowFailed(location) ||
               refuse(reason, "no show of " + location + " under way");
    // Any event not matched above is taken as the popup closing.
    return Locations::announceClosed(location) || refuse(reason, location + " is not on screen");
}

bool HostDevice::campaign(const HostStep& step, std::string& reason) {
    KZS::ZORBInAppWrapper* store = KZS::ZORBInAppWrapper::newest();
    if (!store) return refuse(reason, "no store is open");
    const std::string& offer = step.words[0];
    // One word is a product. Three are an exchange, an amount and a currency, with the amount
    // taken as a number from the same position as its word.
    const bool bought = step.words.size() == 1
                            ? store->runCampaign(offer)
                            : store->runCampaign(offer, static_cast<int>(step.numbers[1]), step.words[2]);
    // Not for sale is an answer of the game's, which the script's expectations check.
    std::cout << "host: the campaign " << (bought ? "bought " : "found nothing for sale: ") << offer
              << std::endl;
    return true;
}

bool HostDevice::webView(const HostStep& step, std::string& reason) {
    qxServices::CWebViewService* webView = qxServices::CWebViewService::instance();
    // "closed" carries no second word, so words[1] is read only for a link.
    const bool sent = step.words[0] == "closed" ? webView->closePage() : webView->tapLink(step.words[1]);
    return sent || refuse(reason, "no page is open");
}
