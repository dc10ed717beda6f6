#pragma once

class KZLayer;
class KZViewController;

// The background and foreground layers of the room being entered: whichever is attached
// first waits for the other, so that both start their timelines together.
class RoomLayerPair {
public:
    void set(KZLayer* background, KZLayer* foreground);
    void clear();
    bool holds(const KZLayer* layer) const;
    // For a layer of the pair that the controller attaches: false while the other one is still
    // to come; otherwise the other one plays now, the pair is done and the answer is true.
    bool canAutoPlay(KZLayer* layer, KZViewController& controller);

private:
    KZLayer* m_background = nullptr;  // not owned
    KZLayer* m_foreground = nullptr;  // not owned
};
