/*
 * Fills a tool from its configuration dictionary and answers questions about its level, price,
 * influences, reactions and count. build has to succeed before the getters mean much: it goes
 * through readKeys, which calls the price, reaction and plot steps in turn. The count is not kept
 * in the object but in the score handed to the constructor, so each change to it is made on that
 * score directly. The virtual methods give the behaviour of a plain tool, which is either held
 * without limit or not held; derived tools replace them and share takeOne and locationMatch.
 */
#include "code/pebblimoor/tools/Tool.h"

#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using namespace QXDictUtils;
using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {

// A marker in "Price", not an amount: it sends readPrice on to the "PricePerLevel" array.
const int kPricedPerLevel = -2;
// Both the sum that validateReactions demands and the range of the draw in getReaction. The two
// must stay equal, or some draws would match no reaction.
const int kReactionsTotal = 100;

}  // namespace

Tool::Tool(const std::string& id, KZS::ScoreInterface& count) : m_count(count), m_id(id) {}

bool Tool::build(qxzorb::QXDictionary* toolDict) {
    QX_ASSERT(toolDict);
    if (!toolDict) return false;
    bool built = readKeys(toolDict);
    if (!built) alertBuildFailure();
    return built;
}

// Each read stands to the right of &=, which does not short-circuit, so one bad key does not stop
// the later ones from being read.
bool Tool::readKeys(qxzorb::QXDictionary* toolDict) {
    bool built = readBoolFromDictionary(toolDict, m_id, "IsPro", kOptionalKey, m_pro);
    built &= readBoolFromDictionary(toolDict, m_id, "displayBabyWantsOnConsume", kOptionalKey,
                                    m_displayWantsOnConsume);
    built &= readIntFromDictionary(toolDict, m_id, "RequiredLevel", kOptionalKey, m_requiredLevel);
    built &= readPrice(toolDict);
    built &= readBoolFromDictionary(toolDict, m_id, "InfluenceReduction", kOptionalKey, m_influenceReduction);
    built &= readStrToIntDictFromDictionary(toolDict, m_id, "NeedInfluences", kRequiredKey, m_needInfluences);
    built &= readIntFromDictionary(toolDict, m_id, "XPInfluence", kOptionalKey, m_xpInfluence);
    built &= readStringFromDictionary(toolDict, m_id, "Category", kOptionalKey, m_category);
    // Reported when missing, but the tool still builds without them.
    readStringFromDictionary(toolDict, m_id, "Group", kRequiredKey, m_group);
    built &= readStringFromDictionary(toolDict, m_id, "Location", kRequiredKey, m_location);
    built &= readStrToIntDictFromDictionary(toolDict, m_id, "Reactions", kOptionalKey, m_reactions);
    // Has to follow the read of "Reactions", since it checks the map that read fills.
    built &= validateReactions();
    built &= readStringFromDictionary(toolDict, m_id, "ScoreIncrement", kOptionalKey, m_scoreIncrement);
    // The results of these four reads are dropped, so none of them can make the build fail.
    readBoolFromDictionary(toolDict, m_id, "RvObtainable", kRequiredKey, m_rvObtainable);
    readBoolFromDictionary(toolDict, m_id, "AlwaysConsumed", kRequiredKey, m_alwaysConsumed);
    readBoolFromDictionary(toolDict, m_id, "UpdateOverlayOnConsume", kOptionalKey, m_updateOverlayOnConsume);
    readBoolFromDictionary(toolDict, m_id, "ExcludeFromReward", kOptionalKey, m_excludedFromReward);
    // The mere presence of this key makes the tool a plot tool, and from then on a plot that fails
    // to build fails the whole tool.
    if (toolDict->objectForKey("PlotTime")) {
        m_plotTool = true;
        built &= m_plot.build(toolDict, m_id);
    }
    return built;
}

bool Tool::readPrice(qxzorb::QXDictionary* toolDict) {
    // The locals start from the current price and currency, so whatever a read leaves untouched is
    // written back unchanged.
    int price = m_price.getValue();
    std::string currency = m_price.getCurrencyType();
    bool built = readIntFromDictionary(toolDict, m_id, "Price", kRequiredKey, price);
    m_price.setValue(price);
    if (price == kPricedPerLevel) {
        m_pricedPerLevel = true;
        built &= buildPricePerLevel(toolDict);
    }
    built &= readStringFromDictionary(toolDict, m_id, "PriceCurrency", kOptionalKey, currency);
    m_price.setCurrencyType(currency);
    return built;
}

bool Tool::buildPricePerLevel(qxzorb::QXDictionary* toolDict) {
    // The cast gives null both for a missing key and for a value of another type, so either one
    // fails the build.
    auto* steps = dynamic_cast<qxzorb::QXArray*>(toolDict->objectForKey("PricePerLevel"));
    if (!steps) return false;
    for (std::size_t index = 0; index < steps->count(); ++index) {
        auto* stepDict = dynamic_cast<qxzorb::QXDictionary*>(steps->objectAtIndex(index));
        if (!stepDict) {
            KZS::qx_assert(__FILE__, __LINE__, "key");
            return false;
        }
        PricePerLevel step;
        if (!step.build(stepDict)) return false;
        // Steps are appended, never cleared, so the list holds one entry per array element only if
        // the tool is built once.
        m_pricePerLevel.push_back(step);
    }
    return true;
}

// No reactions at all is valid. Otherwise the percentages must add up exactly: 60 and 40 pass, 60
// and 30 do not.
bool Tool::validateReactions() const {
    if (m_reactions.empty()) return true;
    int total = 0;
    for (const auto& reaction : m_reactions) total += reaction.second;
    return total == kReactionsTotal;
}

