#pragma once

#include <string>

namespace KZS {

// Receives what the framework's downloader and the mute test report.
class INotification {
public:
    virtual ~INotification() = default;
    virtual void fileLoaded(const std::string& name) = 0;
    virtual void fileDoesntExist(const std::string& name) = 0;
    virtual void fileNotReachable(const std::string& name) = 0;
    virtual void configurationUpdateDone() = 0;
    virtual void fileInProgress(unsigned long progress) = 0;
    virtual void muteTestResponse(bool muted) = 0;
};

}  // namespace KZS
