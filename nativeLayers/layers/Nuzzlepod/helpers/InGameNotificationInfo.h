#pragma once

#include <string>

// One timed in-game message: its id, text, room, display duration in whole seconds and
// expiration time in seconds since 1970 UTC, the numbers in decimal.
struct InGameNotificationInfo {
    std::string id;
    std::string text;
    std::string location;
    std::string duration;
    std::string expirationTime;
};
