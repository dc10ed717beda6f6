#pragma once

// The framework's record of the device orientation the game runs in, set once at launch.
class CDeviceOrientation {
public:
    static int ms_val;
};
