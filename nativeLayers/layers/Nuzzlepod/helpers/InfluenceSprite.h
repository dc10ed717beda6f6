#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/helpers/CollectibleSprite.h"

class KZSprite;

// Carries one pending influence of the model (experience, coins or gems) from where it was
// earned onto a landing area, waits there to be tapped, flies to its header icon, applies
// the influence once and shows the gain as a rising label.
class InfluenceSprite : public CollectibleSprite {
public:
    static InfluenceSprite* create(bool autoCollect, KZSprite* look, engine::Node* departure,
                                   engine::Node* landingArea, int influenceId,
                                   const std::string& influenceeId, int value, int size,
                                   engine::Node* labelParent, float delay, bool celebrate);
    ~InfluenceSprite() override;

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void collect(float delay, bool showLabel) override;
    void autoCollectCallBack() override;
    void flyAnimationFinished() override;
    void destroy() override;
    void applyInfluence();
    void logEventInfluenceClicked();

    const std::string& getInfluenceeId() const { return m_influenceeId; }
    engine::Node* getLabel() const { return m_label; }

    static std::set<CollectibleSprite*> m_influenceSprites;
    static bool m_ignoreTouch;

protected:
    LiveSprites& liveSprites() override { return m_influenceSprites; }
    bool ignoresTouch() const override { return m_ignoreTouch; }
    void applyNow() override { applyInfluence(); }
    void onTapped() override;
    bool showsLabelOnLeaving() const override { return true; }

private:
    InfluenceSprite() = default;
    bool init(bool autoCollect, KZSprite* look, engine::Node* departure, engine::Node* landingArea,
              int influenceId, const std::string& influenceeId, int value, int size,
              engine::Node* labelParent, float delay, bool celebrate);
    void showGainLabel(float delay);

    int m_influenceId = 0;
    std::string m_influenceeId;
    int m_value = 0;
    std::string m_particleFile;
    std::string m_labelPostfix;
    engine::Node* m_label = nullptr;
};
