#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::drain() {
    // A release can autorelease further objects: drain until nothing is left.
    while (!m_objects.empty()) {
        std::vector<Ref*> objects;
        objects.swap(m_objects);
        for (Ref* object : objects) object->release();
    }
}

std::size_t AutoreleasePool::size() const { return m_objects.size(); }

}  // namespace engine
