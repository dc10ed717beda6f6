#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. Node::runAction starts it on its target; the action
// manager then steps it once a director step until it is done.
class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Shows the state at a progress from 0 to 1 (eased progress may leave that range).
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const;
    void setTag(int tag);
    int getTag() const;

protected:
    Node* m_target = nullptr;

private:
    int m_tag = INVALID_TAG;
};

}  // namespace engine
