/*
 * Keeps an ordered list of owned references: adding retains, and clearing or destroying the array
 * releases.
 */
#include "qxzorb/QXArray.h"

namespace qxzorb {

QXArray* QXArray::create() {
    auto* array = new QXArray();
    array->autorelease();
    return array;
}

QXArray::~QXArray() { removeAllObjects(); }

std::size_t QXArray::count() const { return m_objects.size(); }

QXObject* QXArray::objectAtIndex(std::size_t index) const {
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

void QXArray::addObject(QXObject* object) {
    if (!object) return;
    object->retain();
    m_objects.push_back(object);
}

void QXArray::reserve(std::size_t count) { m_objects.reserve(count); }

void QXArray::removeAllObjects() {
    std::vector<QXObject*> objects;
    // Emptied before the first release, because a release may run a destructor that looks at this
    // array again; it must not find dangling pointers.
    objects.swap(m_objects);
    for (QXObject* object : objects) object->release();
}

}  // namespace qxzorb
