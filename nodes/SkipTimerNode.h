#pragma once

#include "nodes/CcbNode.h"
#include "nodes/KZTimerNode.h"
#include "nodes/LayoutLoaders.h"

// A timer that refills one unit of its tool when the countdown ends. It starts counting
// when the tool is used up; when the tool comes back before the end (a "skip") the
// countdown ends at once and one of the "NumberOfSkips" allowed per "ResetSkipTime"
// period (local time) is counted.
class SkipTimerNode : public KZTimerNode, public CcbNode<SkipTimerNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "SkipTimerNode";
    static constexpr int kUncounted = 2147483647;

    static SkipTimerNode* create();
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void setTimerLabel(long seconds) override;

    void onTimerConsumed();
    void updateState();
    bool isDailyVariableExpired(const std::string& key) const;
    void setDailyVariable(const std::string& key);
    int getNumberOfSkips() const;
    int getSkipTime() const;
    int getRemainingSkipMission();
    void setRemainingSkipMission(int skips);
    int decreaseRemainingSkipMission();

private:
    // Whether this tick ends the countdown: at zero it refills one unit; with the tool back
    // while time is left it counts a skip; with no tool and time left it goes on.
    bool endsCountdown(long seconds);
    long currentPeriod() const;
    void observe(const std::string& name, void (SkipTimerNode::*handler)());
};
