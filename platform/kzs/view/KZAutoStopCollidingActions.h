#pragma once

// A node whose framework-driven move (a draggable going back to its place) is stopped as
// soon as a new touch takes it, so the finger and the move never pull it both ways.
class KZAutoStopCollidingActions {
public:
    // The tag of the move the view controller runs on the node.
    static constexpr int MOVE_ACTION_TAG = 0x4b5a;

    virtual ~KZAutoStopCollidingActions() = default;
};
