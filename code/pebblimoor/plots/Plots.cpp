/*
 * Runs the garden plots: which exist, what grows on them and how far it has come. Nothing is
 * ticked; a plot's state is a seed name and a token stored through the callbacks, and progress,
 * remaining time and decay are worked out from the token and the clock when asked. init comes
 * before build, which appends to the list. A plot is then made available, visited with a seed,
 * activated to start growing and later cleared, with skipPlot and reducePlotTime shortening the
 * growth. The notification methods read the same stages.
 */
#include "code/pebblimoor/plots/Plots.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/plots/Plot.h"
#include "kzs/ScoresInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

namespace {
const int kDefaultRewardPercentage = 50;
// Tokens up to 0 are states; a token above 0 is the second growth started. The negative ones also
// come out of getPlotProgressStage unchanged, so they must not clash with real stages.
const long kNoSeed = -2;
const long kPlanted = -1;
const long kSkipped = 0;
const int kReadyStage = 100;
const int kDecayedStage = 1000;
// The decay reminder comes this long before the plot decays.
const int kDecayWarningSeconds = 300;
const int kDecayImminentSeconds = 30;
const char* const kRVModifierKey = "RVModifier";

// The decay start lives under its own key with an empty seed part: plot1 uses Dplot1, holding for
// example #1000.
std::string decayKey(const std::string& plotId) { return "D" + plotId; }

long now() { return qxUtils::cUtilities::getLocalTime(); }

// Seconds between stored times and now, which may lie further apart than an int holds (a
// century away, a clock set far ahead).
int heldToInt(long seconds) {
    // Clamped before the cast, as a wrapped value could turn a long elapsed time negative and make
    // it read as a state.
    return static_cast<int>(
        std::clamp<long>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// corn#120 gives corn; without a separator there is no seed, and tokenOf takes the whole text as
// the token.
std::string seedOf(const std::string& stored) {
    const auto separator = stored.find('#');
    return separator == std::string::npos ? "" : stored.substr(0, separator);
}

std::string tokenOf(const std::string& stored) {
    const auto separator = stored.find('#');
    return separator == std::string::npos ? stored : stored.substr(separator + 1);
}

const int kNoTime = std::numeric_limits<int>::max();

void keepSmallestPositive(int value, int& smallest) {
    if (value > 0) smallest = std::min(smallest, value);
}

std::string decimalOrEmpty(int smallest, int offset) {
    return smallest == kNoTime ? "" : std::to_string(smallest + offset);
}
}  // namespace

Plots::Plots(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks), m_boost(kDefaultRewardPercentage) {}

// Must run before a second build, or the plots of the first would be listed twice.
void Plots::init() {
    m_plots.clear();
    m_boost.init();
}

bool Plots::build(qxzorb::QXDictionary* plots, KZS::ScoresInterface& scores) {
    if (!ConfigurationSection::hasEntries(plots)) return false;
    for (const std::string& key : plots->keys()) {
        qxzorb::QXDictionary* entryDict =
            ConfigurationSection::entry(plots, key, "Plots Configuration Error", "plot");
        if (key == kRVModifierKey) {
            // The boost settings never fail the build.
            if (entryDict) m_boost.build(entryDict);
            continue;
        }
        if (!entryDict || !buildPlot(entryDict, key, scores)) return false;
    }
    return true;
}

bool Plots::buildPlot(qxzorb::QXDictionary* plotDict, const std::string& plotId,
                      KZS::ScoresInterface& scores) {
    KZS::ScoreInterface* availability = scores.getScore(plotId);
    if (!availability) return false;
    auto plot = std::make_shared<Plot>(plotId, *availability);
    if (!plot->build(plotDict)) return false;
    m_plots.push_back(plot);
    return true;
}

// Asserts on an unknown id, then returns null for callers to fall back on; containsPlot asks the
// same without the assertion.
Plot* Plots::findPlot(const std::string& plotId) const {
    auto itr = std::find_if(m_plots.begin(), m_plots.end(),
                            [&plotId](const auto& plot) { return plot->getId() == plotId; });
    QX_ASSERT(itr != m_plots.end());
    return itr == m_plots.end() ? nullptr : itr->get();
}

bool Plots::containsPlot(const std::string& plotId) const {
    return std::any_of(m_plots.begin(), m_plots.end(),
                       [&plotId](const auto& plot) { return plot->getId() == plotId; });
}

int Plots::getRequiredLevel(const std::string& plotId) const {
    const Plot* plot = findPlot(plotId);
    return plot ? plot->getRequiredLevel() : 0;
}

int Plots::getPrice(const std::string& plotId) const {
    const Plot* plot = findPlot(plotId);
    return plot ? plot->getPrice() : 0;
}

std::string Plots::getPriceCurrency(const std::string& plotId) const {
    const Plot* plot = findPlot(plotId);
    return plot ? plot->getPriceCurrency() : "";
}

bool Plots::isAvailable(const std::string& plotId) const {
    const Plot* plot = findPlot(plotId);
    return plot && plot->isAvailable();
}

void Plots::makeAvailable(const std::string& plotId) {
    Plot* plot = findPlot(plotId);
    if (!plot) return;
    plot->makeAvailable();
    writeToken(plotId, kNoSeed);
}

// Replaces the whole stored value, seed included, where writeToken changes the token alone. Growth
// waits for activatePlot. The decay start is left as it was, so a former harvest has to be cleared
// first.
void Plots::plotVisited(const std::string& plotId, const std::string& toolId) {
    if (findPlot(plotId)) m_callbacks.saveData(plotId, toolId + "#" + std::to_string(kPlanted), true);
}

void Plots::activatePlot(const std::string& plotId) {
    if (findPlot(plotId)) writeToken(plotId, now());
}

void Plots::skipPlot(const std::string& plotId) {
    if (!findPlot(plotId)) return;
    writeToken(plotId, kSkipped);
    // Token 0 makes the elapsed time as large as the clock itself, so without a decay start of its
    // own the plot would count as decayed at once.
    if (plotCanDecay(plotId)) writeToken(decayKey(plotId), now());
}

void Plots::clearPlot(const std::string& plotId) {
    if (!findPlot(plotId)) return;
    writeToken(plotId, kNoSeed);
    // The seed name survives writeToken, so its decay time can still be looked up here. A start of
    // 0 means that no decay is running.
    if (plotCanDecay(plotId)) writeToken(decayKey(plotId), 0);
}

void Plots::reducePlotTime(const std::string& plotId, int percent) {
    if (!findPlot(plotId)) return;
    // Only a growing plot has a start to move: an empty, planted or skipped one stays as it is.
    const long start = readToken(plotId);
    if (start <= kSkipped) return;
    if (isBoostConfigurable()) percent = getBoostRVPercentage(getPlotRemainingTime(plotId));
    // The share is of the whole growth time, not of what remains, and moving the start back by it
    // adds to the elapsed time. With 600 seconds, 50 percent and a minimum of 60, a start of 10000
    // becomes 9700.
    const int share =
        static_cast<int>(static_cast<float>(percent) * static_cast<float>(getSeedPlotTime(plotId)) / 100.0f);
    writeToken(plotId, start - std::max(share, getBoostRVMinTiming()));
    // If the cut ripens the plot, decay counts from now; without this, getDecayRemainingTime would
    // charge it for the seconds that were cut.
    if (plotCanDecay(plotId) && getPlotRemainingTime(plotId) <= 0) writeToken(decayKey(plotId), now());
}

std::string Plots::getPlotToolId(const std::string& plotId) const {
    if (!findPlot(plotId)) return "";
    return seedOf(m_callbacks.getData(plotId));
}

// An unknown plot or one with nothing stored reads as no seed, -2, whereas readToken would give 0,
// the skipped state.
std::string Plots::getPlotToolToken(const std::string& plotId) const {
    if (!findPlot(plotId)) return std::to_string(kNoSeed);
    const std::string stored = m_callbacks.getData(plotId);
    return stored.empty() ? std::to_string(kNoSeed) : tokenOf(stored);
}

// The token as the C library reads numbers: text that is no number counts as 0.
long Plots::readToken(const std::string& key) const {
    return std::atol(tokenOf(m_callbacks.getData(key)).c_str());
}

// Keeps the seed part of the stored value and replaces the token.
void Plots::writeToken(const std::string& key, long token) const {
    m_callbacks.saveData(key, seedOf(m_callbacks.getData(key)) + "#" + std::to_string(token), true);
}

int Plots::getPlotElapsedTime(const std::string& plotId) const {
    // A negative token is passed on as it is, so that getPlotProgressStage can return the state.
    const long token = std::atol(getPlotToolToken(plotId).c_str());
    // Planted after now (the clock was set back): just planted.
    return heldToInt(token < 0 ? token : std::max(0L, now() - token));
}

int Plots::getPlotRemainingTime(const std::string& plotId) const {
    return heldToInt(static_cast<long>(getSeedPlotTime(plotId)) - getPlotElapsedTime(plotId));
}

int Plots::getDecayStartUserData(const std::string& plotId) const {
    return findPlot(plotId) ? heldToInt(readToken(decayKey(plotId))) : 0;
}

int Plots::getDecayRemainingTime(const std::string& plotId) const {
    const int decayStart = getDecayStartUserData(plotId);
    // With no decay start, decay follows on from the end of growth. Growth 600, decay 300 and 700
    // elapsed: -100 + 300 leaves 200 seconds.
    if (decayStart < 1)
        return heldToInt(static_cast<long>(getPlotRemainingTime(plotId)) + getSeedDecayTime(plotId));
    return heldToInt(getSeedDecayTime(plotId) + decayStart - now());
}

bool Plots::plotCanDecay(const std::string& plotId) const { return getSeedDecayTime(plotId) > 0; }

bool Plots::plotShouldDecay(const std::string& plotId) const {
    return plotCanDecay(plotId) && getDecayRemainingTime(plotId) <= 0;
}

// The order of checks matters: a state has no times to compare, and a decayed plot has also
// finished growing, so decay is asked before ready.
int Plots::getPlotProgressStage(const std::string& plotId) const {
    const int elapsed = getPlotElapsedTime(plotId);
    if (elapsed < 0) return elapsed;
    if (plotShouldDecay(plotId)) return kDecayedStage;
    if (getPlotRemainingTime(plotId) < 1) return kReadyStage;
    // A seed without stages grows in one; one shorter than its stages moves a stage a second.
    const int stages = getSeedStagesNumber(plotId);
    if (stages < 1) return 0;
    // 90 seconds in 3 stages makes 30 each, so 45 elapsed is stage 1. The floor of 1 prevents a
    // division by zero when there are more stages than seconds.
    return elapsed / std::max(getSeedPlotTime(plotId) / stages, 1);
}

// The seed's catalogue values; a plot without a seed has none to ask for.
int Plots::getSeedPlotTime(const std::string& plotId) const {
    const std::string seed = getPlotToolId(plotId);
    return seed.empty() ? 0 : m_callbacks.getToolPlotTime(seed);
}

int Plots::getSeedDecayTime(const std::string& plotId) const {
    const std::string seed = getPlotToolId(plotId);
    return seed.empty() ? 0 : m_callbacks.getToolPlotDecayTime(seed);
}

int Plots::getSeedStagesNumber(const std::string& plotId) const {
    const std::string seed = getPlotToolId(plotId);
    return seed.empty() ? 0 : m_callbacks.getToolPlotStagesNumber(seed);
}

bool Plots::isBoostConfigurable() const { return m_boost.isConfigurable(); }

int Plots::getBoostRVMinTime() const { return m_boost.getMinTime(); }

int Plots::getBoostRVPercentage(int remainingSeconds) const {
    return m_boost.getPercentage(remainingSeconds);
}

int Plots::getBoostRVMinTiming() const { return m_boost.getMinTiming(); }

bool Plots::shouldNotify(const std::string& plotId) const {
    if (m_callbacks.getCurrentLevel() < getRequiredLevel(plotId) || !isAvailable(plotId)) return false;
    const int stage = getPlotProgressStage(plotId);
    return stage != kNoSeed && stage != kPlanted && stage != kDecayedStage;
}

void Plots::setSchedulersTimes() const {
    int ready = kNoTime;
    int decay = kNoTime;
    for (const auto& plot : m_plots) {
        const std::string& plotId = plot->getId();
        if (!shouldNotify(plotId)) continue;
        // Plots with 120 and 45 seconds left give 45. A ripe plot has no positive remaining time
        // and drops out here, yet still counts for decay below.
        keepSmallestPositive(getPlotRemainingTime(plotId), ready);
        // A seed that never decays has no decay to remind of.
        if (plotCanDecay(plotId)) keepSmallestPositive(getDecayRemainingTime(plotId), decay);
    }
    // When no plot qualifies an empty text is saved, replacing the time of an earlier call. A
    // decay 1000 seconds away is saved as 700.
    m_callbacks.saveData("readyPlot", decimalOrEmpty(ready, 0), true);
    m_callbacks.saveData("decayPlot", decimalOrEmpty(decay, -kDecayWarningSeconds), true);
}

bool Plots::shouldNotifyReady() const {
    return std::any_of(m_plots.begin(), m_plots.end(), [this](const auto& plot) {
        return getPlotProgressStage(plot->getId()) == kReadyStage;
    });
}

// Only a seed that can decay counts: one without a decay time would never decay to remind of.
bool Plots::shouldNotifyDecay() const {
    return std::any_of(m_plots.begin(), m_plots.end(), [this](const auto& plot) {
        const std::string& plotId = plot->getId();
        // The ready stage already excludes a decayed plot, so this catches its last seconds: 29
        // left counts, 30 does not.
        return getPlotProgressStage(plotId) == kReadyStage && plotCanDecay(plotId) &&
               getDecayRemainingTime(plotId) < kDecayImminentSeconds;
    });
}
