#pragma once

#include <memory>
#include <string>
#include <vector>

class Tool;

// The tools that share a "Category", in the order they were built.
class Category {
public:
    void insertTool(const std::shared_ptr<Tool>& tool);  // once per tool
    int getRequiredLevel() const;                        // the lowest of its tools', 0 when empty
    std::string getLocation() const;                     // its first tool's, "" when empty

private:
    std::vector<std::shared_ptr<Tool>> m_tools;
};
