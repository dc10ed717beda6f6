#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace qxServices {

// Engine-side end of a swipe: the callback target of the motion a swipe starts.
class CSwipeHandler : public engine::Ref {
public:
    // The swipe's motion is over: the gesture counts as ended unless a new one has started.
    void gestureEnd(engine::Node* node);

protected:
    static bool m_gestureStarted;
    static bool m_isNewGestureStarted;
};

}  // namespace qxServices
