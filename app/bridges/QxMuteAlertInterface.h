#pragma once

#include <string>

namespace KZS {
class INotification;
}

namespace qxMuteAlertInterface {

// The Java audio manager's mute test and mute alert.
class QxMuteAlertInterface {
public:
    // Hands the Java answer to the notification (when given); the result is always false.
    static bool initMuteTest(KZS::INotification* notification);
    static void displayMuteAlert(const std::string& title, const std::string& message, const std::string& ok,
                                 const std::string& help, const std::string& never);
};

}  // namespace qxMuteAlertInterface
