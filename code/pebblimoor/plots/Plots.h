#pragma once

#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/RewardedVideoBoost.h"

class GameCharacterCallbacks;
class Plot;
namespace KZS {
class ScoresInterface;
}
namespace qxzorb {
class QXDictionary;
}

// The garden plots and the seeds growing in them. Each plot's seed and token live in user
// data under the plot id ("<seed>#<token>"), its decay start under "D" + plot id ("#<time>").
// Tokens: -2 empty, -1 planted, 0 skipped, otherwise the local time growing started.
// Progress stages: -2 empty, -1 planted, 0.. growing, 100 ready, 1000 decayed.
// Times are whole seconds of local time.
class Plots {
public:
    explicit Plots(GameCharacterCallbacks& callbacks);

    void init();
    bool build(qxzorb::QXDictionary* plots, KZS::ScoresInterface& scores);

    // Every per-plot operation asserts for a plot id that is not configured; ask this first.
    bool containsPlot(const std::string& plotId) const;

    virtual int getRequiredLevel(const std::string& plotId) const;
    virtual int getPrice(const std::string& plotId) const;
    virtual std::string getPriceCurrency(const std::string& plotId) const;
    virtual bool isAvailable(const std::string& plotId) const;
    virtual void makeAvailable(const std::string& plotId);
    // Seconds since growing started; the negative token itself while not growing.
    virtual int getPlotElapsedTime(const std::string& plotId) const;
    // A rewarded video moves a growing plot's start earlier by a share of its plot time.
    virtual void reducePlotTime(const std::string& plotId, int percent);
    virtual void plotVisited(const std::string& plotId, const std::string& toolId);
    virtual void activatePlot(const std::string& plotId);
    virtual void skipPlot(const std::string& plotId);
    virtual void clearPlot(const std::string& plotId);

    std::string getPlotToolId(const std::string& plotId) const;
    std::string getPlotToolToken(const std::string& plotId) const;
    int getPlotRemainingTime(const std::string& plotId) const;
    int getDecayStartUserData(const std::string& plotId) const;
    int getDecayRemainingTime(const std::string& plotId) const;
    bool plotCanDecay(const std::string& plotId) const;
    bool plotShouldDecay(const std::string& plotId) const;
    int getPlotProgressStage(const std::string& plotId) const;

    bool isBoostConfigurable() const;
    int getBoostRVMinTime() const;
    int getBoostRVPercentage(int remainingSeconds) const;
    int getBoostRVMinTiming() const;

    // Reminders: a plot the player has, at its level, with a seed growing or ready.
    bool shouldNotify(const std::string& plotId) const;
    // Stores "readyPlot" (seconds until the first plot is ready) and "decayPlot" (seconds
    // until the first plot decays, less 300), each empty when no plot qualifies.
    void setSchedulersTimes() const;
    bool shouldNotifyReady() const;
    bool shouldNotifyDecay() const;

private:
    bool buildPlot(qxzorb::QXDictionary* plotDict, const std::string& plotId, KZS::ScoresInterface& scores);
    Plot* findPlot(const std::string& plotId) const;
    long readToken(const std::string& key) const;
    void writeToken(const std::string& key, long token) const;
    int getSeedPlotTime(const std::string& plotId) const;
    int getSeedDecayTime(const std::string& plotId) const;
    int getSeedStagesNumber(const std::string& plotId) const;

    std::vector<std::shared_ptr<Plot>> m_plots;
    GameCharacterCallbacks& m_callbacks;
    RewardedVideoBoost m_boost;
};
