#pragma once

namespace engine {

// Reference-counted base of engine objects. `create` functions return objects owned by
// the autorelease pool, which the director drains after every step.
class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const;

private:
    unsigned int m_referenceCount;
};

}  // namespace engine

#include <utility>

namespace engine {

// The shape of every `create`: a new object handed to the autorelease pool.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// The shape of every `create` that can fail: the object autoreleased when its init
// succeeded, else deleted and null.
template <typename T>
T* autoreleasedIfInitialised(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A new T readied by init(T&), which answers whether it succeeded; as above.
template <typename T, typename Init>
T* createInitialisedBy(Init init) {
    T* object = new T();
    return autoreleasedIfInitialised(object, init(*object));
}

// A new T readied by its own init(); as above.
template <typename T>
T* createInitialised() {
    return createInitialisedBy<T>([](T& object) { return object.init(); });
}

}  // namespace engine
