/*
 * Declares the garden controller that sits between the pet model, which knows the plots, and the
 * view, which shows them. The owner calls init() once the view can load its plots; from then on a
 * one-second tick and notifications drive the object. The public state and label methods read the
 * model directly, while the private maps remember what was last announced, so that a change can be
 * told from a repeat. Actions and tick share these maps, the boost and decay plot names and the
 * flags, so a change to one side has to respect the other.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/geometry/Vec2.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LifetimeGuard.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

namespace engine {
class Dictionary;
class Node;
}  // namespace engine
namespace KZS {
struct NotificationData;
}

// The garden: each plot bought, planted, watered, growing through stages, ready and, left
// too long, decayed. It announces every plot's state by notification, keeps timers, bars and
// the boost dialog current once a second, runs the player's actions on plots and the coin
// collector that holds the harvest until tapped, the garden hints and the garden analytics.
// Sources: PlotsHelper.cpp (states and tick), PlotsHelperActions.cpp (actions and collector).
class PlotsHelper : public engine::Ref {
public:
    // These values are not the model's stage numbers: growing is 100 here, whereas stage 100 means
    // ready. Convert with getPlotState() rather than a cast. Despite its name, unlocked is a plot
    // the player does not have yet, and 0 is left free for "not recorded".
    enum PlotState { unlocked = 1, vacant = 2, unWatered = 3, ready = 4, decay = 5, growing = 100 };
    static constexpr float TICK_INTERVAL = 1.0f;
    static constexpr float BOOST_REOPEN_DELAY = 0.25f;

    PlotsHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);
    ~PlotsHelper() override;

    void init();
    // A full restart: observers, tick, recorded states and one-time notices all begin again.
    void reset() { init(); }
    // Asks the model now, so between ticks it can be ahead of getRecordedState().
    PlotState getPlotState(const std::string& plot) const;
    // Announces the given state without checking it against the model, so callers pass one they
    // have just determined.
    void notifyStateChange(const std::string& plot, PlotState state);
    void plotBusyWaitingTick(float dt);

    std::string getTimeLabel(const std::string& plot, int seconds) const;
    std::string getClearTimeLabel(const std::string& plot, int seconds) const;
    float getProgressPercentage(const std::string& plot) const;
    float getDecayPercentage(const std::string& plot) const;
    std::string getRewardLabel(const std::string& plot) const;
    void updateBoostDialog(const std::string& plot);

    bool isGardenTutorialCompleted() const;
    void setGardenTutorialCompleted() const;
    bool isSkipPlotTutorialCompleted() const;
    void setSkipPlotTutorialCompleted() const;
    // Asking uses the notice up: after a true answer it returns false until armed again, so call
    // it only when the notice will really be shown.
    bool shouldNotifyReady();
    bool shouldNotifyDecay();

    // Actions (PlotsHelperActions.cpp).
    void plotPressed(engine::Node* node);
    void plotVisited(const KZS::NotificationData& data);
    void plotActivated(const KZS::NotificationData& data);
    void plotActivate();
    void plotSkipped(engine::Node* node);
    void onReducePlotTime(const KZS::NotificationData& data);
    void boostShowNotifications(engine::Node* node, const std::string& plot);
    bool boostClose(bool withUi);
    // Tied to the end of the opening and closing animations, so the flag changes when an animation
    // finishes, not when it is requested.
    void boostOpened() { m_boostShown = true; }
    void boostClosed() { m_boostShown = false; }
    void flowerDrop(const std::string& plot);
    void onFlowerDropped(const KZS::NotificationData& data);
    void onFlowerPickedUp(const KZS::NotificationData& data);
    void onPlotDecayPressed(const KZS::NotificationData& data);
    void onFlowerThrow(const KZS::NotificationData& data);
    void onFlowerAutoThrow();
    void onFlowerSave();
    void onFlowerSaveWithGems();
    void onFlowerAutoCollect();
    void coinsArrived();
    void coinCollectorPressed(engine::Node* node);
    // Pays what the collector holds straight to the model, once: the collector is emptied.
    // Only the timers stop: the garden still hears its notifications.
    void collectPrizeOnDestroy();
    void resetAccumulator();
    void startStateDependentTooltip();
    void runGardenTooltip(const std::string& name);

    void createActionLog(const std::string& action, const std::string& item);
    void logBonusCollectedAnalytics(int amount, const std::string& currency, bool incentivized,
                                    const std::string& bonusType);
    void logGardenSkipAnalytics(const std::string& plot, int itemAmount, int spent,
                                const std::string& currency, const std::string& itemType, bool incentivized,
                                float percent);
    void logGardenTransacationAnalytics(const std::string& name, int itemAmount, int spent,
                                        const std::string& currency, const std::string& itemType);

    const std::map<std::string, int>& getAccumulator() const { return m_accumulator; }
    const std::string& getBoostPlot() const { return m_boostPlot; }
    const std::string& getDecayPlot() const { return m_decayPlot; }
    // The state last announced, or 0 for a plot that has none on record.
    PlotState getRecordedState(const std::string& plot) const;

private:
    void observeGarden();
    void stopGarden();
    void unscheduleGarden();
    void post(const std::string& name, engine::Dictionary* payload = nullptr);
    std::string plotOf(engine::Node* node) const;
    engine::Node* nodeOf(const std::string& plot) const;
    void setBars(const std::string& plot, const char* property, float percent);
    void tickReady(const std::string& plot);
    void tickGrowing(const std::string& plot, int stage, engine::Dictionary* timers);
    void collect(const std::string& plot, bool withXp);
    void harvestFlight(const std::string& plot, const std::string& product);
    void payOut(const std::string& name, int amount);
    static std::string priceText(int amount, const std::string& currency);

    // Both are held by reference and used from timer and notification callbacks, so they must
    // outlive this object's observers and tick.
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
    // The last announced state of each plot, which the tick compares with the model.
    std::map<std::string, PlotState> m_states;
    // Plain pointers handed over by the view when the plots are loaded and replaced at the next
    // init(); this class does not delete them.
    std::map<std::string, engine::Node*> m_nodes;
    // The last announced growth stage, dropped when the plot becomes ready. A missing entry makes
    // the next growing tick announce the plot.
    std::map<std::string, long> m_stages;
    std::map<std::string, int> m_accumulator;
    engine::Vec2 m_collectorPosition{-100, -100};
    std::string m_boostPlot;
    std::string m_decayPlot;
    bool m_boostShown = false;
    // Set when the garden-wide offer to save decayed plots goes out, so that further decayed plots
    // do not repeat it.
    bool m_decayOfferShown = false;
    // The two notices are armed separately; each flag is cleared when its notice is granted.
    bool m_readyNoticeArmed = false;
    bool m_decayNoticeArmed = false;
    bool m_tooltipMode = false;
    LifetimeGuard m_lifetime;
};
