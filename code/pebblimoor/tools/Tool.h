#pragma once

#include <map>
#include <string>
#include <vector>

#include "code/pebblimoor/currencies/CurrencyUnit.h"
#include "code/pebblimoor/plots/PlotTool.h"
#include "code/pebblimoor/tools/PricePerLevel.h"

namespace KZS {
class ScoreInterface;
}
namespace qxzorb {
class QXDictionary;
}

// One thing the player can use on or give to the pet (food, care item, mini-game, seed),
// as the "Tools" configuration describes it. How many the player holds is the score named
// by the tool: 0 none, -1 without limit. A plain tool, once held, is never used up.
class Tool {
public:
    Tool(const std::string& id, KZS::ScoreInterface& count);
    virtual ~Tool() = default;

    virtual bool build(qxzorb::QXDictionary* toolDict);

    const std::string& getId() const;
    bool isPro() const;
    bool shouldDisplayWantsOnConsume() const;
    bool hasInfluenceReduction() const;
    int getRequiredLevel() const;
    int getInfluenceOnNeed(const std::string& needId) const;  // 0 for a need it does not list
    // Changes a listed need's influence (and a non-negative experience influence with it).
    bool setInfluenceOnNeed(const std::string& needId, int value);
    int getInfluenceOnXp() const;
    const std::string& getIncrementsScore() const;
    const std::string& getLocation() const;
    const std::string& getCategory() const;
    const std::string& getGroup() const;
    bool isRVObtainable() const;
    bool isAlwaysConsumed() const;
    bool updateOverlayOnConsume() const;
    bool isExcludedFromReward() const;

    int getCount() const;
    virtual void increaseCount();
    void increaseCount(int amount);
    virtual bool boostCount(const std::string& location);
    virtual bool consume();
    virtual void restock();
    virtual int getIncreaseUnits() const;
    virtual int getRefillTime() const;
    virtual std::string getStockId() const;
    virtual bool isConsumableTool() const;
    bool isObtainable(int level) const;  // held, and unlocked at that level
    bool isNew(int level) const;         // unlocked exactly at that level

    // A fixed price, or for tools priced per level the time in seconds divided by the
    // multiplier of the level's step, plus 1.
    int getPrice(int level, int seconds) const;
    const std::string& getPriceCurrency() const;
    // A reaction drawn by its percentage; empty when the tool has none.
    std::string getReaction() const;

    bool isToolForPlot() const;
    int getPlotTime() const;
    int getPlotDecayTime() const;
    float getPlotSkipPriceMultiplier() const;
    const std::string& getPlotSkipPriceCurrency() const;
    int getPlotOutComePrice() const;
    const std::string& getPlotOutComeCurrency() const;
    int getPlotStagesNumber() const;

protected:
    bool locationMatch(const std::string& location) const;  // "all" matches every location
    bool takeOne();                                         // lowers a count of at least 1 by one
    void alertBuildFailure() const;

    KZS::ScoreInterface& m_count;

private:
    bool readKeys(qxzorb::QXDictionary* toolDict);
    bool readPrice(qxzorb::QXDictionary* toolDict);
    bool buildPricePerLevel(qxzorb::QXDictionary* toolDict);
    bool validateReactions() const;
    std::size_t findPriceForLevelIndex(int level) const;

    std::string m_id;
    bool m_pro = false;
    bool m_displayWantsOnConsume = true;
    int m_requiredLevel = 0;
    bool m_influenceReduction = false;
    bool m_rvObtainable = false;
    bool m_alwaysConsumed = false;
    bool m_updateOverlayOnConsume = true;
    bool m_excludedFromReward = false;
    CurrencyUnit m_price;
    std::vector<PricePerLevel> m_pricePerLevel;
    bool m_pricedPerLevel = false;
    bool m_plotTool = false;
    std::string m_group;
    std::string m_category;
    std::string m_location;
    std::string m_scoreIncrement;
    std::map<std::string, int> m_needInfluences;
    int m_xpInfluence = -1;
    std::map<std::string, int> m_reactions;
    PlotTool m_plot;
};
