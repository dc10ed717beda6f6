#pragma once

#include <vector>

#include "qxzorb/QXObject.h"

namespace qxzorb {

// Ordered list of objects; holds a reference to each.
class QXArray : public QXObject {
public:
    static QXArray* create();
    QXArray() = default;
    ~QXArray() override;

    std::size_t count() const;
    QXObject* objectAtIndex(std::size_t index) const;  // null when out of range
    void addObject(QXObject* object);
    // Room for `count` objects, so that filling the array allocates no more.
    void reserve(std::size_t count);
    void removeAllObjects();

private:
    std::vector<QXObject*> m_objects;
};

}  // namespace qxzorb
