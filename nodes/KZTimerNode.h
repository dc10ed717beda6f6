#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

class GameCharacterCallbacks;
class GameCharacterInterface;

// A countdown button that keeps its start time in user data under its tool id + "timeStamp"
// and ticks once a second; "ProgressTime" seconds after the start it turns ready, and a
// press then posts the "timerOpen" fan-out.
class KZTimerNode : public KZPressableNodeT<engine::Node>, public CcbNode<KZTimerNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZTimerNode";

    static KZTimerNode* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);
    bool init() override;

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual void setTimerLabel(long seconds);
    virtual void forceFinish();

    int getProgressTime() const;
    long getSavedTime() const;
    long getRemainingTimeInSeconds() const;
    // The elapsed share of the countdown in percent, from 0; past 100 once the end is behind.
    int getRemainingTimeInPercents() const;
    void schedule();
    void setStartCounting(bool start);
    void setCountingContinue(bool counting) { m_counting = counting; }
    void countinueCounting();
    void stopCounting();
    void tick(float dt);
    void pressed();
    void prizeTimerPressed();
    void setClaimed() { m_claimed = true; }
    std::string getReadyAnimation() const { return "timerReady"; }
    int getPrize() const { return m_prize; }
    std::string getPrizeString() const { return std::to_string(m_prize); }
    bool isReady() const { return m_ready; }
    bool isClaimed() const { return m_claimed; }
    bool isCounting() const { return m_counting; }

    // Depth first in child order: a child with the tag, else a match in its subtree.
    static engine::Node* getChildByTagRecoursive(engine::Node* node, int tag);

protected:
    GameCharacterInterface* getGameCharacter();
    // The model's user data when the model is the game's own, the one that keeps it; else null.
    GameCharacterCallbacks* getCharacter();
    void updateProgressBar(int percent);
    std::string key(const char* suffix) { return getToolId() + suffix; }

    GameCharacterInterface* m_model = nullptr;
    bool m_counting = false;

private:
    void scheduleTick();

    bool m_ready = false;
    bool m_claimed = true;
    int m_prize = 0;
};
