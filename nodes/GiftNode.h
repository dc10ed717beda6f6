#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

class GameCharacterInterface;

// The pet scene's timed free gift: it shows the countdown of the model's periodic gift,
// turns ready at zero, and remembers a forced finish ("giftForced") until the gift is
// opened. The scene drives it: tick about once a second, pressed on a tap, then the prize.
class GiftNode : public KZPressableNodeT<engine::Node>, public CcbNode<GiftNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "GiftNode";
    static constexpr char kGiftForced[] = "giftForced";

    static GiftNode* create();
    bool init() override;

    void onEnter() override;
    void setVisible(bool visible) override;

    void tick(float dt);
    void forceFinish();
    void setStartCounting(bool start);
    void setCountingContinue(bool counting);
    void pressed();
    void prizeGiftPressed();
    void setClaimed() { m_claimed = true; }
    int randPrize();
    int getPrize() const { return m_prize; }
    std::string getPrizeString() const { return std::to_string(m_prize); }
    std::string getReadyAnimation() const { return "giftReady"; }
    void updateLabelVisibility();
    void setTimerLabel(long seconds);
    // percent: the model's remaining share; the bar shows the elapsed one.
    void updateProgressBar(int percent);
    bool isReady() const { return m_ready; }
    bool isClaimed() const { return m_claimed; }
    bool isForced() const { return m_forced; }

private:
    GameCharacterInterface* getGameCharacter();
    void forgetForcedFinish();

    bool m_ready = false;
    bool m_claimed = true;
    bool m_forced = false;
    int m_prize = 0;
    bool m_counting = false;
    GameCharacterInterface* m_model = nullptr;
};
