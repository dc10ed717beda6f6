#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace Nuzzlepod {

// A node held by a tool (a target, the tray): retained while held, so a node taken off the
// scene meanwhile is never a dangling pointer. Ordered by node identity.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(engine::Node* node) : m_node(node) { retain(); }  // NOLINT: a node converts
    NodeRef(const NodeRef& other) : m_node(other.m_node) { retain(); }
    NodeRef& operator=(const NodeRef& other) {
        if (other.m_node) other.m_node->retain();
        release();
        m_node = other.m_node;
        return *this;
    }
    ~NodeRef() { release(); }

    engine::Node* get() const { return m_node; }
    engine::Node* operator->() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }
    // Whether the node is still on a running scene.
    bool isOnStage() const { return m_node && m_node->isRunning(); }

    bool operator<(const NodeRef& other) const { return std::less<engine::Node*>()(m_node, other.m_node); }
    bool operator==(const NodeRef& other) const { return m_node == other.m_node; }
    bool operator!=(const NodeRef& other) const { return m_node != other.m_node; }

private:
    void retain() {
        if (m_node) m_node->retain();
    }
    void release() {
        if (m_node) m_node->release();
        m_node = nullptr;
    }

    engine::Node* m_node = nullptr;
};

}  // namespace Nuzzlepod
