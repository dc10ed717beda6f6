/*
 * Turns taps, drags and notifications on garden plots into model changes, posts to the layout and
 * analytics events. A typical handler finds the plot, checks its recorded state, changes m_model
 * and then reports the new state with notifyStateChange; planting, watering, skipping and
 * harvesting lead a plot from vacant through unWatered, growing and ready back to vacant. A
 * harvest is not paid at once: collect adds it to m_accumulator, which coinCollectorPressed or
 * collectPrizeOnDestroy later pays out and resets. m_boostPlot and m_decayPlot carry the chosen
 * plot from one event to the next.
 */
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/RandomRange.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// A notification without a dictionary reads as an empty value, so handlers can pass
// data.dictionary on untested.
std::string valueOf(const engine::Dictionary* payload, const char* key) {
    return payload ? payload->valueForKey(key) : std::string();
}

// Null comes back for a missing payload and also for an entry of another type, since a pointer
// dynamic_cast yields null on a mismatch. plotOf is therefore handed null at times.
engine::Node* nodeUnder(const engine::Dictionary* payload, const char* key) {
    return payload ? dynamic_cast<engine::Node*>(payload->objectForKey(key)) : nullptr;
}

// The value of the last child of node that has the property, "" without one.
std::string lastChildValue(engine::Node* node, const char* property) {
    std::string value;
    if (!node) return value;
    for (engine::Node* child : node->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        if (properties && properties->hasProperty(property)) value = properties->getStringProperty(property);
    }
    return value;
}

std::string amountText(int amount) { return HelperUtils::intToStr(amount, "0"); }

}  // namespace

// The id counts only if m_nodes knows it; otherwise the result is empty. Callers thus need a
// single test for empty and can then use the name as a key of m_nodes.
std::string PlotsHelper::plotOf(engine::Node* node) const {
    auto* owner = dynamic_cast<CCBDynamicProperties*>(KZLayer::getNodeForInheritedProperty(node, "plotId"));
    const std::string plot = owner ? owner->getStringProperty("plotId") : std::string();
    return m_nodes.count(plot) ? plot : std::string();
}

// The three fixed entries exist even at zero, so the payout loops visit Coins, Gems and xp after
// each reset, while entries for seeds are dropped until a harvest adds them again.
void PlotsHelper::resetAccumulator() {
    m_accumulator.clear();
    m_accumulator["Coins"] = 0;
    m_accumulator["Gems"] = 0;
    m_accumulator["xp"] = 0;
}

// Taps

