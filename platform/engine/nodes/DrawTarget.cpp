/*
 * Keeps the stack of node transforms for the current visit and the chain of active targets.
 * activate sets the base transform and makes the target current, pushes and pops run in pairs
 * after it, and deactivate brings back the target that was active before.
 */
#include "engine/nodes/DrawTarget.h"

namespace engine {

namespace {
DrawTarget* active = nullptr;
}  // namespace

DrawTarget* DrawTarget::getActive() { return active; }

DrawTarget::~DrawTarget() {
    if (!m_transforms.empty()) deactivate();
}

void DrawTarget::recordVisit() { ++m_visitCount; }

std::size_t DrawTarget::getVisitCount() const { return m_visitCount; }

void DrawTarget::pushTransform(const AffineTransform& nodeToParent) {
    // Each entry already includes the ones below it, so drawing needs just the top one.
    AffineTransform parent = m_transforms.empty() ? AffineTransform::IDENTITY : m_transforms.back();
    m_transforms.push_back(AffineTransformConcat(nodeToParent, parent));
}

void DrawTarget::popTransform() {
    // The base stays until deactivate, since an empty stack is what marks a target as inactive.
    if (m_transforms.size() > 1) m_transforms.pop_back();
}

void DrawTarget::activate(const AffineTransform& base) {
    m_visitCount = 0;
    m_transforms.assign(1, base);
    m_previousActive = active;
    active = this;
}

void DrawTarget::deactivate() {
    if (active == this) active = m_previousActive;
    m_previousActive = nullptr;
    m_transforms.clear();
}

const AffineTransform* DrawTarget::currentTransform() const {
    return m_transforms.empty() ? nullptr : &m_transforms.back();
}

}  // namespace engine
