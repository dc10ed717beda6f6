#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Ordered list of engine objects; holds a reference to each.
class Array : public Ref {
public:
    static Array* create();
    Array() = default;
    ~Array() override;

    std::size_t count() const;
    Ref* objectAtIndex(std::size_t index) const;  // null when out of range
    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    const std::vector<Ref*>& objects() const;

private:
    std::vector<Ref*> m_objects;
};

}  // namespace engine