void PlotsHelper::plotPressed(engine::Node* node) {
    const std::string plot = plotOf(node);
    if (plot.empty()) return;
    // Read before the switch, because the ready case clears the plot in collect and harvestFlight
    // still needs the tool afterwards.
    const std::string tool = m_model.getToolInPlot(plot);
    switch (getRecordedState(plot)) {
        case unlocked: {
            const int price = m_model.getPlotPrice(plot);
            const std::string currency = m_model.getPlotPriceCurrency(plot);
            // A balance equal to the price is enough: with 50 at a price of 50 the purchase goes
            // through and nothing is left.
            if (m_model.getCurrencyAmount(currency) < price) {
                m_view.launchInAppDialog(node, currency);
                return;
            }
            m_view.increaseCurrency(-price, currency);
            m_model.makePlotAvailable(plot);
            logGardenTransacationAnalytics(plot, 1, price, currency, "plotPurhcase");
            post(plot + ".purchased");
            post("plot.purchased");
            notifyStateChange(plot, vacant);
            if (!isGardenTutorialCompleted()) m_view.runGardenTutorialAnimation("dragSeedsHelp" + plot);
            return;
        }
        case vacant:
            runGardenTooltip("dragSeedsHelp" + plot);
            post(gc::Notifications::ShowPlotProgress);
            return;
        case unWatered:
            runGardenTooltip("dragWaterHelp" + plot);
            post("canHintParticles");
            post(gc::Notifications::ShowPlotProgress);
            return;
        case growing: {
            const bool same = plot == m_boostPlot;
            // boostClose runs only while the view shows a boost dialog. A second tap on the same
            // plot closes the dialog together with its UI; a tap on another plot leaves the UI up
            // for the dialog that follows. Since boostClose empties m_boostPlot, the comparison
            // has to be made before it.
            const bool closed = m_view.checkIfBoostDialog() && boostClose(same);
            if (!same) {
                m_boostPlot = plot;
                // The recorded state is still growing here, but the plot may have ripened since;
                // asking getPlotState again keeps a boost from being offered for a plot that has
                // nothing left to speed up.
                if (getPlotState(plot) != ready) {
                    // A dialog that was just closed, or shown before, is reopened after
                    // BOOST_REOPEN_DELAY; otherwise it opens at once. The lambda holds its own
                    // copy of the plot name to compare with m_boostPlot when it fires.
                    if (closed || m_boostShown) {
                        // A tap in the meantime may have closed it or chosen another plot.
                        m_lifetime.runLater(node, BOOST_REOPEN_DELAY, [this, node, plot] {
                            if (m_boostPlot == plot) boostShowNotifications(node, plot);
                        });
                    } else {
                        boostShowNotifications(node, plot);
                    }
                }
                createActionLog("inspectProgress", tool);
            }
            if (!isSkipPlotTutorialCompleted()) {
                post(gc::Timelines::TapFinishHelp);
                m_view.runGardenTutorialAnimation(gc::Timelines::TapFinishHelp);
            }
            return;
        }
        case ready:
            // A plot that can be dragged is harvested through onFlowerDropped instead, so a tap on
            // it does nothing.
            if (m_view.isPlotDraggable(nodeOf(plot))) return;
            collect(plot, false);
            harvestFlight(plot, tool);
            return;
        default:
            return;
    }
}

// A harvest by tap earns no experience; one dragged to the collector does.
void PlotsHelper::collect(const std::string& plot, bool withXp) {
    // The product is fetched before clearPlot because the posts and the log below still name it.
    // An outcome currency not yet in m_accumulator starts at 0 through operator[]; anything other
    // than Coins, Gems or xp is later handed out as seeds.
    const std::string product = m_model.getToolInPlot(plot);
    m_accumulator[m_model.getToolPlotOutComeCurrency(product)] += m_model.getToolPlotOutComePrice(product);
    if (withXp) m_accumulator["xp"] += m_model.getToolInfluenceOnXp(product, 1);
    m_model.clearPlot(plot);
    post(plot + ".ready.pressed");
    post(product + ".ready.pressed");
    notifyStateChange(plot, vacant);
    createActionLog("collectFlower", product);
}

// Purely the show after collect: the harvest is already in m_accumulator. The product has to be
// passed in, as the plot has been cleared by now.
void PlotsHelper::harvestFlight(const std::string& plot, const std::string& product) {
    engine::Node* tool = m_view.getToolsById(product);
    if (!tool) return;
    // The tool's children marked as seed placeholders supply the textures; one is drawn at random
    // for each flying sprite.
    std::vector<engine::Sprite*> seeds;
    for (engine::Node* child : tool->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && properties && properties->hasProperty("spritePlaceholderSeed")) seeds.push_back(sprite);
    }
    // A negative x marks a position not measured yet. Once found, the world position is kept and
    // reused by later harvests.
    if (m_collectorPosition.x < 0) {
        engine::Node* collector = m_view.getToolsById("coinCollector");
        if (collector && collector->getParent()) {
            m_collectorPosition = collector->getParent()->convertToWorldSpace(collector->getPosition());
        }
    }
    int placeholders = 0;
    for (engine::Node* child : nodeOf(plot)->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        if (!properties || !properties->hasProperty("spritePlaceholder")) continue;
        // Removes what an earlier harvest left here, since a flown sprite is only shrunk to
        // nothing and stays a child of its placeholder.
        child->removeAllChildren();
        if (!seeds.empty()) {
            engine::Sprite* seed = seeds[getRandomIntInRange(0, static_cast<int>(seeds.size()) - 1)];
            engine::Sprite* flying = engine::Sprite::createWithTexture(seed->getTexture());
            if (flying) {
                child->addChild(flying);
                // MoveTo works in the parent's coordinates, so the collector's world position is
                // converted for each placeholder.
                const engine::Vec2 target = child->convertToNodeSpace(m_collectorPosition);
                // The sprites leave one after another, 0.05 s apart, and each moves and shrinks
                // together for 0.25 s. With 4 placeholders the last one starts at 0.15 s and lands
                // at 0.40 s; the closing ScaleTo with no duration then hides it.
                flying->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.05f * static_cast<float>(placeholders)),
                    engine::Spawn::create(engine::EaseIn::create(engine::MoveTo::create(0.25f, target), 0.9f),
                                          engine::EaseIn::create(engine::ScaleTo::create(0.25f, 0.1f), 0.9f)),
                    engine::ScaleTo::create(0, 0)));
            }
        }
        ++placeholders;
    }
    m_lifetime.runLater(tool, 0.01f * static_cast<float>(placeholders), [this] { coinsArrived(); });
}

