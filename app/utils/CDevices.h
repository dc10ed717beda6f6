#pragma once

// What kind of device the game runs on, judged from its window.
class CDevices {
public:
    // A window narrower than 900 pixels.
    static bool isLowResDevice();
};
