#pragma once

#include <mutex>
#include <vector>

namespace qxzorb {

class QXObject;

// A stack of autorelease pools. There is always at least one; pop() drains the top
// pool and removes it unless it is the last one. Objects may be autoreleased from any
// thread (bridges parse on the calling thread); the pools are drained on the engine thread.
class QXPoolManager {
public:
    static QXPoolManager* sharedPoolManager();

    void push();
    void pop();
    void addObject(QXObject* object);
    std::size_t pendingCount() const;

private:
    QXPoolManager();
    void drainTop();

    mutable std::mutex m_mutex;
    std::vector<std::vector<QXObject*>> m_pools;
};

}  // namespace qxzorb