// Planting and watering

void PlotsHelper::plotVisited(const KZS::NotificationData& data) {
    const std::string plot = plotOf(nodeUnder(data.dictionary, "targetNode"));
    // Planting needs a vacant plot; a seed dragged over an occupied or locked one changes nothing.
    if (plot.empty() || getRecordedState(plot) != vacant) return;
    const std::string tool = valueOf(data.dictionary, "toolId");
    m_model.plotVisited(plot, tool);
    notifyStateChange(plot, unWatered);
    createActionLog("plantSeed", tool);
}

// Waters the one plot named by the notification. The progress bar is set last, when activatePlot
// has already been called and the percentage can be asked for anew.
void PlotsHelper::plotActivated(const KZS::NotificationData& data) {
    const std::string plot = plotOf(nodeUnder(data.dictionary, "targetNode"));
    if (plot.empty() || getRecordedState(plot) != unWatered) return;
    m_model.activatePlot(plot);
    notifyStateChange(plot, growing);
    createActionLog("waterSeed", valueOf(data.dictionary, "toolId"));
    setBars(plot, "plotProgressId", getProgressPercentage(plot));
}

// The counterpart of plotActivated for the whole garden: each plot recorded as unWatered is
// started, the others are left alone. The loop holds a reference into m_nodes, so nothing called
// from it may remove entries there.
void PlotsHelper::plotActivate() {
    for (const auto& entry : m_nodes) {
        const std::string& plot = entry.first;
        if (getRecordedState(plot) != unWatered) continue;
        m_model.activatePlot(plot);
        notifyStateChange(plot, growing);
        createActionLog("waterSeed", "WaterCan");
        setBars(plot, "plotProgressId", getProgressPercentage(plot));
    }
}

// Skips, boosts and rewarded-video time

