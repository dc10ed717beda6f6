#pragma once

#include <string>

namespace engine {

class Node;
class Ref;

// Implemented by a layout's owner (or a document root node) to bind outlets: the reader
// offers every node that names a member variable.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // True when the target took the node for that member.
    virtual bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
};

}  // namespace engine
