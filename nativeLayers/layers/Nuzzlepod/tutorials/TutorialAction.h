#pragma once

#include <string>

// One timed action of a Christmas tutorial stage, as the guide gives it.
struct TutorialAction {
    // The guide's "no value": actions that need a number report it.
    static constexpr int kNoValue = -9999;

    std::string type;
    std::string name;
    std::string node;
    std::string sound;
    int value = kNoValue;
    float duration = 3.7f;
    int size = 2;
    float startAt = 0;
    float repeateEvery = 0;  // 0: once
    int timesRun = 0;
    bool allowSuspend = false;
    bool preventStop = false;
};
