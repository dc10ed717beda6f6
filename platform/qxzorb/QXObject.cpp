/*
 * Counts references and, when the last one goes, destroys the object and returns its memory to
 * where it came from.
 */
#include "qxzorb/QXObject.h"

#include <cassert>

#include "qxzorb/QXPoolManager.h"
#include "qxzorb/ValueArena.h"

namespace qxzorb {

QXObject::QXObject() : m_referenceCount(1) {}

QXObject::~QXObject() = default;

void QXObject::retain() { ++m_referenceCount; }

void QXObject::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount != 0) return;
    if (!m_placed) {
        delete this;
        return;
    }
    // The block is shared with other values, so only the destructor runs; the address is taken
    // while the object still exists.
    void* memory = this;
    this->~QXObject();
    ValueArena::giveBack(memory);
}

QXObject* QXObject::autorelease() {
    QXPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

unsigned int QXObject::retainCount() const { return m_referenceCount; }

}  // namespace qxzorb
