/*
 * Works out the value of one animated property at a given time and moves such values to and from a
 * node. A track is built from its keyframes and bound to a node; valueAt and blend need only the
 * keyframes and values, while currentValue and apply use the bound node and must come after a
 * successful bind. Reading the current value and blending it towards a keyframe's value gives a
 * tween into a timeline. Numbers travel in a TimelineValue whose slots are read by property, so
 * currentValue, apply and numberCount must agree on their layout.
 */
#include "engine/layout/TimelineTrack.h"

#include <cmath>
#include <map>

#include "engine/actions/Interpolation.h"
#include "engine/layout/SpriteFrameLookup.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

namespace {

using Property = TimelineTrack::Property;

// Clamping comes before the narrowing cast, which would otherwise wrap: 300 gives 255 and not 44,
// and -4 gives 0. Halves round up, so 127.5 gives 128.
std::uint8_t byteOf(float value) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0), 255)));
}

}  // namespace

// Names match exactly, case included. On an unknown name *property is left untouched, so the
// caller must check the result before using it.
bool TimelineTrack::propertyNamed(const std::string& name, Property* property) {
    static const std::map<std::string, Property> properties = {
        {"position", Property::Position},       {"scale", Property::Scale},
        {"rotation", Property::Rotation},       {"opacity", Property::Opacity},
        {"visible", Property::Visible},         {"color", Property::Color},
        {"spriteFrame", Property::SpriteFrame},
    };
    auto found = properties.find(name);
    if (found == properties.end()) return false;
    *property = found->second;
    return true;
}

int TimelineTrack::numberCount(Property property) {
    switch (property) {
        case Property::Position:
        case Property::Scale:
            return 2;
        case Property::Color:
            return 3;
        case Property::SpriteFrame:
            return 0;
        case Property::Rotation:
        case Property::Opacity:
        case Property::Visible:
            break;
    }
    // The single-number properties leave the switch to end here, and so would a new property
    // without a case of its own.
    return 1;
}

TimelineTrack::TimelineTrack(std::string nodeId, Property property, std::vector<Keyframe> keyframes)
    : m_nodeId(std::move(nodeId)), m_property(property), m_keyframes(std::move(keyframes)) {}

const std::string& TimelineTrack::getNodeId() const { return m_nodeId; }
TimelineTrack::Property TimelineTrack::getProperty() const { return m_property; }
Node* TimelineTrack::getNode() const { return m_node; }

// The node is not retained, so it must outlive the track's use of it. A sprite frame track refuses
// null as well as other node classes, and a refused bind leaves the earlier node in place. The
// check here is what lets apply use a static cast.
bool TimelineTrack::bind(Node* node) {
    if (m_property == Property::SpriteFrame && !dynamic_cast<Sprite*>(node)) return false;
    m_node = node;
    return true;
}

// Needs at least one keyframe, and keyframes in rising time order.
TimelineValue TimelineTrack::valueAt(double time) const {
    if (time <= m_keyframes.front().time) return m_keyframes.front().value;
    for (std::size_t i = 1; i < m_keyframes.size(); ++i) {
        const Keyframe& from = m_keyframes[i - 1];
        const Keyframe& to = m_keyframes[i];
        // A time equal to a keyframe's moves on to that keyframe, so its value shows exactly on
        // time. Whatever gets past this line has from.time <= time < to.time, which keeps the
        // divisor below above zero.
        if (time >= to.time) continue;
        if (from.instant || isDiscrete()) return from.value;
        // With keyframes at 1 s and 3 s, a time of 1.5 s gives (1.5 - 1) / (3 - 1) = 0.25, which
        // the easing of the earlier keyframe then bends.
        float progress = static_cast<float>((time - from.time) / (to.time - from.time));
        return blend(from.value, to.value, ease(from.easing, progress, from.easingParameter));
    }
    return m_keyframes.back().value;
}

TimelineValue TimelineTrack::currentValue() const {
    TimelineValue value;
    switch (m_property) {
        case Property::Position:
            value.numbers = {m_node->getPositionX(), m_node->getPositionY(), 0};
            break;
        case Property::Scale:
            value.numbers = {m_node->getScaleX(), m_node->getScaleY(), 0};
            break;
        case Property::Rotation:
            value.numbers[0] = m_node->getRotation();
            break;
        case Property::Opacity:
            value.numbers[0] = m_node->getOpacity();
            break;
        case Property::Visible:
            value.numbers[0] = m_node->isVisible() ? 1.0f : 0.0f;
            break;
        case Property::Color: {
            const Color3B& color = m_node->getColor();
            value.numbers = {float(color.r), float(color.g), float(color.b)};
            break;
        }
        case Property::SpriteFrame:
            break;  // no name to read back: an empty name shows nothing new
    }
    return value;
}

void TimelineTrack::apply(const TimelineValue& value) const {
    const auto& n = value.numbers;
    switch (m_property) {
        case Property::Position:
            m_node->setPosition(Vec2(n[0], n[1]));
            break;
        case Property::Scale:
            m_node->setScaleX(n[0]);
            m_node->setScaleY(n[1]);
            break;
        case Property::Rotation:
            m_node->setRotation(n[0]);
            break;
        case Property::Opacity:
            m_node->setOpacity(byteOf(n[0]));
            break;
        case Property::Visible:
            m_node->setVisible(n[0] != 0);
            break;
        case Property::Color: {
            Color3B color;
            color.r = byteOf(n[0]);
            color.g = byteOf(n[1]);
            color.b = byteOf(n[2]);
            m_node->setColor(color);
            break;
        }
        // An empty name, as currentValue gives, or one that finds no frame leaves the sprite's
        // present frame showing.
        case Property::SpriteFrame:
            if (SpriteFrame* frame =
                    value.frameName.empty() ? nullptr : SpriteFrameLookup::find(value.frameName))
                static_cast<Sprite*>(m_node)->setSpriteFrame(frame);
            break;
    }
}

TimelineValue TimelineTrack::blend(const TimelineValue& from, const TimelineValue& to, float progress) const {
    // A flag or frame can't be halfway, so the old value holds until progress reaches 1. In a
    // tween this means the switch comes at its very end.
    if (isDiscrete()) return progress < 1 ? from : to;
    TimelineValue value;
    for (std::size_t i = 0; i < value.numbers.size(); ++i)
        value.numbers[i] = interpolate(from.numbers[i], to.numbers[i], progress);
    return value;
}

bool TimelineTrack::isDiscrete() const {
    return m_property == Property::Visible || m_property == Property::SpriteFrame;
}

}  // namespace engine
