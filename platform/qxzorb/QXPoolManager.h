#pragma once

#include <vector>

namespace qxzorb {

class QXObject;

// A stack of autorelease pools. There is always at least one; pop() drains the top
// pool and removes it unless it is the last one.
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

    std::vector<std::vector<QXObject*>> m_pools;
};

}  // namespace qxzorb
