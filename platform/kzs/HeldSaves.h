#pragma once

#include <functional>
#include <string>

namespace KZS {

// While held, durable saves of files wait instead of being made, so that the start of the game
// reaches its first frame without waiting on the disk; the last save asked for each file is
// made, whole and atomically as ever, when the hold is let go. A file is read only once its
// waiting save is made.
class HeldSaves {
public:
    static void hold();
    // Makes every waiting save, in the order the files were first saved, and holds no more.
    static void letGo();
    static bool isHeld();

    // False, with nothing kept, when saves are not held: the caller saves now.
    static bool keep(const std::string& path, std::function<void()> save);
    // Makes the waiting save of this file, if any, before it is read.
    static void makeFor(const std::string& path);
};

}  // namespace KZS
