#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace qxzorb {

class QXObject;

// Autorelease pools: one shared outer pool, and above it a stack of pools per thread.
// pop() drains the calling thread's top pool and removes it, or drains the shared pool when
// that thread pushed none. Objects may be autoreleased from any thread (bridges parse on
// the calling thread): they go to that thread's top pool, else to the shared one, so a
// scope one thread pushed never releases what another thread is still using.
class QXPoolManager {
public:
    static QXPoolManager* sharedPoolManager();

    void push();
    void pop();
    void addObject(QXObject* object);
    std::size_t pendingCount() const;

private:
    using Pool = std::vector<QXObject*>;

    QXPoolManager();
    // The calling thread's top pool, or the shared one; call with the lock held.
    Pool& topPool();
    void drainTop();

    mutable std::mutex m_mutex;
    Pool m_shared;
    std::map<std::thread::id, std::vector<Pool>> m_threadPools;
};

}  // namespace qxzorb
