#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/helpers/CollectibleSprite.h"

class KZSprite;

// Carries a number of units of a tool (a gift-box item, a garden product) from where they
// were earned onto a landing area, waits there to be tapped, jumps to its home node and
// adds the units to the model's tool count once.
class ConsumableSprite : public CollectibleSprite {
public:
    static ConsumableSprite* create(KZSprite* look, engine::Node* departure, engine::Node* landingArea,
                                    engine::Node* homeNode, engine::Node* propertyNode, int reserved,
                                    const std::string& consumableId, int quantity, int size,
                                    engine::Node* labelParent, float delay, bool autoCollect);
    ~ConsumableSprite() override;

    void onEnter() override;
    void collect(float delay, bool showLabel) override;
    void autoCollectCallBack() override;
    void flyAnimationFinished() override;
    void applyconsumable();

    bool hasArrived() const { return m_arrived; }
    engine::Node* getLabel() const { return m_label; }

    static std::set<CollectibleSprite*> m_ConsumableSprites;
    static bool m_ignoreTouch;

protected:
    LiveSprites& liveSprites() override { return m_ConsumableSprites; }
    bool ignoresTouch() const override { return m_ignoreTouch; }
    void applyNow() override { applyconsumable(); }
    void onTapped() override { collect(0, false); }
    bool showsLabelOnLeaving() const override { return false; }

private:
    ConsumableSprite() = default;
    bool init(KZSprite* look, engine::Node* departure, engine::Node* landingArea, engine::Node* homeNode,
              engine::Node* propertyNode, int reserved, const std::string& consumableId, int quantity,
              int size, engine::Node* labelParent, float delay, bool autoCollect);
    void createLabel();

    engine::Node* m_propertyNode = nullptr;
    int m_reserved = 0;
    std::string m_consumableId;
    int m_quantity = 0;
    bool m_arrived = false;
    engine::Node* m_label = nullptr;
};
