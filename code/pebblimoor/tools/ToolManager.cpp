/*
 * Builds the tools from their configuration section, indexes them and routes each question or
 * change to the right one by id. build creates, fills and inserts the tools one at a time, and
 * insertTool keeps the id, category and location tables in step. Most queries then pass through
 * ask, which looks the tool up and supplies a fallback for an unknown id. Counts live in scores,
 * one for the tool and possibly one shared by its group. consumeTool also feeds the streak, which
 * getToolInfluenceOnNeed later uses to reduce an influence.
 */
#include "code/pebblimoor/tools/ToolManager.h"

#include <cstdio>
#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/tools/Category.h"
#include "code/pebblimoor/tools/ConsumableTool.h"
#include "code/pebblimoor/tools/StockTool.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInterface.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

namespace {

// The same -1 that Tool answers for a missing refill time or increase units. In createTool it
// stands for an absent key, so a configured -1 counts as absent too.
const int kNoValue = -1;

std::list<std::string> toList(const std::vector<std::string>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

ToolManager::ToolManager(GameCharacterCallbacks& callbacks, KZS::ScoresInterface& scores)
    : m_callbacks(callbacks), m_scores(scores) {
    // Seeds the process-wide generator behind lrand48, from which Tool::getReaction draws.
    srand48(KZS::SystemTime::secondsSinceEpoch());
}

// build does not call this. Building again without it would replace the tools by id but append
// their ids to the location lists a second time.
void ToolManager::init() {
    m_tools.clear();
    m_categories.clear();
    m_toolsByLocation.clear();
}

// Stops at the first entry that fails and answers false, leaving the tools inserted before it in
// the tables.
bool ToolManager::build(qxzorb::QXDictionary* tools) {
    if (!ConfigurationSection::hasEntries(tools)) return false;
    for (const std::string& toolId : tools->keys()) {
        qxzorb::QXDictionary* toolDict =
            ConfigurationSection::entry(tools, toolId, "Tools Configuration Error", "tool");
        if (!toolDict) return false;
        std::shared_ptr<Tool> tool = createTool(toolId, toolDict);
        if (!tool || !tool->build(toolDict)) return false;
        // Comes after the tool's own build because the category and location used for the tables
        // are filled there.
        insertTool(tool);
    }
    return true;
}

// The keys present decide the class: "RefillTime" gives a StockTool, otherwise "IncreaseUnits"
// gives a ConsumableTool, and neither gives a plain Tool. An entry with both becomes a StockTool,
// as that test comes first.
std::shared_ptr<Tool> ToolManager::createTool(const std::string& toolId, qxzorb::QXDictionary* toolDict) {
    const char* const probeSection = "dummyForToolsFactory";
    int refillTime = kNoValue;
    int increaseUnits = kNoValue;
    QXDictUtils::readIntFromDictionary(toolDict, probeSection, "RefillTime",
                                       ConfigurationSection::kOptionalKey, refillTime);
    QXDictUtils::readIntFromDictionary(toolDict, probeSection, "IncreaseUnits",
                                       ConfigurationSection::kOptionalKey, increaseUnits);
    KZS::ScoreInterface* count = m_scores.getScore(toolId);
    // The tool keeps a reference to its score, so it cannot exist without one; the null answer
    // makes build fail.
    if (!count) return nullptr;
    if (refillTime != kNoValue) return std::make_shared<StockTool>(toolId, *count);
    if (increaseUnits != kNoValue) return std::make_shared<ConsumableTool>(toolId, *count);
    return std::make_shared<Tool>(toolId, *count);
}

void ToolManager::insertTool(const std::shared_ptr<Tool>& tool) {
    m_tools[tool->getId()] = tool;
    const std::string& category = tool->getCategory();
    if (!category.empty()) {
        // A reference into the map: a new category starts as a null pointer there, and the
        // assignment below stores the created object in the table itself.
        std::shared_ptr<Category>& entry = m_categories[category];
        if (!entry) entry = std::make_shared<Category>();
        entry->insertTool(tool);
    }
    m_toolsByLocation[tool->getLocation()].push_back(tool->getId());
}

// The pointer is borrowed from the table, so it must not be kept across init or a rebuild.
Tool* ToolManager::findTool(const std::string& toolId) const {
    auto itr = m_tools.find(toolId);
    if (itr == m_tools.end()) {
        std::printf("can't find tool with toolId = %s\n", toolId.c_str());
        return nullptr;
    }
    return itr->second.get();
}

// Result is deduced from the fallback, not from the getter, so the fallback's type fixes the type
// of the answer. A std::string fallback turns a getter's reference into a copy. The call goes
// through a member pointer and still reaches the override of a derived tool.
template <typename Result, typename Query, typename... Args>
Result ToolManager::ask(const std::string& toolId, Result fallback, Query query, Args&&... args) const {
    Tool* tool = findTool(toolId);
    return tool ? Result(std::invoke(query, *tool, std::forward<Args>(args)...)) : fallback;
}

// Looks in the table directly, so asking about an unknown id prints nothing, unlike the queries
// that use findTool.
bool ToolManager::doesToolExists(const std::string& toolId) const { return m_tools.count(toolId) > 0; }

bool ToolManager::isProTool(const std::string& toolId) const { return ask(toolId, false, &Tool::isPro); }

bool ToolManager::shouldDisplayWantsOnConsume(const std::string& toolId) const {
    return ask(toolId, false, &Tool::shouldDisplayWantsOnConsume);
}

bool ToolManager::isUpdateToolOverlayOnConsume(const std::string& toolId) const {
    return ask(toolId, false, &Tool::updateOverlayOnConsume);
}

bool ToolManager::isToolRVObtainable(const std::string& toolId) const {
    return ask(toolId, false, &Tool::isRVObtainable);
}

bool ToolManager::isToolAlwaysConsumed(const std::string& toolId) const {
    return ask(toolId, false, &Tool::isAlwaysConsumed);
}

bool ToolManager::isExcludedFromReward(const std::string& toolId) const {
    return ask(toolId, false, &Tool::isExcludedFromReward);
}

// A StockTool answers false although each use lowers its count, because it keeps the answer of
// Tool.
bool ToolManager::isToolConsumable(const std::string& toolId) const {
    return ask(toolId, false, &Tool::isConsumableTool);
}

bool ToolManager::isToolForPlot(const std::string& toolId) const {
    return ask(toolId, false, &Tool::isToolForPlot);
}

int ToolManager::getToolRequiredLevel(const std::string& toolId) const {
    return ask(toolId, 0, &Tool::getRequiredLevel);
}

int ToolManager::getToolRefillTime(const std::string& toolId) const {
    return ask(toolId, kNoValue, &Tool::getRefillTime);
}

int ToolManager::getToolIncreaseUnits(const std::string& toolId) const {
    return ask(toolId, kNoValue, &Tool::getIncreaseUnits);
}

int ToolManager::getToolInfluenceOnXp(const std::string& toolId) const {
    return ask(toolId, kNoValue, &Tool::getInfluenceOnXp);
}

std::string ToolManager::getToolLocation(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getLocation);
}

std::string ToolManager::getToolCategory(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getCategory);
}

