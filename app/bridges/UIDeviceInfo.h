/*
 * Stands in for device queries with inline functions that return fixed zeros and keep no state, so
 * they may be called in any order and ignore the name or number passed in.
 */
#pragma once

#include <string>

// Device information the platform does not give: every figure is 0.
class UIDeviceInfo {
public:
    static int getSysInfoByName(const char*) { return 0; }
    static unsigned getSysInfo(unsigned) { return 0; }
    static int platform() { return 0; }
    static int hwmodel() { return 0; }
    static int platformType() { return 0; }
    // Gives the number 0 and not a text, so a caller cannot treat the result as a string.
    static int platformString() { return 0; }
    static int platformCode() { return 0; }
    static unsigned cpuFrequency() { return 0; }
    static unsigned busFrequency() { return 0; }
    static unsigned totalMemory() { return 0; }
    static unsigned userMemory() { return 0; }
    static unsigned getResidentMemorySize() { return 0; }
    static void showMem(const char*) {}
    static void logToLocalFile(bool, int, bool) {}
};

// A caller that weighs free space against a need sees 0, as on a full disk.
inline double totalDiskSpace() { return 0; }
inline double freeDiskSpace() { return 0; }
inline int macaddress() { return 0; }
