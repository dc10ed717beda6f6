#pragma once

#include <string>

class KZViewController;

namespace engine {
class Node;
}

// How both tutorials start a timeline: one asked for without a node is not restarted while
// it runs, and otherwise stops the timelines it collides with; every start is traced
// ("ANIMATION name [running before -> running after]").
class TutorialTimelines {
public:
    // Whether the timeline should start now; when it should, the colliding ones are stopped
    // and the start is traced.
    static bool prepareRun(KZViewController& controller, const std::string& name, engine::Node* node);
};
