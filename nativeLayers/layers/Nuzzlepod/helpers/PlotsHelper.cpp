/*
 * Mirrors the model's plots on the garden screen by comparing, once a second, what was last
 * announced with what the model now reports. init() loads the plots, announces each one and starts
 * the observers and the tick; the tick then hands ready and growing plots to their own routines
 * and checks the others for a changed state. All announcements go through notifyStateChange(),
 * which posts the notifications, updates the animation and records the state for the next
 * comparison. The timer texts of growing plots are gathered in one dictionary and posted together
 * at the end of a tick. Tutorial progress is kept in the cloud user data and changes which hints
 * and prices appear.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"

#include <cmath>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

const char* const kGardenTutorial = "GardenTutorialStatusPers";
const char* const kSkipTutorial = "SkipPlotTutorialStatusPers";
const char* const kPassed = "tutorialPassed";
const char* const kTickKey = "plotTick";

std::string number(long value) { return HelperUtils::intToStr(static_cast<int>(value), "0"); }

// 10 % for a fresh start up to 100 % when nothing remains; a total of 0 or less reads done.
float progressOf(int total, int remaining) {
    // Also keeps the division below from running with a zero total.
    if (total <= 0) return 100;
    const float done = static_cast<float>(total - std::max(remaining, 0)) / static_cast<float>(total);
    // With a total of 200 and 50 remaining, done is 0.75 and the result 77.5. The clamp holds a
    // remaining time longer than the total at 10.
    return 10 + 90 * std::min(1.0f, std::max(0.0f, done));
}

}  // namespace

PlotsHelper::PlotsHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : m_view(view), m_model(model) {}

// Observers and the tick capture a raw pointer to this object, so they must be removed before it
// goes away.
PlotsHelper::~PlotsHelper() { stopGarden(); }

void PlotsHelper::stopGarden() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    unscheduleGarden();
}

void PlotsHelper::unscheduleGarden() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void PlotsHelper::post(const std::string& name, engine::Dictionary* payload) {
    m_view.postNotification(name, payload);
}

std::string PlotsHelper::priceText(int amount, const std::string& currency) {
    return number(amount) + (currency == "Gems" ? "#" : "$");
}

void PlotsHelper::init() {
    // init() also serves as reset(), so the old observers and tick are dropped first; otherwise
    // each reset would add another set.
    stopGarden();
    resetAccumulator();
    m_boostShown = false;
    m_decayOfferShown = false;
    m_states.clear();
    m_nodes.clear();
    m_stages.clear();
    for (const auto& entry : m_view.loadPlots()) {
        const std::string& plot = entry.first;
        m_states[plot] = getPlotState(plot);
        // Stored before the announcement below, which looks the node up to animate it.
        m_nodes[plot] = entry.second;
        notifyStateChange(plot, getPlotState(plot));
        if (m_states[plot] == growing) m_stages[plot] = m_model.getPlotProgressStage(plot);
    }
    m_decayPlot.clear();
    m_readyNoticeArmed = true;
    m_decayNoticeArmed = true;
    m_tooltipMode = m_view.isGardenTooltipState();
    // Without plots there is nothing to refresh, so neither the observers nor the tick are
    // started.
    if (!m_nodes.empty()) {
        observeGarden();
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float dt) { plotBusyWaitingTick(dt); }, this, TICK_INTERVAL, false, kTickKey);
    }
    if (!isGardenTutorialCompleted()) m_view.runGardenTutorialAnimation("unlockPlotHelp");
    if (!isSkipPlotTutorialCompleted()) post("GardenTutorialStarted");
}

void PlotsHelper::observeGarden() {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    using Data = const KZS::NotificationData&;
    // These two adapters turn member functions into observers, one passing the notification data
    // on and one dropping it. The handlers stay registered until stopGarden() removes everything
    // held for this object.
    auto withData = [this, center](const char* name, void (PlotsHelper::*handler)(Data)) {
        center->addObserver(name, this,
                            [this, handler](const std::string&, Data data) { (this->*handler)(data); });
    };
    auto plain = [this, center](const char* name, void (PlotsHelper::*handler)()) {
        center->addObserver(name, this, [this, handler](const std::string&, Data) { (this->*handler)(); });
    };
    withData("plotVisited", &PlotsHelper::plotVisited);
    withData(gc::Notifications::PlotActivated, &PlotsHelper::plotActivated);
    plain("plotActivate", &PlotsHelper::plotActivate);
    plain("coinsArrived", &PlotsHelper::coinsArrived);
    for (const char* name : {"boostBlocker.pressed", gc::Notifications::ShowPlotProgress}) {
        center->addObserver(name, this, [this](const std::string&, Data) { boostClose(true); });
    }
    withData("reducePlotTime", &PlotsHelper::onReducePlotTime);
    withData("Flowers.toolpickedup", &PlotsHelper::onFlowerPickedUp);
    withData("flowerDrop", &PlotsHelper::onFlowerDropped);
    plain("boostOpen.end", &PlotsHelper::boostOpened);
    plain("boostClose.end", &PlotsHelper::boostClosed);
    withData("flowerThrow", &PlotsHelper::onFlowerThrow);
    plain("flowerAuto", &PlotsHelper::onFlowerAutoCollect);
    plain("throwDecayed", &PlotsHelper::onFlowerAutoThrow);
    plain("saveDecayedRV", &PlotsHelper::onFlowerSave);
    plain("saveDecayed", &PlotsHelper::onFlowerSaveWithGems);
    withData("plotDecayPress", &PlotsHelper::onPlotDecayPressed);
}

PlotsHelper::PlotState PlotsHelper::getPlotState(const std::string& plot) const {
    // Availability comes first: a plot the player does not have yet reports unlocked whatever its
    // stage, and its announcement carries the price.
    if (!m_model.isPlotAvailable(plot)) return unlocked;
    // The model's stage is a plain number with four special values; any other, such as 0 or 3,
    // counts as growing.
    switch (m_model.getPlotProgressStage(plot)) {
        case -2:
            return vacant;
        case -1:
            return unWatered;
        case 100:
            return ready;
        case 1000:
            return decay;
        default:
            return growing;
    }
}

PlotsHelper::PlotState PlotsHelper::getRecordedState(const std::string& plot) const {
    const auto found = m_states.find(plot);
    // 0 is none of the named states, so a plot that was never recorded cannot be mistaken for one
    // that was.
    return found == m_states.end() ? PlotState(0) : found->second;
}

engine::Node* PlotsHelper::nodeOf(const std::string& plot) const {
    const auto found = m_nodes.find(plot);
    return found == m_nodes.end() ? nullptr : found->second;
}

void PlotsHelper::notifyStateChange(const std::string& plot, PlotState state) {
    const std::string tool = m_model.getToolInPlot(plot);
    const std::string stage = std::to_string(m_model.getPlotProgressStage(plot));
    engine::Node* node = nodeOf(plot);
    const bool tutorial = !isGardenTutorialCompleted();
    switch (state) {
        case unlocked:
            post(plot + ".unlocked",
                 HelperPosts::dictionary({{"plotPrice", priceText(m_model.getPlotPrice(plot),
                                                                  m_model.getPlotPriceCurrency(plot))}}));
            break;
        case vacant:
            post(plot + ".vacant");
            m_view.setAnimatedPlotState(node, tool, "", true);
            break;
        case unWatered:
            post(plot + ".unWatered", HelperPosts::dictionary({{"toolId", tool}}));
            post(plot + "." + tool + ".unWatered", HelperPosts::dictionary({{"toolId", tool}}));
            if (tutorial) m_view.runGardenTutorialAnimation("dragWaterHelp" + plot);
            break;
        case ready: {
            // Forgets the last growth stage, so the next crop on this plot is announced from its
            // first stage even if the numbers match.
            m_stages.erase(plot);
            // Blank texts overwrite the skip price and countdown left over from growing.
            engine::Dictionary* empty = HelperPosts::dictionary({{"skipPrice", ""}, {"timer", ""}});
            post(plot + ".ready", empty);
            post(plot + "." + tool + ".ready");
            if (m_model.plotCanDecay(plot)) {
                post(plot + ".ready.decay", empty);
                post(plot + "." + tool + ".ready.decay");
            }
            // The dialog offers to shorten a wait that is now over, so it is closed, but only if
            // it belongs to this plot.
            if (m_view.checkIfBoostDialog() && plot == m_boostPlot) {
                m_view.setBoostDialog(node);
                boostClose(true);
            }
            m_view.setAnimatedPlotState(node, tool, stage, false);
            if (tutorial) m_view.runGardenTutorialAnimation("dragFlowersHelp" + plot);
            break;
        }
        case decay: {
            engine::Dictionary* timer = HelperPosts::dictionary({{".decay.timer", ""}});
            // The offer is made once for the whole garden, not per plot. While no ad is ready the
            // flag stays clear, so a later decay can still make the offer.
            if (!m_decayOfferShown && m_view.isRewardedAdReady()) {
                m_decayOfferShown = true;
                post("decay.anydecay", timer);
            }
            post(plot + ".decay", timer);
            post(plot + "." + tool + ".decay");
            m_view.setAnimatedPlotState(node, tool, "1000", false);
            break;
        }
        case growing:
            // Recorded here so that tickGrowing() stays quiet until the stage changes again. At
            // stage 2 the posts end in ".growing2", with and without the tool's name, followed by
            // a plain ".growing".
            m_stages[plot] = m_model.getPlotProgressStage(plot);
            post(plot + ".growing" + stage);
            post(plot + "." + tool + ".growing" + stage);
            m_states[plot] = growing;
            m_view.setAnimatedPlotState(node, tool, stage, false);
            if (tutorial) m_view.runGardenTutorialAnimation(gc::Timelines::TapFinishHelp);
            post(plot + ".growing");
            // The state was already recorded above, before the view was called, so the shared
            // assignment at the end is not needed.
            return;
        default:
            return;
    }
    m_states[plot] = state;
}

void PlotsHelper::setBars(const std::string& plot, const char* property, float percent) {
    engine::Array* bars = KZLayer::getChildrenWithProperty(nodeOf(plot), property, plot);
    if (!bars) return;
    for (engine::Ref* object : bars->objects()) {
        // Children that carry the property but are not progress bars are skipped. The 0 sets the
        // value without a transition time.
        if (auto* bar = dynamic_cast<KZProgressBar*>(object)) bar->setPercentage(percent, 0);
    }
}

void PlotsHelper::tickReady(const std::string& plot) {
    // A crop that cannot decay just waits as ready, with no bar or countdown to refresh.
    if (!m_model.plotCanDecay(plot)) return;
    setBars(plot, "plotDecayProgressId", getDecayPercentage(plot));
    post(plot + ".decayingUpdate",
         HelperPosts::dictionary(
             {{"cleartimer", getClearTimeLabel(plot, m_model.getPlotDecayRemainingTime(plot))}}));
    // Ready plots are checked here for decay alone. The tick does not notice one becoming vacant,
    // so code that empties a ready plot has to announce it itself.
    if (m_model.getPlotProgressStage(plot) == 1000) notifyStateChange(plot, decay);
}

// A stage that jumped past growth (a long pause) is announced as the state it reached.
void PlotsHelper::tickGrowing(const std::string& plot, int stage, engine::Dictionary* timers) {
    const auto recorded = m_stages.find(plot);
    // Announces on any difference, including a missing record. The state is worked out afresh, so
    // a stage that went from 2 to 100 is announced as ready.
    if (recorded == m_stages.end() || recorded->second != stage) notifyStateChange(plot, getPlotState(plot));
    const int remaining = m_model.getPlotRemainingTime(plot);
    if (m_model.plotCanDecay(plot))
        timers->setString(getClearTimeLabel(plot, remaining), plot + ".cleartimer");
    else
        timers->setString(getTimeLabel(plot, remaining), plot + ".timer");
    setBars(plot, "plotProgressId", getProgressPercentage(plot));
    updateBoostDialog(plot);
}

void PlotsHelper::plotBusyWaitingTick(float) {
    engine::Dictionary* timers = engine::Dictionary::create();
    // Nothing called from this loop may run init(), which clears the map being walked.
    for (const auto& entry : m_nodes) {
        const std::string& plot = entry.first;
        // A copy of the recorded state, so the branch stays the same even when an announcement
        // below changes the record.
        const PlotState state = m_states[plot];
        const int stage = m_model.getPlotProgressStage(plot);
        if (state == ready) {
            tickReady(plot);
        } else if (state == growing) {
            tickGrowing(plot, stage, timers);
        } else if (getPlotState(plot) == state) {
            // A free plot still waiting to be taken repeats its hint each second until the garden
            // tutorial is completed.
            if (state == unlocked && m_model.getPlotPrice(plot) <= 0 && !isGardenTutorialCompleted()) {
                m_view.runGardenTutorialAnimation("unlockPlotHelp");
            }
        } else {
            notifyStateChange(plot, getPlotState(plot));
        }
    }
    // Posted on every tick, even when no plot is growing and the dictionary is empty.
    post("growing.update", timers);
}

std::string PlotsHelper::getTimeLabel(const std::string&, int seconds) const {
    // Negative times count as 0. Examples: 3725 gives "1h 2m", 125 gives "2m 5s" and 45 gives
    // "45s".
    seconds = std::max(seconds, 0);
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + "h " + std::to_string(seconds % 3600 / 60) + "m";
    if (seconds < 60) return std::to_string(seconds) + "s";
    return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

std::string PlotsHelper::getClearTimeLabel(const std::string&, int seconds) const {
    seconds = std::max(seconds, 0);
    // From an hour up it shows the whole hours plus one, so 3725 gives "2h". Below that it is a
    // clock with padded seconds: 125 gives "2:05" and 45 gives "0:45".
    if (seconds >= 3600) return std::to_string(seconds / 3600 + 1) + "h";
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

float PlotsHelper::getProgressPercentage(const std::string& plot) const {
    return progressOf(m_model.getToolPlotTime(m_model.getToolInPlot(plot)),
                      m_model.getPlotRemainingTime(plot));
}

float PlotsHelper::getDecayPercentage(const std::string& plot) const {
    // Runs opposite to growth: the bar starts at 90 when the full decay time remains and falls to
    // 0 when it runs out. A tool with no decay time gives 0.
    return 100 - progressOf(m_model.getToolPlotDecayTime(m_model.getToolInPlot(plot)),
                            m_model.getPlotDecayRemainingTime(plot));
}

std::string PlotsHelper::getRewardLabel(const std::string& plot) const {
    const int remaining = m_model.getPlotRemainingTime(plot);
    // Until the skip tutorial is completed, skipping reads as free whatever time is left.
    if (remaining < 0 || !isSkipPlotTutorialCompleted()) return "Free";
    const std::string tool = m_model.getToolInPlot(plot);
    // The price falls with the time left and is rounded up: 90 seconds at a multiplier of 0.05 is
    // 4.5, shown as 5.
    const int price = static_cast<int>(std::ceil(remaining * m_model.getToolPlotSkipPriceMultiplier(tool)));
    return priceText(price, m_model.getToolPlotSkipPriceCurrency(tool));
}

// Every growing plot's texts go out; the dialog's bar and closing follow the boost plot only.
void PlotsHelper::updateBoostDialog(const std::string& plot) {
    const int remaining = m_model.getPlotRemainingTime(plot);
    engine::Dictionary* texts = HelperPosts::dictionary({{"skipPrice", getRewardLabel(plot)}});
    if (m_model.plotCanDecay(plot))
        texts->setString(getClearTimeLabel(plot, remaining), "cleartimer");
    else
        texts->setString(getTimeLabel(plot, remaining), "timer");
    post(plot + ".growingUpdate", texts);
    if (plot != m_boostPlot) return;
    // The second argument is true while the remaining time is strictly below the model's minimum
    // for the rewarded video.
    m_view.setBoostProgressBar(getProgressPercentage(plot), remaining < m_model.getBoostRVMinTime());
    if (remaining <= 0) boostClose(true);
}

bool PlotsHelper::isGardenTutorialCompleted() const {
    return KZS::UserDataCloudAdapter::instance()->get(kGardenTutorial) == kPassed;
}

void PlotsHelper::setGardenTutorialCompleted() const {
    KZS::UserDataCloudAdapter::instance()->put(kGardenTutorial, kPassed, true);
}

bool PlotsHelper::isSkipPlotTutorialCompleted() const {
    return KZS::UserDataCloudAdapter::instance()->get(kSkipTutorial) == kPassed;
}

void PlotsHelper::setSkipPlotTutorialCompleted() const {
    // Posted before the flag is stored, so an observer running during the post still reads the
    // tutorial as not completed.
    m_view.postNotification("GardenTutorialCompleted", nullptr);
    KZS::UserDataCloudAdapter::instance()->put(kSkipTutorial, kPassed, true);
}

bool PlotsHelper::shouldNotifyReady() {
    // Answers true once per arming, which init() does. The flag is tested first, so after that the
    // model is no longer asked, and a false answer from the model leaves the notice armed.
    if (!m_readyNoticeArmed || !m_model.shouldNotifyReady()) return false;
    m_readyNoticeArmed = false;
    return true;
}

bool PlotsHelper::shouldNotifyDecay() {
    // Works like the ready notice but with its own flag, so using up one does not silence the
    // other.
    if (!m_decayNoticeArmed || !m_model.shouldNotifyDecay()) return false;
    m_decayNoticeArmed = false;
    return true;
}
