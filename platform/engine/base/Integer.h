#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed int for engine containers and notification payloads.
class Integer : public Ref {
public:
    static Integer* create(int value);
    explicit Integer(int value);
    int getValue() const;

private:
    int m_value;
};

}  // namespace engine
