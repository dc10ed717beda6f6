#include "qxzorb/QXObject.h"

#include <cassert>

#include "qxzorb/QXPoolManager.h"

namespace qxzorb {

QXObject::QXObject() : m_referenceCount(1) {}

QXObject::~QXObject() = default;

void QXObject::retain() { ++m_referenceCount; }

void QXObject::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) delete this;
}

QXObject* QXObject::autorelease() {
    QXPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

unsigned int QXObject::retainCount() const { return m_referenceCount; }

}  // namespace qxzorb
