#pragma once

#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/layout/TimelineValue.h"

namespace engine {

class Node;

// The keyframes of one property of one node in a timeline, and the value they give at
// any time. Before the first keyframe the first value holds, after the last the last.
// Flags and sprite frames change at their keyframes; the other properties move between
// keyframes by the easing of the keyframe they leave.
class TimelineTrack {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Visible, Color, SpriteFrame };
    struct Keyframe {
        double time;
        TimelineValue value;
        bool instant;  // holds its value until the next keyframe
        EaseCurve easing;
        float easingParameter;
    };

    // The property of a layout name ("position", "scale", "rotation", "opacity", "visible",
    // "color", "spriteFrame"); false when there is none.
    static bool propertyNamed(const std::string& name, Property* property);
    // How many numbers a value of the property has; 0 for a sprite frame.
    static int numberCount(Property property);

    TimelineTrack(std::string nodeId, Property property, std::vector<Keyframe> keyframes);

    const std::string& getNodeId() const;
    Property getProperty() const;
    Node* getNode() const;
    // The node shown by the track; a sprite frame track needs a sprite.
    bool bind(Node* node);

    TimelineValue valueAt(double time) const;
    TimelineValue currentValue() const;  // read from the node
    void apply(const TimelineValue& value) const;
    // The value on the way from one to another at a progress from 0 to 1.
    TimelineValue blend(const TimelineValue& from, const TimelineValue& to, float progress) const;

private:
    bool isDiscrete() const;

    std::string m_nodeId;
    Property m_property;
    std::vector<Keyframe> m_keyframes;
    Node* m_node = nullptr;
};

}  // namespace engine
