#pragma once

#include <string>
#include <vector>

namespace KZS {

// The framework's event log, kept so tests and the host can read it.
class Logger {
public:
    struct Event {
        int level;
        int code;
        std::string text;
    };

    static void logEvent(int level, int code, const std::string& text);
    static std::vector<Event> events();
    static void clear();
};

}  // namespace KZS
