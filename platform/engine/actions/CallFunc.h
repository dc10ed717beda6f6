#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function when it runs. The member form retains its target while it lives.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    template <typename T>
    static CallFunc* create(T* target, void (T::*method)()) {
        return create([target, method] { (target->*method)(); }, target);
    }
    CallFunc(std::function<void()> function, Ref* retained);
    ~CallFunc() override;
    void update(float progress) override;

private:
    static CallFunc* create(std::function<void()> function, Ref* retained);

    std::function<void()> m_function;
    Ref* m_retained;
};

}  // namespace engine
