#pragma once

#include "engine/geometry/Vec2.h"
#include "engine/touch/Touch.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZSwipeableNodeInterface.h"
#include "nodes/KZPressableNodeT.h"

// A button that can also be rubbed: the view controller feeds it every move of a touch
// with whether the touch is over it, and each time the finger has travelled
// "rubbingDistance" points over it (in its own space) it announces "rubbed". A touch that
// rubbed no longer counts as a press.
template <typename B>
class KZRubbableNodeT : public KZPressableNodeT<B>, public KZSwipeableNodeInterface {
public:
    using KZPressableNodeT<B>::touchBegan;
    using KZPressableNodeT<B>::touchMoved;

    void onEnterTransitionDidFinish() override {
        KZPressableNodeT<B>::onEnterTransitionDidFinish();
        stopRubbing();
        if (KZViewController* controller = this->getController()) controller->registerSwipeableNode(this);
        if (this->hasProperty(NodeKitNames::RubbingDistance)) {
            m_rubbingDistance = static_cast<float>(this->getIntProperty(NodeKitNames::RubbingDistance));
        } else {
            KZS::qx_alert_user(NodeKitNames::MissingPropertyTitle, NodeKitNames::RubbingDistance);
        }
    }

    void onExit() override {
        KZPressableNodeT<B>::onExit();
        if (KZViewController* controller = this->getController()) controller->unregisterSwipeableNode(this);
    }

    // Starts counting a swipe; never takes the touch.
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event, bool) {
        KZPressableNodeT<B>::touchBegan(touch, event);
        m_rubbing = true;
        m_rubbedDistance = 0;
        return false;
    }

    // One step of a swipe; active tells whether the touch is over the node.
    void touchMoved(engine::Touch* touch, engine::Event*, bool active) override {
        if (active != m_rubbing) {
            m_rubbing = active;
            if (active) m_lastPoint = this->convertTouchToNodeSpace(touch);
            return;
        }
        if (!m_rubbing) return;
        const engine::Vec2 point = this->convertTouchToNodeSpace(touch);
        m_rubbedDistance += m_lastPoint.distance(point);
        m_lastPoint = point;
        if (m_rubbedDistance >= m_rubbingDistance) announceRub();
    }

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        stopRubbing();
        KZPressableNodeT<B>::touchEnded(touch, event);
    }

    // A cancelled touch completes like an ended one.
    void touchCancelled(engine::Touch* touch, engine::Event* event) override {
        stopRubbing();
        KZPressableNodeT<B>::touchEnded(touch, event);
    }

private:
    void stopRubbing() {
        m_rubbing = false;
        m_rubbedDistance = 0;
    }

    void announceRub() {
        m_rubbedDistance = 0;
        KZPressableNodeT<B>::untouch();
        this->postNotifications(NodeKitNames::Rubbed, nullptr, nullptr);
    }

    bool m_rubbing = false;
    float m_rubbedDistance = 0;
    float m_rubbingDistance = 0;
    engine::Vec2 m_lastPoint;
};
