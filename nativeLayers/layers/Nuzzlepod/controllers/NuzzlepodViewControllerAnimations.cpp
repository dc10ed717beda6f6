/*
 * Decides whether a named timeline may start, and reacts to its start and end. runAnimation
 * filters a request and clears colliding timelines before the base class plays it;
 * animationWillStart and animationDidComplete handle the two ends. The names in
 * m_nonInterruptableAnimations link these steps: while one runs, it holds back ordinary timelines
 * on its layer, and on the pet it also affects room moves. Calls filed under a timeline's name run
 * once when it completes, or are dropped by releaseSceneHolds; both ways give back the references
 * taken at filing.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"

namespace gc = GlobalConstants;

namespace {

const float kWantsUnloadDelay = 0.5f;
// Longer than the unload delay, so the baby wants are due to be unloaded 1.5 seconds before
// touches are let through again.
const float kTouchBlockerReleaseDelay = 2.0f;

// "a/b/main.ccbi" gives "main.ccbi"; a path without a slash comes back whole.
std::string shortFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "file(name)" of the layout a timeline runs in, for the trace.
std::string layerTitle(engine::Node* layer) {
    // The cast yields null for a null layer or another node type, and the title is then empty.
    auto* subLayer = dynamic_cast<KZSubLayer*>(layer);
    if (!subLayer) return std::string();
    std::string title = shortFileName(subLayer->getCcbiFilename());
    const std::string name = subLayer->getStringProperty("name");
    if (!name.empty()) title += "(" + name + ")";
    return title;
}

}  // namespace

bool NuzzlepodViewController::isNonInterruptable(const std::string& name) const {
    return std::find(m_nonInterruptableAnimations.begin(), m_nonInterruptableAnimations.end(), name) !=
           m_nonInterruptableAnimations.end();
}

// Counts over all layers, whereas nonInterruptableAnimationsRunningCount looks at the one it is
// given.
int NuzzlepodViewController::nonInterruptableAnimationsRunningAnywhere() {
    int count = 0;
    for (const std::string& name : m_nonInterruptableAnimations) {
        if (hasAnimation(name) && KZViewController::isAnimationRunning(name)) ++count;
    }
    return count;
}

// The testers' hold, the overwhelmed guard and the non-interruptable timelines decide
// whether a timeline may start at all.
void NuzzlepodViewController::runAnimation(const std::string& name, engine::Node* node, bool tween) {
    // During the hold, just the selected timeline and the last played sequence get through.
    if (m_animationTestHelper.getPauseAnimations() && name != m_animationTestHelper.getSelectedTimeline() &&
        name != m_animationTestHelper.getLastPlayedAnimationSequence()) {
        return;
    }
    // Of the refusals here, this is the one that is announced; the others return silently.
    if (isAnimationOverwhelmed(name)) {
        notify(name + ".overwhelmed");
        return;
    }
    if (!hasAnimation(name)) return;
    // Without a node, a running timeline is left to play on instead of being restarted. A request
    // with a node skips this test.
    if (!node && KZViewController::isAnimationRunning(name)) return;
    engine::Node* layer = KZViewController::getLayerForAnimation(name);
    // Ordinary timelines give way to a non-interruptable one on the same layer, but a second
    // non-interruptable one may still start.
    if (!isNonInterruptable(name) && nonInterruptableAnimationsRunningCount(layer) > 0) return;
    // Read before the collisions are reset, so that the trace can show the layer's timelines
    // before and after.
    const std::string ran = getAnimationsRunningOnLayerAsString(layer);
    std::string trace = " [" + ran + "]";
    if (!node) {
        resetCollidingAnimations(name, layer, false);
        trace += " -> [" + getAnimationsRunningOnLayerAsString(layer) + "]";
    }
    qxLog(kLogTrace, "QX", "ANIMATION %s.%s%s\n", layerTitle(layer).c_str(), name.c_str(), trace.c_str());
    NuzzlepodBaseViewController::runAnimation(name, node, tween);
}

void NuzzlepodViewController::runAnimationFromMenu(engine::Ref*, const std::string& name) {
    runAnimation(name, nullptr, false);
}

void NuzzlepodViewController::animationWillStart(const std::string& name) {
    NuzzlepodBaseViewController::animationWillStart(name);
    // The hook comes before the timeline runs here: a starting one on the pet is counted as
    // running, so the first non-interruptable timeline on the pet blocks room moves.
    if (isNonInterruptable(name)) {
        // With none running on the pet, a starting one makes 0 + 1 = 1 and the block is posted; a
        // second one makes 2 and posts nothing. The running test keeps a timeline that is already
        // counted from being added twice.
        int running = nonInterruptableAnimationsRunningCount(_character);
        if (animationRunsOn(name, _character) && !KZViewController::isAnimationRunning(name)) ++running;
        if (running == 1) notify("blockLocationChange.start");
    }
    if (name == gc::Timelines::SkipSleepExit) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(gc::Notifications::SleepSoonOver, "notificationId");
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::SleepSoonOver, data,
                                                                  this);
    }
}

// The end of every sequence is also announced for the room it ended in.
void NuzzlepodViewController::completedAnimationSequenceNamed(KZCCBAnimationManager* manager,
                                                              const std::string& sequence) {
    NuzzlepodBaseViewController::completedAnimationSequenceNamed(manager, sequence);
    notifyAnimation("." + getCurrentLocation() + ".end", manager, sequence, nullptr);
}

// One-shot calls

void NuzzlepodViewController::addAnimationCallback(const std::string& name, engine::Ref* target,
                                                   AnimationCallback method, engine::Ref* argument) {
    // Target and argument are retained because they must outlive the wait; runAnimationCallbacks
    // or releaseAnimationCallbacks releases them. Several calls may be filed under one name, and
    // they run in filing order.
    if (!target || !method) return;
    target->retain();
    if (argument) argument->retain();
    m_animationCallbacks.emplace(name, AnimationCall{target, method, argument});
}

// The calls are copied and erased before any of them runs. A call that files a new one under the
// same name thus leaves it for the next completion and can't disturb the loop.
void NuzzlepodViewController::runAnimationCallbacks(const std::string& name) {
    auto range = m_animationCallbacks.equal_range(name);
    std::vector<AnimationCall> calls;
    for (auto it = range.first; it != range.second; ++it) calls.push_back(it->second);
    m_animationCallbacks.erase(range.first, range.second);
    for (const AnimationCall& call : calls) {
        (call.target->*call.method)(call.argument);
        // Released after the call, so the target stays alive while its own method runs.
        call.target->release();
        if (call.argument) call.argument->release();
    }
}

// What the scene holds of others, and what holds the scene, goes when it leaves the stage.
void NuzzlepodViewController::releaseSceneHolds() {
    releaseAnimationCallbacks();
    if (m_cloudHelper) m_cloudHelper->detach(this);
}

// Drops the waiting calls without running them. The map is emptied by the swap first, so a
// destructor set off by a release finds no half-released entries in it.
void NuzzlepodViewController::releaseAnimationCallbacks() {
    std::multimap<std::string, AnimationCall> calls;
    calls.swap(m_animationCallbacks);
    for (const auto& entry : calls) {
        entry.second.target->release();
        if (entry.second.argument) entry.second.argument->release();
    }
}

// The trace, the non-interruptable end, the idle end and the filed calls come before the
// scene's own reactions to the timeline.
void NuzzlepodViewController::animationDidComplete(const std::string& name) {
    NuzzlepodBaseViewController::animationDidComplete(name);
    const std::string notification = notificationForAnimation(name);
    qxLog(kLogTrace, "QX", "%s %s (%s)", "animationDidComplete", name.c_str(), notification.c_str());
    // Reached when the last non-interruptable timeline on the pet has ended; while another still
    // runs there, the count is above 0.
    if (isNonInterruptable(name) && nonInterruptableAnimationsRunningCount(_character) == 0) {
        allNonInterruptableAnimationsDidComplete();
    }
    if (name == m_currentIdleAnimation) m_currentIdleAnimation.clear();
    runAnimationCallbacks(name);
    if (name == "headerEnter")
        onHeaderEnterTransitionDidFinish();
    else if (name == gc::Notifications::ClosePlayOnDialog)
        onPlayOnDialogClosed();
    if (notification == gc::Notifications::CharacterAnystateEnter) {
        // The new look is attached before the change is announced, so listeners meet the finished
        // state. The flag is cleared ahead of notify, so a listener that sets it again is not
        // overwritten.
        attachCharacterVisualState(true);
        if (m_visualChangeAnnounced) {
            m_visualChangeAnnounced = false;
            notify(gc::Notifications::CharacterAnystateChanged);
        }
    } else if (notification == gc::Notifications::BabyWantsExit) {
        scheduleOnce(&NuzzlepodViewController::unloadBabyWants, kWantsUnloadDelay);
        scheduleOnce(&NuzzlepodViewController::delayedDeactivateTouchBlocker, kTouchBlockerReleaseDelay);
    }
}

void NuzzlepodViewController::allNonInterruptableAnimationsDidComplete() {}
void NuzzlepodViewController::toggleAnimationHolder(engine::Node*) {}
void NuzzlepodViewController::createAnimationsMenu() {}
void NuzzlepodViewController::removeAnimationsMenu() {}