std::string ToolManager::getToolStockId(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getStockId);
}

std::string ToolManager::getToolIncrementsScore(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getIncrementsScore);
}

std::string ToolManager::getToolPriceCurrency(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getPriceCurrency);
}

int ToolManager::getToolPrice(const std::string& toolId, int level, int seconds) const {
    return ask(toolId, 0, &Tool::getPrice, level, seconds);
}

int ToolManager::getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId) const {
    const Tool* tool = findTool(toolId);
    if (!tool) return 0;
    int influence = tool->getInfluenceOnNeed(needId);
    // Only the answer is reduced; the influence stored in the tool stays as it was.
    return tool->hasInfluenceReduction() ? m_streak.reduce(influence, m_callbacks) : influence;
}

bool ToolManager::setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) {
    return ask(toolId, false, &Tool::setInfluenceOnNeed, needId, value);
}

std::string ToolManager::getToolReaction(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getReaction);
}

// For a grouped tool its own count plays no part, and the answer is 0 when the group has no score.
int ToolManager::getToolCount(const std::string& toolId) const {
    const Tool* tool = findTool(toolId);
    if (!tool) return 0;
    return tool->getGroup().empty() ? tool->getCount() : getToolGroupCount(toolId);
}

bool ToolManager::isToolGroup(const std::string& toolId) const {
    const Tool* tool = findTool(toolId);
    return tool && !tool->getGroup().empty();
}

