/*
 * Counts references by hand: a new object starts with one, which its creator must release or pass
 * to the autorelease pool, and the release that reaches zero deletes it.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::Ref() : m_referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

unsigned int Ref::getReferenceCount() const { return m_referenceCount; }

}  // namespace engine
