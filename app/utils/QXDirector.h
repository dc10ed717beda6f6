#pragma once

#include "kzs/geometry/CQXSize.h"

namespace engine {
class Node;
}

// The framework's view of the engine director: window sizes in framework geometry and the
// game's main layer. One for the process, made on first use and never freed.
class QXDirector {
public:
    static QXDirector* sharedDirector();

    CQXSize getWinSize() const;  // in points
    CQXSize getWinSizeInPixels() const;
    // The running scene's child tagged 1; null without a running scene.
    engine::Node* getMainLayer() const;

private:
    QXDirector() = default;
};