// Null means either that the tool has no group or that no score exists for it, so callers need
// just one check.
KZS::ScoreInterface* ToolManager::findGroupScore(const Tool& tool) const {
    return tool.getGroup().empty() ? nullptr : m_scores.getScore(tool.getGroup());
}

int ToolManager::getToolGroupCount(const std::string& toolId) const {
    const Tool* tool = findTool(toolId);
    const KZS::ScoreInterface* group = tool ? findGroupScore(*tool) : nullptr;
    return group ? group->getValue() : 0;
}

// Needs a group count of at least 1. The -1 that means "without limit" for a single tool is
// refused here.
bool ToolManager::consumeToolGroup(const std::string& toolId) {
    const Tool* tool = findTool(toolId);
    KZS::ScoreInterface* group = tool ? findGroupScore(*tool) : nullptr;
    if (!group || group->getValue() < 1) return false;
    group->increaseValue(-1);
    return true;
}

void ToolManager::increaseToolCount(const std::string& toolId) {
    Tool* tool = findTool(toolId);
    if (!tool) return;
    KZS::ScoreInterface* group = findGroupScore(*tool);
    // Only units a purchase really adds go to the group: the other kinds answer -1 here,
    // which would lower the group's count on every purchase.
    int units = tool->getIncreaseUnits();
    if (group && units > 0) group->increaseValue(units);
    // Runs for grouped tools as well, so a purchase follows the tool's own rule whether or not the
    // group was raised.
    tool->increaseCount();
}

void ToolManager::increaseToolCount(const std::string& toolId, int amount) {
    if (Tool* tool = findTool(toolId)) tool->increaseCount(amount);
}

bool ToolManager::boostToolCount(const std::string& location) {
    bool boosted = false;
    // boostCount stands on the left of || so that it runs for each tool; the other way round, the
    // first success would stop the boosting.
    for (auto& entry : m_tools) boosted = entry.second->boostCount(location) || boosted;
    return boosted;
}

// Takes from the group and from the tool itself, and succeeds if either could give. With a group
// count of 2 and a StockTool count of 0, the group drops to 1 and the answer is true.
bool ToolManager::consumeTool(const std::string& toolId) {
    Tool* tool = findTool(toolId);
    if (!tool) return false;
    bool consumed = !tool->getGroup().empty() && consumeToolGroup(toolId);
    // consume comes first in the expression because a group success would otherwise skip it.
    consumed = tool->consume() || consumed;
    // Recorded once per successful use, even if both counts were lowered.
    if (consumed) m_streak.record(toolId);
    return consumed;
}

bool ToolManager::isToolObtainable(const std::string& toolId, int level) const {
    return ask(toolId, false, &Tool::isObtainable, level);
}

bool ToolManager::isToolNew(const std::string& toolId, int level) const {
    return ask(toolId, false, &Tool::isNew, level);
}

bool ToolManager::isCategory(const std::string& category) const { return m_categories.count(category) > 0; }

// An unknown category also trips an assertion, unlike an unknown tool, so isCategory is the way to
// test for one.
const Category* ToolManager::findCategory(const std::string& category) const {
    auto itr = m_categories.find(category);
    if (itr == m_categories.end())
        std::printf("can't find category with categoryId = %s\n", category.c_str());
    QX_ASSERT(itr != m_categories.end());
    return itr == m_categories.end() ? nullptr : itr->second.get();
}

int ToolManager::getCategoryRequiredLevel(const std::string& category) const {
    const Category* found = findCategory(category);
    return found ? found->getRequiredLevel() : 0;
}

std::string ToolManager::getCategoryLocation(const std::string& category) const {
    const Category* found = findCategory(category);
    return found ? found->getLocation() : std::string();
}

