#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of a tree the director runs; as large as the window, placed by its corner.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace engine
