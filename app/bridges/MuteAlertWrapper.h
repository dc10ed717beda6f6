#pragma once

#include "engine/base/Ref.h"

namespace KZS {
class INotification;
}

namespace qxServices {

// The mute alert: asks the Java side whether the device is muted and, once in the wrapper's
// life, tells the player 2 s after it is asked to.
class MuteAlertWrapper : public engine::Ref {
public:
    MuteAlertWrapper() = default;
    ~MuteAlertWrapper() override;

    bool isDeviceMuted() const { return m_deviceMuted; }
    bool isAlertAllowed() const { return m_alertAllowed; }
    // After a new session the alert stays away: the player has seen it once already.
    void resetSession();
    void displayMuteAlert();
    void displayMuteAlertSelector(float);
    void showMuteHelp();
    void muteTestResponse(bool muted);
    // Runs the Java mute test unless the alert is off ("show_mute_alert" is "0").
    bool initMuteTest(KZS::INotification* notification);
    bool runMuteTest(KZS::INotification* notification);

private:
    bool m_alertAllowed = true;
    bool m_deviceMuted = false;
};

}  // namespace qxServices
