#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/tools/InfluenceStreak.h"

class Category;
class GameCharacterCallbacks;
class Tool;
namespace KZS {
class ScoreInterface;
class ScoresInterface;
}  // namespace KZS
namespace qxzorb {
class QXDictionary;
}

// The catalogue of tools built from the "Tools" section: answers every question about a
// tool by its id, keeps the counts in the scores named by the tools (or by their groups),
// and wears down the influence of a tool consumed again and again.
//
// A per-tool operation on an id the catalogue does not hold prints a line and answers
// what a tool nobody holds would (no count, not consumed, empty texts).
class ToolManager {
public:
    ToolManager(GameCharacterCallbacks& callbacks, KZS::ScoresInterface& scores);

    void init();  // empties the tables; the streak stays
    bool build(qxzorb::QXDictionary* tools);

    bool doesToolExists(const std::string& toolId) const;
    bool isProTool(const std::string& toolId) const;
    bool shouldDisplayWantsOnConsume(const std::string& toolId) const;
    bool isUpdateToolOverlayOnConsume(const std::string& toolId) const;
    bool isToolRVObtainable(const std::string& toolId) const;
    bool isToolAlwaysConsumed(const std::string& toolId) const;
    bool isExcludedFromReward(const std::string& toolId) const;
    bool isToolConsumable(const std::string& toolId) const;
    bool isToolForPlot(const std::string& toolId) const;
    int getToolRequiredLevel(const std::string& toolId) const;
    int getToolRefillTime(const std::string& toolId) const;
    int getToolIncreaseUnits(const std::string& toolId) const;
    int getToolInfluenceOnXp(const std::string& toolId) const;
    std::string getToolLocation(const std::string& toolId) const;
    std::string getToolCategory(const std::string& toolId) const;
    std::string getToolStockId(const std::string& toolId) const;
    std::string getToolIncrementsScore(const std::string& toolId) const;
    std::string getToolPriceCurrency(const std::string& toolId) const;
    int getToolPrice(const std::string& toolId, int level, int seconds) const;
    // The configured influence, worn down by the streak when the tool has influence reduction.
    int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId) const;
    bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value);
    std::string getToolReaction(const std::string& toolId) const;

    int getToolCount(const std::string& toolId) const;  // the group's count for a grouped tool
    bool isToolGroup(const std::string& toolId) const;
    int getToolGroupCount(const std::string& toolId) const;
    bool consumeToolGroup(const std::string& toolId);
    void increaseToolCount(const std::string& toolId);
    void increaseToolCount(const std::string& toolId, int amount);  // the tool's own count only
    bool boostToolCount(const std::string& location);
    bool consumeTool(const std::string& toolId);
    bool isToolObtainable(const std::string& toolId, int level) const;
    bool isToolNew(const std::string& toolId, int level) const;

    bool isCategory(const std::string& category) const;
    int getCategoryRequiredLevel(const std::string& category) const;
    std::string getCategoryLocation(const std::string& category) const;

    std::list<std::string> getToolsForLocation(const std::string& location) const;
    std::list<std::string> getUnlockedTools(int level) const;
    std::list<std::string> getUnlockedToolsBelowLevel(int level) const;
    std::vector<std::string> getAllUnlockedTools(int level) const;
    std::vector<std::string> getUnlockedNonConsumables(int level) const;
    std::list<std::string> getAvailableUnlockedTools(int level, const std::string& location) const;
    int getTotalTools(int level, const std::string& category, const std::string& location) const;

    int getToolPlotTime(const std::string& toolId) const;
    int getToolPlotDecayTime(const std::string& toolId) const;
    int getToolPlotStagesNumber(const std::string& toolId) const;
    int getToolPlotOutComePrice(const std::string& toolId) const;
    float getToolPlotSkipPriceMultiplier(const std::string& toolId) const;
    std::string getToolPlotSkipPriceCurrency(const std::string& toolId) const;
    std::string getToolPlotOutComeCurrency(const std::string& toolId) const;

private:
    using ToolFilter = std::function<bool(const Tool&)>;

    std::shared_ptr<Tool> createTool(const std::string& toolId, qxzorb::QXDictionary* toolDict);
    void insertTool(const std::shared_ptr<Tool>& tool);
    Tool* findTool(const std::string& toolId) const;
    const Category* findCategory(const std::string& category) const;
    KZS::ScoreInterface* findGroupScore(const Tool& tool) const;
    std::vector<std::string> selectTools(const ToolFilter& filter) const;

    // The answer of the tool with that id, or the fallback when there is none.
    template <typename Result, typename Query, typename... Args>
    Result ask(const std::string& toolId, Result fallback, Query query, Args&&... args) const;

    std::map<std::string, std::shared_ptr<Tool>> m_tools;
    std::map<std::string, std::shared_ptr<Category>> m_categories;
    std::map<std::string, std::list<std::string>> m_toolsByLocation;
    InfluenceStreak m_streak;
    GameCharacterCallbacks& m_callbacks;
    KZS::ScoresInterface& m_scores;
};
