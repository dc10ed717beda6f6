#pragma once

#include <string>

// A timed timeline of a Christmas tutorial stage. The guide has no key for it: stages
// carry an empty list.
struct TutorialAnimation {
    std::string name;
    std::string node;
    int startAt = 0;
    int repeateEvery = 0;
    int timesRun = 0;
};