void PlotsHelper::plotSkipped(engine::Node* node) {
    const std::string plot = plotOf(node);
    const PlotState state = getRecordedState(plot);
    // Both a growing plot and a decayed one can be brought to ready this way; onFlowerSave,
    // onFlowerSaveWithGems and onFlowerAutoCollect rely on the second case.
    if (plot.empty() || (state != growing && state != decay)) return;
    const std::string product = m_model.getToolInPlot(plot);
    const std::string currency = m_model.getToolPlotSkipPriceCurrency(product);
    const float multiplier = m_model.getToolPlotSkipPriceMultiplier(product);
    // Taken before skipPlot, as it sets the price.
    const int remaining = m_model.getPlotRemainingTime(plot);
    const bool tutorialDone = isSkipPlotTutorialCompleted();
    // The balance is compared with the unrounded price and the charge is rounded up. With 7 left
    // and a multiplier of 0.5 the price is 3.5: a balance of 3 is refused, a balance of 4 passes
    // and pays 4.
    if (tutorialDone && m_model.getCurrencyAmount(currency) < multiplier * static_cast<float>(remaining)) {
        m_view.launchInAppDialog(node, "Coins");
        return;
    }
    if (tutorialDone) {
        // With no time left there is nothing to charge, so neither a payment nor a skip event is
        // made, yet the plot still goes on to ready.
        if (remaining > 0) {
            const int price = static_cast<int>(std::ceil(static_cast<float>(remaining) * multiplier));
            m_view.increaseCurrency(-price, currency);
            logGardenSkipAnalytics(plot, 1, price, currency, "Garden", false, 100);
        }
    } else {
        // The first skip is free and completes the skip tutorial. It is logged with 0 spent, and
        // later skips take the paid branch.
        m_view.runGardenTutorialAnimation("dragFlowersHelp" + plot);
        setSkipPlotTutorialCompleted();
        logGardenSkipAnalytics(plot, 1, 0, "", "Garden", false, 100);
    }
    m_model.skipPlot(plot);
    post(plot + ".skipped");
    post("plot.skipped");
    logGardenTransacationAnalytics("SkipSleep", 1, m_model.getPlotPrice(plot),
                                   m_model.getPlotPriceCurrency(plot), "none");
    setBars(plot, "plotProgressId", getProgressPercentage(plot));
    // The dialog belongs to a growing plot, so the remembered plot is dropped and both close posts
    // go out before the state becomes ready.
    m_boostPlot.clear();
    post("boost.close");
    post("boost.close.UI");
    notifyStateChange(plot, ready);
}

// Here the plot name comes from the node's own plotName property and not from plotOf. A missing
// reduceTime counts as 0.
void PlotsHelper::onReducePlotTime(const KZS::NotificationData& data) {
    auto* node = dynamic_cast<CCBDynamicProperties*>(KZGlow::atollnode(valueOf(data.dictionary, "node")));
    if (!node) return;
    const float reduceTime = node->hasProperty("reduceTime") ? node->getFloatProperty("reduceTime") : 0;
    const std::string plot = node->getStringProperty("plotName");
    if (plot.empty()) return;
    // Logged before the reduction, because the event works out its steps from the time that
    // remains at that moment. The log gets the fraction while the model gets whole numbers: 12.5
    // is logged as such and passed on as 12.
    logGardenSkipAnalytics(plot, 1, 0, "", "Garden", true, reduceTime);
    m_model.reducePlotTime(plot, static_cast<int>(reduceTime));
}

void PlotsHelper::boostShowNotifications(engine::Node* node, const std::string& plot) {
    m_view.setBoostDialog(node);
    post("plot.boost.pressed");
    post(plot + ".boost.open");
    updateBoostDialog(plot);
}

// Tells whether a boost was open, which plotPressed uses to decide on the delayed reopening.
// Without a remembered plot nothing is posted.
bool PlotsHelper::boostClose(bool withUi) {
    if (m_boostPlot.empty()) return false;
    if (withUi) post("boost.close.UI");
    post("boost.close");
    post(".boost.close");
    m_boostPlot.clear();
    return true;
}

// Products dragged and decayed products

void PlotsHelper::flowerDrop(const std::string& plot) {
    // A dragged product is credited at once: there is no flight, so coinsArrived follows directly.
    // The state check ignores a drop for a plot that is no longer ready.
    if (getRecordedState(plot) != ready) return;
    collect(plot, true);
    coinsArrived();
}

void PlotsHelper::onFlowerDropped(const KZS::NotificationData& data) {
    const std::string plot =
        lastChildValue(KZGlow::atollnode(valueOf(data.dictionary, "node")), "DragProduct");
    // The name comes from the dragged node's children and not from plotOf, so it has to be checked
    // against m_nodes here.
    if (m_nodes.count(plot)) flowerDrop(plot);
}

void PlotsHelper::onFlowerPickedUp(const KZS::NotificationData& data) {
    createActionLog("pickUpSeed", valueOf(data.dictionary, "toolId"));
}

