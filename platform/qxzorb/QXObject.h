#pragma once

namespace qxzorb {

// Reference-counted base of every SDK value. A new object holds one reference;
// autorelease hands that reference to the current pool, which drops it when drained.
class QXObject {
public:
    QXObject();
    virtual ~QXObject();
    QXObject(const QXObject&) = delete;
    QXObject& operator=(const QXObject&) = delete;

    void retain();
    void release();
    QXObject* autorelease();
    unsigned int retainCount() const;

private:
    friend class ValueArena;

    unsigned int m_referenceCount;
    bool m_placed = false;  // in a ValueArena's block rather than on the heap
};

}  // namespace qxzorb
