#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "kzs/view/KZDraggableNodeInterface.h"
#include "nodes/KZObserverNodeT.h"

// A layout node that carries points set at run time: a scene gives it world positions
// (of a tool and its target, say) right before it runs a timeline that uses them. The
// points are kept in the space of the node's parent.
template <typename B>
class KZDynamicPositionNodeT : public KZObserverNodeT<B>, public KZDraggableNodeInterface {
public:
    // The stored point at index; (0, 0) past the points stored.
    engine::Vec2 getDynamicPoint(int index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) return engine::Vec2();
        return m_points[static_cast<std::size_t>(index)];
    }

    void lock() override {}
    void unlock() override {}

    // Replaces the points by the world points given, turned into the parent's space.
    virtual void setWorldPoints(const std::vector<engine::Vec2>& points) {
        m_points.clear();
        engine::Node* parent = this->getParent();
        for (const engine::Vec2& point : points)
            m_points.push_back(parent ? parent->convertToNodeSpace(point) : point);
    }

private:
    std::vector<engine::Vec2> m_points;
};