void PlotsHelper::onPlotDecayPressed(const KZS::NotificationData& data) {
    engine::Node* node = nodeUnder(data.dictionary, "toolObj");
    const std::string plot = plotOf(node);
    if (plot.empty() || getRecordedState(plot) != decay || m_view.isDecayDraggable(nodeOf(plot))) return;
    // Kept for the answer that follows: onFlowerAutoThrow, onFlowerSave and onFlowerSaveWithGems
    // get no plot of their own. The name is not cleared afterwards, which is why each of them
    // checks again that the plot is still recorded as decay.
    m_decayPlot = plot;
    const std::string product = m_model.getToolInPlot(plot);
    post("anydecay.decay.pressed");
    post(plot + ".decay.pressed");
    post(product + ".decay.pressed");
}

void PlotsHelper::onFlowerAutoThrow() {
    if (m_decayPlot.empty() || getRecordedState(m_decayPlot) != decay) return;
    // A copy, so that a listener reacting to the posts below cannot change the plot halfway by way
    // of m_decayPlot.
    const std::string plot = m_decayPlot;
    const std::string product = m_model.getToolInPlot(plot);
    m_model.clearPlot(plot);
    post(plot + ".decay.throw");
    post(product + ".decay.throw");
    notifyStateChange(plot, vacant);
    createActionLog("throwFlower", product);
}

void PlotsHelper::onFlowerSave() {
    if (!m_decayPlot.empty() && getRecordedState(m_decayPlot) == decay) plotSkipped(nodeOf(m_decayPlot));
}

void PlotsHelper::onFlowerSaveWithGems() {
    if (m_decayPlot.empty() || getRecordedState(m_decayPlot) != decay) return;
    if (m_model.getCurrencyAmount("Gems") < 1) {
        m_view.launchInAppDialog(nullptr, "Coins");
        return;
    }
    m_view.increaseCurrency(-1, "Gems");
    plotSkipped(nodeOf(m_decayPlot));
}

// Throws away the decayed product that was dragged, taking the plot from the dragged node's
// children instead of m_decayPlot. Nothing is added to m_accumulator.
void PlotsHelper::onFlowerThrow(const KZS::NotificationData& data) {
    const std::string plot =
        lastChildValue(KZGlow::atollnode(valueOf(data.dictionary, "node")), "ThrowProduct");
    if (!m_nodes.count(plot) || getRecordedState(plot) != decay) return;
    const std::string product = m_model.getToolInPlot(plot);
    m_model.clearPlot(plot);
    post(plot + ".decay.ready.pressed");
    post(product + ".decay.ready.pressed");
    notifyStateChange(plot, vacant);
    createActionLog("throwFlower", product);
}

void PlotsHelper::onFlowerAutoCollect() {
    // The names are gathered first because plotSkipped reports a new state for each plot, and a
    // change to m_states during a loop over it could upset the iteration.
    std::vector<std::string> decayed;
    for (const auto& entry : m_states) {
        if (entry.second == decay) decayed.push_back(entry.first);
    }
    for (const std::string& plot : decayed) {
        engine::Node* node = nodeOf(plot);
        plotSkipped(node);
        if (m_view.isDecayDraggable(node)) m_view.autoAnimatePlot(plot);
    }
}

// Coin collector

void PlotsHelper::coinsArrived() {
    // The amount shown is everything gathered since the last payout, not just this harvest: 30 on
    // top of 90 is announced from a total of 120.
    post("coinsAccumulated", HelperPosts::dictionary({{"coins", amountText(m_accumulator["Coins"]) + "$"}}));
    // The first harvest that gets here ends the garden tutorial: the collector hint is played once
    // and the tutorial is then marked as completed.
    if (isGardenTutorialCompleted()) return;
    m_view.runGardenTutorialAnimation("tapCollectorHelp");
    setGardenTutorialCompleted();
}

// Only reports a payout; the caller has to credit the amount. For an amount of 0 the bonus event
// is skipped, but the action is still logged.
void PlotsHelper::payOut(const std::string& name, int amount) {
    m_view.runGardenTutorialAnimation("finishTutorialHelp");
    logBonusCollectedAnalytics(amount, name, false, "Garden");
    createActionLog("collectProfit", "coinCollector");
}

