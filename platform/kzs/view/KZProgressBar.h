#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"

namespace engine {
class ProgressTimer;
}

// A layout bar showing a percentage (0 to 100). Its first sprite child is the image shown
// in part, growing from the left; a change with a duration moves there over that time. Like
// the touchable nodes it tells its layout's view controller when it enters and leaves the stage.
class KZProgressBar : public engine::Node, public CCBDynamicProperties {
public:
    static constexpr int PROGRESS_ACTION_TAG = 0x4b5c;
    static constexpr float ANIMATE_DURATION = 0.5f;

    static KZProgressBar* create();
    bool init() override;

    virtual void setPercentage(float percentage, float duration);
    // Plays the bar filling up from empty to its percentage (a tool's meter on a visit).
    virtual void animate();
    // The percentage last asked for.
    float getPercentage() const;
    // What the bar shows now (on the way during a change).
    float getDisplayedPercentage();
    // The timer over the bar's image; null while it has no sprite child.
    engine::ProgressTimer* getTimer();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    engine::ProgressTimer* m_timer = nullptr;
    float m_percentage = 0;
};
