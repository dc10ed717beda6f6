#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"
#include "engine/layout/TimelineSequence.h"

namespace engine {

struct LayoutDocument;

// A layout document as read and checked, before any node is made.

// Who an outlet or a selector is meant for.
enum class LayoutTarget { Owner, DocumentRoot };

struct LayoutSelector {
    std::string name;
    LayoutTarget target = LayoutTarget::Owner;
    int controlEvents = 0;  // for control selectors
};

struct LayoutProperty {
    enum class Type {
        Float,
        Integer,
        Check,
        String,
        Position,
        Point,
        Size,
        Anchor,
        Scale,
        Degrees,
        Color3,
        SpriteFrame,
        Text,
        FontTTF,
        FontSize,
        FntFile,
        CCBFile,
        Block,
        BlockControl,
    };
    using Value = std::variant<float, int, bool, std::string, Vec2, engine::Size, Color3B, LayoutSelector,
                               std::shared_ptr<const LayoutDocument>>;

    std::string name;
    Type type;
    Value value;
};

struct LayoutNode {
    std::string className;
    std::string id;          // "" when no timeline needs it
    std::string memberName;  // "" when the node is no outlet
    LayoutTarget memberTarget = LayoutTarget::Owner;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutNode> children;
};

struct LayoutDocument {
    std::string name;  // as asked for, "ccb/Foo.ccbi"
    LayoutNode root;
    std::vector<TimelineSequence> sequences;  // tracks not yet bound to nodes
    std::string autoPlaySequenceName;
};

}  // namespace engine
