#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The engine's one autorelease pool; Director::step drains it at the end of a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    void drain();
    std::size_t size() const;

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
