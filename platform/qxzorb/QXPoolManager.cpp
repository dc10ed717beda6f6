#include "qxzorb/QXPoolManager.h"

#include "qxzorb/QXObject.h"

namespace qxzorb {

QXPoolManager* QXPoolManager::sharedPoolManager() {
    static QXPoolManager* instance = new QXPoolManager();
    return instance;
}

QXPoolManager::QXPoolManager() : m_pools(1) {}

void QXPoolManager::push() { m_pools.emplace_back(); }

void QXPoolManager::pop() {
    drainTop();
    if (m_pools.size() > 1) m_pools.pop_back();
}

void QXPoolManager::addObject(QXObject* object) { m_pools.back().push_back(object); }

std::size_t QXPoolManager::pendingCount() const {
    std::size_t count = 0;
    for (const auto& pool : m_pools) count += pool.size();
    return count;
}

void QXPoolManager::drainTop() {
    // Releasing can autorelease more objects into this pool: keep draining until empty.
    while (!m_pools.back().empty()) {
        std::vector<QXObject*> objects;
        objects.swap(m_pools.back());
        for (QXObject* object : objects) object->release();
    }
}

}  // namespace qxzorb
