#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales its node to given x and y scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // The end scales for a start; ScaleBy multiplies instead.
    virtual void setEnd(float startX, float startY);
    float m_givenX;
    float m_givenY;
    float m_endX = 1;
    float m_endY = 1;

private:
    float m_startX = 1;
    float m_startY = 1;
};

}  // namespace engine
