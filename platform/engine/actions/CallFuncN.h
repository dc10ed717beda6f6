#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function with the node it runs on. The member form retains its target while it lives.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    template <typename T>
    static CallFuncN* create(T* target, void (T::*method)(Node*)) {
        return create([target, method](Node* node) { (target->*method)(node); }, target);
    }
    CallFuncN(std::function<void(Node*)> function, Ref* retained);
    ~CallFuncN() override;
    void update(float progress) override;

private:
    static CallFuncN* create(std::function<void(Node*)> function, Ref* retained);

    std::function<void(Node*)> m_function;
    Ref* m_retained;
};

}  // namespace engine
