#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed bool for engine containers and notification payloads.
class Bool : public Ref {
public:
    static Bool* create(bool value);
    explicit Bool(bool value);
    bool getValue() const;

private:
    bool m_value;
};

}  // namespace engine
