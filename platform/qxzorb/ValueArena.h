#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace qxzorb {

class QXObject;

// Memory for the values of one document, placed one after another in large blocks so that
// reading and freeing a document costs a few allocations instead of one per value. A block
// goes back to the heap when the arena is gone and the last value placed in it is destroyed,
// whichever thread destroys it.
class ValueArena {
public:
    ValueArena() = default;
    ~ValueArena();
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;

    // A new value with one reference, as `new T(...)` makes it.
    template <typename T, typename... Arguments>
    T* make(Arguments&&... arguments) {
        static_assert(sizeof(T) <= 1024, "values are small");
        T* value = new (allocate(sizeof(T))) T(std::forward<Arguments>(arguments)...);
        placed(value);
        return value;
    }

    // For QXObject, once a placed value is destroyed.
    static void giveBack(void* value);

    struct Block;

private:
    void* allocate(std::size_t size);
    static void placed(QXObject* value);
    void retire();

    Block* m_block = nullptr;
    char* m_next = nullptr;
    char* m_limit = nullptr;
    long m_placedInBlock = 0;
};

}  // namespace qxzorb