// With a node coins fly to the header; gems, which have no flight, are credited at once.
// Without a node (the garden is left) everything is credited and the garden stops.
void PlotsHelper::coinCollectorPressed(engine::Node* node) {
    NuzzlepodViewControllerInterface::ToolCounts seeds;
    bool any = false;
    for (const auto& entry : m_accumulator) {
        const std::string& name = entry.first;
        const int amount = entry.second;
        any = any || amount > 0;
        if (name == "Coins" || name == "Gems") {
            if (node && name == "Coins") {
                m_view.createGiftCoins(amount);
            } else {
                m_view.increaseCurrency(amount, name);
            }
            if (!node) stopGarden();
            payOut(name, amount);
        } else if (name == "xp") {
            m_model.createAutoInfluence("xp", amount);
        } else {
            // Any other name is a tool that was harvested, gathered here and created in one call
            // after the loop.
            seeds[name] = amount;
        }
    }
    // Without a node stopGarden has already run for each currency entry in the loop, so it has to
    // bear repeated calls.
    if (!node) stopGarden();
    // Nothing was gathered, so there is no collection to announce and the accumulator stays as it
    // is.
    if (!any) return;
    post("coinsCollected", HelperPosts::dictionary({{"coins", ""}}));
    m_view.createTools(seeds);
    resetAccumulator();
}

// Credits currencies, xp and tools straight to the model instead of through the view's animated or
// pending gifts. The view must still exist, though, since createActionLog asks it for the current
// location.
void PlotsHelper::collectPrizeOnDestroy() {
    unscheduleGarden();
    for (const auto& entry : m_accumulator) {
        const std::string& name = entry.first;
        const int amount = entry.second;
        // An empty entry pays nothing: no currency or influence change is announced for it.
        if (amount <= 0) continue;
        if (name == "Coins" || name == "Gems") {
            m_model.increaseCurrency(amount, name);
            logBonusCollectedAnalytics(amount, name, false, "Garden");
            createActionLog("collectProfit", "coinCollector");
        } else if (name == "xp") {
            m_model.applyInfluence("xp", amount);
        } else {
            m_model.increaseToolCount(name, amount);
        }
    }
    // Emptied, so that a later exit or destruction of the scene cannot pay the same harvest again.
    resetAccumulator();
}

// Help

void PlotsHelper::startStateDependentTooltip() {
    if (!isGardenTutorialCompleted() || !m_tooltipMode) return;
    // The order is the priority: the first state that any plot has decides the hint, and growing
    // plots get none. With one vacant and one ready plot the seed hint is shown.
    const PlotState ranks[] = {vacant, unWatered, ready, decay, unlocked};
    for (PlotState wanted : ranks) {
        std::string hint;
        // The loop does not stop at a match, so among several plots in the wanted state the last
        // one in m_states gives its name to the hint.
        for (const auto& entry : m_states) {
            if (entry.second != wanted) continue;
            switch (wanted) {
                case vacant:
                    hint = "dragSeedsHelp" + entry.first;
                    break;
                case unWatered:
                    hint = "dragWaterHelp";
                    break;
                case ready:
                    hint = "dragFlowersHelp" + entry.first;
                    break;
                case decay:
                    hint = "dragDecayHelp" + entry.first;
                    break;
                default:
                    hint = "unlockPlotHelp" + entry.first;
                    break;
            }
        }
        if (!hint.empty()) return m_view.runGardenTutorialAnimation(hint);
    }
}

void PlotsHelper::runGardenTooltip(const std::string& name) {
    // The reverse of the condition in startStateDependentTooltip: hints follow taps only while
    // tooltip mode is off.
    if (!m_tooltipMode) m_view.runGardenTutorialAnimation(name);
}

// Analytics

