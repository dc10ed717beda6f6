#include "qxzorb/QXPoolManager.h"

#include "qxzorb/QXObject.h"

namespace qxzorb {

QXPoolManager* QXPoolManager::sharedPoolManager() {
    static QXPoolManager* instance = new QXPoolManager();
    return instance;
}

QXPoolManager::QXPoolManager() : m_pools(1) {}

void QXPoolManager::push() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pools.emplace_back();
}

void QXPoolManager::pop() {
    drainTop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pools.size() > 1) m_pools.pop_back();
}

void QXPoolManager::addObject(QXObject* object) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pools.back().push_back(object);
}

std::size_t QXPoolManager::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t count = 0;
    for (const auto& pool : m_pools) count += pool.size();
    return count;
}

void QXPoolManager::drainTop() {
    // Releasing can autorelease more objects into this pool: keep draining until empty.
    // Releases run outside the lock, since they may autorelease again.
    for (;;) {
        std::vector<QXObject*> objects;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            objects.swap(m_pools.back());
        }
        if (objects.empty()) return;
        for (QXObject* object : objects) object->release();
    }
}

}  // namespace qxzorb
