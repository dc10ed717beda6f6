/*
 * Keeps an ordered vector of counted pointers in which each entry owns one reference, taken on
 * adding and given back on removal.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() { return createAutoreleased<Array>(); }

Array::~Array() { removeAllObjects(); }

std::size_t Array::count() const { return m_objects.size(); }

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    m_objects.push_back(object);
}

// Matches by pointer and takes out the first match only, so an object added twice stays listed
// once.
void Array::removeObject(Ref* object) {
    auto found = std::find(m_objects.begin(), m_objects.end(), object);
    if (found == m_objects.end()) return;
    m_objects.erase(found);
    object->release();
}

// Empties the member before releasing, so a destructor that reaches back here finds no
// half-released entries.
void Array::removeAllObjects() {
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* object : objects) object->release();
}

bool Array::containsObject(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

const std::vector<Ref*>& Array::objects() const { return m_objects; }

}  // namespace engine
