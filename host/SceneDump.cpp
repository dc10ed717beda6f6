#include "host/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"

namespace {

std::string className(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void writeNode(std::ostream& out, engine::Node* node, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << className(node);
    if (node->getTag() != engine::Node::INVALID_TAG) out << " tag=" << node->getTag();
    if (auto* properties = dynamic_cast<CCBDynamicProperties*>(node)) {
        const std::string text = properties->toString();
        if (!text.empty()) out << " $[" << text << "]";
    }
    out << " at (" << node->getPositionX() << ", " << node->getPositionY() << ")"
        << (node->isVisible() ? " visible" : " hidden") << "\n";
    for (engine::Node* child : node->getChildren()) writeNode(out, child, depth + 1);
}

}  // namespace

void SceneDump::write(std::ostream& out, engine::Node* root) {
    if (root) writeNode(out, root, 0);
}