std::list<std::string> ToolManager::getToolsForLocation(const std::string& location) const {
    auto itr = m_toolsByLocation.find(location);
    return itr == m_toolsByLocation.end() ? std::list<std::string>() : itr->second;
}

// Walks the table in key order, so each list made from it is sorted by tool id.
std::vector<std::string> ToolManager::selectTools(const ToolFilter& filter) const {
    std::vector<std::string> ids;
    for (const auto& entry : m_tools) {
        if (filter(*entry.second)) ids.push_back(entry.first);
    }
    return ids;
}

// Exactly this level, so at level 5 a tool unlocked at level 3 is left out.
std::list<std::string> ToolManager::getUnlockedTools(int level) const {
    return toList(selectTools([level](const Tool& tool) { return tool.getRequiredLevel() == level; }));
}

// The given level itself is included: at level 5, tools requiring 5 or less are listed.
std::list<std::string> ToolManager::getUnlockedToolsBelowLevel(int level) const {
    return toList(selectTools([level](const Tool& tool) { return tool.getRequiredLevel() <= level; }));
}

// Narrows the tools to those that can serve as rewards: not pro, priced in "Coins", not excluded
// and consumable. A StockTool drops out through the last test.
std::vector<std::string> ToolManager::getAllUnlockedTools(int level) const {
    return selectTools([level](const Tool& tool) {
        return tool.getRequiredLevel() <= level && !tool.isPro() && tool.getPriceCurrency() == "Coins" &&
               !tool.isExcludedFromReward() && tool.isConsumableTool();
    });
}

std::vector<std::string> ToolManager::getUnlockedNonConsumables(int level) const {
    return selectTools([level](const Tool& tool) {
        return tool.getRequiredLevel() == level && !tool.isPro() && !tool.isConsumableTool();
    });
}

std::list<std::string> ToolManager::getAvailableUnlockedTools(int level, const std::string& location) const {
    // location is captured by reference, which holds because selectTools is done with the filter
    // before this method returns.
    return toList(selectTools([level, &location](const Tool& tool) {
        // Looks at the tool's own count, not the group's, and being above 0 leaves out tools held
        // without limit.
        return tool.getRequiredLevel() == level && tool.getLocation() == location && tool.getCount() > 0;
    }));
}

// An empty category or location matches every tool, so two empty texts add up the whole catalogue.
// Groups are not consulted.
int ToolManager::getTotalTools(int, const std::string& category, const std::string& location) const {
    int total = 0;
    for (const auto& entry : m_tools) {
        const Tool& tool = *entry.second;
        bool inCategory = category.empty() || tool.getCategory() == category;
        bool inLocation = location.empty() || tool.getLocation() == location;
        if (inCategory && inLocation) total += tool.getCount();
    }
    return total;
}

// The 0 is for an unknown id; a known tool that is not for plots answers from its unbuilt plot, so
// isToolForPlot should be asked first.
int ToolManager::getToolPlotTime(const std::string& toolId) const {
    return ask(toolId, 0, &Tool::getPlotTime);
}

int ToolManager::getToolPlotDecayTime(const std::string& toolId) const {
    return ask(toolId, 0, &Tool::getPlotDecayTime);
}

int ToolManager::getToolPlotStagesNumber(const std::string& toolId) const {
    return ask(toolId, 0, &Tool::getPlotStagesNumber);
}

int ToolManager::getToolPlotOutComePrice(const std::string& toolId) const {
    return ask(toolId, 0, &Tool::getPlotOutComePrice);
}

float ToolManager::getToolPlotSkipPriceMultiplier(const std::string& toolId) const {
    // The fallback must be a float: with a plain 0 the answer would pass through int, and a
    // multiplier of 1.5 would come back as 1.
    return ask(toolId, 0.0f, &Tool::getPlotSkipPriceMultiplier);
}

std::string ToolManager::getToolPlotSkipPriceCurrency(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getPlotSkipPriceCurrency);
}

std::string ToolManager::getToolPlotOutComeCurrency(const std::string& toolId) const {
    return ask(toolId, std::string(), &Tool::getPlotOutComeCurrency);
}
