#pragma once

#include <string>
#include <vector>

namespace Nuzzlepod {

// The ids of a tool's "toolTargetIds": split at every comma, a trailing comma adding no
// item; an empty item (a lone, leading or doubled comma) means any target.
class ToolTargetIds {
public:
    explicit ToolTargetIds(const std::string& text);

    const std::vector<std::string>& ids() const { return m_ids; }
    bool anyTarget() const { return m_anyTarget; }

private:
    std::vector<std::string> m_ids;
    bool m_anyTarget = false;
};

}  // namespace Nuzzlepod