void PlotsHelper::createActionLog(const std::string& action, const std::string& item) {
    // The collector is not a tool the model can look up, so the location stands in for its
    // category and its balance is fixed at 1.
    const bool collector = item == "coinCollector";
    HelperPosts::postComplex(
        m_model.isDeltaDnaActive(),
        {{"eventName", "itemActioned"},
         {"itemName", action},
         {"itemID", item},
         {"itemType", collector ? m_view.getCurrentLocation() : m_model.getToolCategory(item)},
         {"roomName", m_view.getCurrentLocation()},
         {"itemClass", "ART"},
         {"inventoryBalance", collector ? "1" : std::to_string(m_model.getToolCount(item))},
         {"itemAction", action},
         {"requiredSpots", "1"},
         {"deactiveSpots", "1"}});
}

void PlotsHelper::logBonusCollectedAnalytics(int amount, const std::string& currency, bool incentivized,
                                             const std::string& bonusType) {
    // Lets payOut be called for empty currencies without sending an event for them.
    if (amount < 1) return;
    HelperPosts::postComplex(
        m_model.isDeltaDnaActive(),
        {{"eventName", "bonusCollected"},
         {"bonusType", bonusType},
         {"missionName", "N/A"},
         {"incentivizedBonus", incentivized ? "true" : "false"},
         {"incentivizedAd", "false"},
         {"virtualCurrencyAmount", std::to_string(amount)},
         {"dailyBonusType", std::to_string(bonusType == "DailyBonus" ? m_model.getDailyBonusDay() : 0)},
         {"virtualCurrencyName", currency}});
}

// A skip time of 0 (no plant time or no reduction) counts no steps instead of dividing by it.
void PlotsHelper::logGardenSkipAnalytics(const std::string& plot, int itemAmount, int spent,
                                         const std::string& currency, const std::string& itemType,
                                         bool incentivized, float percent) {
    if (!m_model.isDeltaDnaActive()) return;
    // percent is the share of the whole plant time that one skip covers. With a time of 600, 200
    // remaining and 25 percent, skipTime is 150: 600 / 150 - 200 / 150 gives 4 - 1 = 3 steps
    // performed out of 4.000000 possible. A full skip passes 100, which makes one step of the
    // whole time.
    const int total = m_model.getToolPlotTime(m_model.getToolInPlot(plot));
    const int remaining = m_model.getPlotRemainingTime(plot);
    const int skipTime = static_cast<int>(percent * static_cast<float>(total) / 100);
    const int performed = skipTime ? total / skipTime - remaining / skipTime : 0;
    const double possible = skipTime ? static_cast<double>(total) / skipTime : 0;
    char possibleText[64];
    std::snprintf(possibleText, sizeof possibleText, "%f", possible);
    HelperPosts::post(gc::Notifications::LogComplexAnalyticsEvent,
                      {{"eventName", "skip"},
                       {"transactionTypeInternal", "Market"},
                       {"productID", "NA"},
                       {"transactionName", plot},
                       {"sceneName", "garden"},
                       {"spentVirtualCurrencyName", currency.empty() ? "None" : currency},
                       {"spentVirtualCurrencyAmount", std::to_string(spent)},
                       {"itemName", plot},
                       {"itemAmount", std::to_string(itemAmount)},
                       {"itemType", itemType},
                       {"incentivizedAd", incentivized ? "true" : "false"},
                       {"skipTime", std::to_string(skipTime)},
                       {"skipStepPerform", std::to_string(performed)},
                       {"skipStepPossible", possibleText}});
}

// spent is passed as a positive amount, although the same price goes to increaseCurrency with a
// minus sign.
void PlotsHelper::logGardenTransacationAnalytics(const std::string& name, int itemAmount, int spent,
                                                 const std::string& currency, const std::string& itemType) {
    HelperPosts::postComplex(m_model.isDeltaDnaActive(),
                             {{"eventName", "transaction"},
                              {"transactionTypeInternal", "Market"},
                              {"incentivizedAd", "false"},
                              {"productID", "NA"},
                              {"transactionName", name},
                              {"sceneName", "garden"},
                              {"spentVirtualCurrencyName", currency},
                              {"spentVirtualCurrencyAmount", std::to_string(spent)},
                              {"itemName", name},
                              {"itemAmount", std::to_string(itemAmount)},
                              {"itemType", itemType}});
}
