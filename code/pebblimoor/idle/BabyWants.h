#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

// Something the baby can ask for, named after where the want leads (as a rule a room).
class BabyWants {
public:
    explicit BabyWants(const std::string& id);
    virtual ~BabyWants() = default;

    virtual bool build(qxzorb::QXDictionary* wantDict) = 0;

    const std::string& getId() const;

protected:
    // Reports a failed build of this want.
    void alertMissingAttributes() const;

private:
    std::string m_id;
};
