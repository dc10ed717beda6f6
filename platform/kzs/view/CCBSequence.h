#pragma once

#include <string>

// One timeline of a layout document as tools list it: its name, its id (its place in the
// document), its length in seconds and the id of the timeline that follows it.
struct CCBSequence {
    static constexpr int NO_CHAIN = -1;

    std::string name;
    int sequenceId = 0;
    float duration = 0;
    int chainedSequenceId = NO_CHAIN;
};
