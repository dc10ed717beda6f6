/*
 * Turns glow notifications into a repeating fade on one node and converts between nodes and the
 * address texts that payloads carry. onGlow finds its node from the payload, clears any earlier
 * glow by tag, and only then starts a new one. No state is kept here: the action's tag on the node
 * is the sole record of a glow.
 */
#include "kzs/view/KZGlow.h"

#include <cstdint>
#include <cstdlib>

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationData.h"
#include "kzs/view/CCBDynamicProperties.h"

namespace {

constexpr float kGlowHalfPeriod = 0.4f;
constexpr std::uint8_t kGlowDimOpacity = 128;

engine::Node* nodeOfPayload(const engine::Dictionary* payload) {
    // A missing "toolObj" or one that is not a node casts to null, and the text is tried instead.
    if (auto* node = dynamic_cast<engine::Node*>(payload->objectForKey("toolObj"))) return node;
    return KZGlow::atollnode(payload->valueForKey("node"));
}

}  // namespace

void KZGlow::onGlow(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    engine::Node* node = nodeOfPayload(data.dictionary);
    const std::string name = data.dictionary->valueForKey("notificationId");
    if (!node || (name != "glowIn" && name != "glowOut")) return;
    node->stopActionByTag(GLOW_ACTION_TAG);
    // The old pulse may have stopped anywhere between 128 and 255, so full opacity is restored for
    // both names.
    node->setOpacity(255);
    if (name == "glowOut") return;
    // One pulse takes 0.8 seconds: 0.4 down to 128 and 0.4 back to 255.
    engine::Action* glow = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(kGlowHalfPeriod, kGlowDimOpacity),
                                 engine::FadeTo::create(kGlowHalfPeriod, 255)));
    glow->setTag(GLOW_ACTION_TAG);
    node->runAction(glow);
}

std::string KZGlow::textOfNode(const engine::Node* node) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(node));
}

engine::Node* KZGlow::atollnode(const std::string& text) {
    if (text.empty()) return nullptr;
    char* end = nullptr;
    const unsigned long long address = std::strtoull(text.c_str(), &end, 0);
    // Trailing characters reject the whole text: "123x" names no node.
    if (*end != '\0') return nullptr;
    // The number is not dereferenced here; liveNodeAt decides whether it stands for a node.
    return CCBDynamicProperties::liveNodeAt(
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address)));
}

engine::Rect KZGlow::calcBoundingBoxByChildren(const engine::Node* node) {
    engine::Rect box;
    if (!node) return box;
    bool first = true;
    for (const engine::Node* child : node->getChildren()) {
        // The first box replaces the zero one. A single child spanning 100 to 150 gives 100 to
        // 150, where a union with the zero box would start at 0.
        box = first ? child->getBoundingBox() : box.unionWithRect(child->getBoundingBox());
        first = false;
    }
    return box;
}
