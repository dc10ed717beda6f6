#pragma once

#include <string>

#include "host/HostJvm.h"
#include "host/HostScript.h"

// The device's own events, played on the stand-ins as the platform sends them: the SDK's
// readiness, a configuration download, rewarded videos, popup ad locations, store campaigns,
// the game service's sign-in, the web view's page and the photo gallery's permission.
class HostDevice {
public:
    explicit HostDevice(HostJvm& jvm) : m_jvm(jvm) {}

    // Whether the step is one of the device's events.
    static bool plays(const std::string& command);
    // The event sent; false, with the reason, when the device cannot send it now (no video
    // on screen, a popup the game did not ask to show, no store or page open, ...).
    bool play(const HostStep& step, std::string& reason);

private:
    bool video(const std::string& event, std::string& reason);
    bool ad(const HostStep& step, std::string& reason);
    bool campaign(const HostStep& step, std::string& reason);
    bool webView(const HostStep& step, std::string& reason);

    HostJvm& m_jvm;
};
