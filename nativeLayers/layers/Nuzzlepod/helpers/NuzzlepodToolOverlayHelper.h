#pragma once

#include <string>

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

namespace engine {
class Node;
}

// What an id on a tool, category or room button names.
enum OverlayMaskType {
    OVERLAY_TYPE_TOOL = 0,
    OVERLAY_TYPE_CATEGORY = 1,
    OVERLAY_TYPE_LOCATION = 2,
};

// Decides from the model which of its small overlays a tool, category or room button shows
// (price tags, quantity badge, "new" badge, rewarded-video badge, lock, level) and shows or
// hides them with a short scale animation.
//
// Layout: the button carries "toolButtonId"; each overlay is a node with "overlayId" ("lock",
// "rv", "currency", "gems", "quantity", "level", "isNew", "tempLock"), a quantity or level
// overlay shows its number in a label child with tag 1, and an overlay may carry the float
// properties "overlayDelay" (1.0 s unless set) and "overlayDuration" (0.5 s unless set).
class NuzzlepodToolOverlayHelper {
public:
    // Bits of an overlay mask.
    static constexpr unsigned int MASK_HAS_OVERLAY = 0x01;
    static constexpr unsigned int MASK_COIN_PRICE = 0x08;
    static constexpr unsigned int MASK_QUANTITY = 0x10;
    static constexpr unsigned int MASK_NEW = 0x20;
    static constexpr unsigned int MASK_GEM_PRICE = 0x40;
    static constexpr unsigned int MASK_REWARDED_VIDEO = 0x80;
    static constexpr int OVERLAY_ACTION_TAG = 777;
    static constexpr int OVERLAY_LABEL_TAG = 1;

    NuzzlepodToolOverlayHelper(NuzzlepodViewControllerInterface& controller, GameCharacterInterface& model);

    // With shown, 1: every tool, category and room is open from the first level. Else the
    // model's own requirement (0 for an unknown type).
    int getRequiredLevel(const std::string& id, OverlayMaskType type, bool shown);
    bool isGemsCurrenncy(const std::string& toolId);
    // The bits the model alone gives.
    unsigned int getOverlayMask(const std::string& id, OverlayMaskType type);
    // The bits of the overlays the button has (MASK_HAS_OVERLAY with each of them).
    unsigned int getOverlayMask(engine::Node* button, const std::string& id, OverlayMaskType type);
    // Shows and hides the button's overlays by its mask; whether it has any overlay.
    bool updateOverlays(engine::Node* button, const std::string& id, OverlayMaskType type);

    void overlaySetVisible(engine::Node* overlay, bool visible);
    // The overlay among the node's children, else its parent's (unless that is a layer),
    // else under the button above the node.
    engine::Node* getOverlay(engine::Node* node, const std::string& overlayId);
    // The overlay among the children of the first node with "toolButtonId" at or above the
    // node, below the nearest layer.
    engine::Node* getOverlayRecursive(engine::Node* node, const std::string& overlayId);
    bool findOverlay(engine::Node* node, const std::string& overlayId);

private:
    bool isRewardedVideoNow(const std::string& toolId);
    bool isNew(const std::string& id, OverlayMaskType type);
    bool hasLabel(engine::Node* button, const std::string& overlayId);

    NuzzlepodViewControllerInterface& m_controller;
    GameCharacterInterface& m_model;
};
