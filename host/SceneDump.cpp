#include "host/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

std::string SceneDump::className(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

namespace {

std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

// The outlets a pet scene bound, in binding order, each with the class of the node it holds.
void writeOutlets(std::ostream& out, const NuzzlepodViewController& scene, int depth) {
    for (const std::string& name : scene.boundOutlets()) {
        engine::Node* node = scene.getOutlet(name);
        out << indent(depth) << "outlet " << name << " = "
            << (node ? SceneDump::className(node) : std::string("(none)")) << "\n";
    }
}

// A label's text on its one line: a line break, a quote and a backslash are escaped.
std::string quoted(const std::string& text) {
    std::string escaped = "\"";
    for (const char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
    }
    return escaped + "\"";
}

// Visible, hidden, or visible but drawing nothing: scaled to nothing (with all below it) or
// at a displayed opacity of 0 (itself), as the picture shows it.
std::string visibility(const engine::Node& node) {
    if (!node.isVisible()) return "hidden";
    if (node.getScaleX() == 0 || node.getScaleY() == 0) return "visible, not drawn (scale 0)";
    if (node.getDisplayedOpacity() == 0) return "visible, not drawn (opacity 0)";
    return "visible";
}

void writeNode(std::ostream& out, engine::Node* node, int depth) {
    out << indent(depth) << SceneDump::className(node);
    if (node->getTag() != engine::Node::INVALID_TAG) out << " tag=" << node->getTag();
    if (auto* properties = dynamic_cast<CCBDynamicProperties*>(node)) {
        const std::string text = properties->toString();
        if (!text.empty()) out << " $[" << text << "]";
    }
    if (auto* bar = dynamic_cast<KZProgressBar*>(node)) {
        out << " percent=" << bar->getDisplayedPercentage() << " (to " << bar->getPercentage() << ")";
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) out << " text=" << quoted(label->getString());
    out << " at (" << node->getPositionX() << ", " << node->getPositionY() << ") " << visibility(*node)
        << "\n";
    if (auto* scene = dynamic_cast<const NuzzlepodViewController*>(node->getUserObject())) {
        writeOutlets(out, *scene, depth + 1);
    }
    for (engine::Node* child : node->getChildren()) writeNode(out, child, depth + 1);
}

}  // namespace

void SceneDump::write(std::ostream& out, engine::Node* root) {
    if (root) writeNode(out, root, 0);
}