void Tool::alertBuildFailure() const {
    KZS::qx_alert_user("Tool Configuration Error", "Error reading or missing keys for " + m_id + "\n");
}

const std::string& Tool::getId() const { return m_id; }

bool Tool::isPro() const { return m_pro; }

bool Tool::shouldDisplayWantsOnConsume() const { return m_displayWantsOnConsume; }

bool Tool::hasInfluenceReduction() const { return m_influenceReduction; }

int Tool::getRequiredLevel() const { return m_requiredLevel; }

int Tool::getInfluenceOnNeed(const std::string& needId) const {
    auto itr = m_needInfluences.find(needId);
    return itr == m_needInfluences.end() ? 0 : itr->second;
}

// Never adds a need: an unlisted one answers false and leaves the experience influence alone too.
bool Tool::setInfluenceOnNeed(const std::string& needId, int value) {
    auto itr = m_needInfluences.find(needId);
    if (itr == m_needInfluences.end()) return false;
    itr->second = value;
    if (m_xpInfluence >= 0) m_xpInfluence = value;
    return true;
}

int Tool::getInfluenceOnXp() const { return m_xpInfluence; }

const std::string& Tool::getIncrementsScore() const { return m_scoreIncrement; }

const std::string& Tool::getLocation() const { return m_location; }

const std::string& Tool::getCategory() const { return m_category; }

const std::string& Tool::getGroup() const { return m_group; }

bool Tool::isRVObtainable() const { return m_rvObtainable; }

bool Tool::isAlwaysConsumed() const { return m_alwaysConsumed; }

bool Tool::updateOverlayOnConsume() const { return m_updateOverlayOnConsume; }

bool Tool::isExcludedFromReward() const { return m_excludedFromReward; }

int Tool::getCount() const { return m_count.getValue(); }

// Turns "not held" into "held without limit". Buying a plain tool again changes nothing, as its
// count is no longer 0.
void Tool::increaseCount() {
    if (getCount() == 0) m_count.setValue(-1);
}

void Tool::increaseCount(int amount) { m_count.increaseValue(amount); }

bool Tool::boostCount(const std::string& location) {
    if (!locationMatch(location) || getCount() != 0) return false;
    m_count.setValue(-1);
    return true;
}

// Any count but 0 will do, including the unlimited -1, and nothing is taken off.
bool Tool::consume() { return getCount() != 0; }

void Tool::restock() {}

// Means that a purchase adds no units; ToolManager::increaseToolCount relies on it not being
// positive.
int Tool::getIncreaseUnits() const { return -1; }

int Tool::getRefillTime() const { return -1; }

std::string Tool::getStockId() const { return std::string(); }

bool Tool::isConsumableTool() const { return false; }

bool Tool::isObtainable(int level) const {
    bool held = getCount() != 0;
    return held && m_requiredLevel <= level;
}

bool Tool::isNew(int level) const { return m_requiredLevel == level; }

int Tool::getPrice(int level, int seconds) const {
    if (!m_pricedPerLevel || m_pricePerLevel.empty()) return m_price.getValue();
    return m_pricePerLevel[findPriceForLevelIndex(level)].getPrice(seconds);
}

// Picks the step with the highest minimum level not above the given one, whatever order the steps
// are in. With minimums 1, 10 and 5, level 7 skips 10 and ends on 5. Among equal minimums the
// first wins, and a level below them all gets index 0. The list must not be empty, which getPrice
// checks first.
std::size_t Tool::findPriceForLevelIndex(int level) const {
    std::size_t chosen = 0;
    bool found = false;
    for (std::size_t index = 0; index < m_pricePerLevel.size(); ++index) {
        int minLevel = m_pricePerLevel[index].getMinLevel();
        if (minLevel <= level && (!found || minLevel > m_pricePerLevel[chosen].getMinLevel())) {
            chosen = index;
            found = true;
        }
    }
    return chosen;
}

const std::string& Tool::getPriceCurrency() const { return m_price.getCurrencyType(); }

// Walks the reactions in name order, adding up percentages until the sum passes the draw, which
// lies from 0 to 99. With 60 and 40, a draw of 59 gives the first reaction and 60 the second.
std::string Tool::getReaction() const {
    if (m_reactions.empty()) return std::string();
    long draw = lrand48() % kReactionsTotal;
    int sum = 0;
    for (const auto& reaction : m_reactions) {
        sum += reaction.second;
        if (draw < sum) return reaction.first;
    }
    return std::string();
}

bool Tool::locationMatch(const std::string& location) const {
    return location == "all" || location == m_location;
}

// Refuses -1 as well as 0, so an unlimited count can never be turned into another number here.
bool Tool::takeOne() {
    if (getCount() < 1) return false;
    m_count.increaseValue(-1);
    return true;
}

bool Tool::isToolForPlot() const { return m_plotTool; }

// Without a "PlotTime" key the plot is never built, and the plot getters answer from its initial
// state; isToolForPlot tells the two cases apart.
int Tool::getPlotTime() const { return m_plot.getTime(); }

int Tool::getPlotDecayTime() const { return m_plot.getDecayTime(); }

float Tool::getPlotSkipPriceMultiplier() const { return m_plot.getSkipPriceMultiplier(); }

const std::string& Tool::getPlotSkipPriceCurrency() const { return m_plot.getSkipPriceCurrency(); }

int Tool::getPlotOutComePrice() const { return m_plot.getOutcomePrice(); }

const std::string& Tool::getPlotOutComeCurrency() const { return m_plot.getOutcomeCurrency(); }

int Tool::getPlotStagesNumber() const { return m_plot.getStagesNumber(); }
