/*
 * Holds the references that autorelease hands over until their pool is drained. An object goes to
 * the last pool its thread pushed, or to the shared one. A single mutex guards all pools but is
 * not held during releases, which can lead back to addObject and would deadlock.
 */
#include "qxzorb/QXPoolManager.h"

#include "qxzorb/QXObject.h"

namespace qxzorb {

QXPoolManager* QXPoolManager::sharedPoolManager() {
    // Never deleted, so it is still there for objects autoreleased while the program exits.
    static QXPoolManager* instance = new QXPoolManager();
    return instance;
}

QXPoolManager::QXPoolManager() = default;

void QXPoolManager::push() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_threadPools[std::this_thread::get_id()].emplace_back();
}

void QXPoolManager::pop() {
    drainTop();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_threadPools.find(std::this_thread::get_id());
    if (found == m_threadPools.end()) return;
    found->second.pop_back();
    // topPool calls back() on any stack it finds, so an empty one must not stay in the map.
    // Without it, the thread falls back to the shared pool.
    if (found->second.empty()) m_threadPools.erase(found);
}

void QXPoolManager::addObject(QXObject* object) {
    std::lock_guard<std::mutex> lock(m_mutex);
    topPool().push_back(object);
}

std::size_t QXPoolManager::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t count = m_shared.size();
    for (const auto& entry : m_threadPools)
        for (const Pool& pool : entry.second) count += pool.size();
    return count;
}

QXPoolManager::Pool& QXPoolManager::topPool() {
    auto found = m_threadPools.find(std::this_thread::get_id());
    return found == m_threadPools.end() ? m_shared : found->second.back();
}

void QXPoolManager::drainTop() {
    // Releasing can autorelease more objects into this pool: keep draining until empty.
    // Releases run outside the lock, since they may autorelease again.
    for (;;) {
        Pool objects;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            objects.swap(topPool());
        }
        if (objects.empty()) return;
        for (QXObject* object : objects) object->release();
    }
}

}  // namespace qxzorb
