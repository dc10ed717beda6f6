/*
 * Plays timelines by showing track values on nodes from a timer on the root node. Starting a
 * timeline resets the shared run state and schedules advance, which first blends through any
 * tween, then shows the tracks, fires due events and finally completes. Handlers called on the way
 * may start or stop timelines, so m_runCount changes at each start and stop, and code that has
 * called out compares it before going on. The root owns the manager through its link, while the
 * manager points back without holding it.
 */
#include "engine/layout/AnimationManager.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Timing.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/AnimationManagerLink.h"
#include "engine/layout/TimelineSoundPlayer.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {

const char* const kTimelineKey = "engine.layout.timeline";

// Default player; file and volume come from the event, the other arguments are fixed.
class AudioEngineSoundPlayer : public TimelineSoundPlayer {
public:
    void playTimelineSound(const std::string& file, float volume) override {
        AudioEngine::getInstance()->playEffect(file, false, 1, 0, volume);
    }
};

AudioEngineSoundPlayer engineSoundPlayer;
// One player serves every manager. The pointer is not owned, so a custom player must stay alive
// until it is replaced.
TimelineSoundPlayer* soundPlayer = &engineSoundPlayer;

// Keeps the manager and its root alive through a step whose handlers may let them go.
class StepGuard {
public:
    StepGuard(Ref* manager, Ref* root) : m_manager(manager), m_root(root) {
        m_manager->retain();
        m_root->retain();
    }
    ~StepGuard() {
        // The root goes first: its end can call forgetRootNode on the manager, which is still held
        // here.
        m_root->release();
        m_manager->release();
    }
    // A copy would release both objects a second time.
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

private:
    Ref* m_manager;
    Ref* m_root;
};

}  // namespace

// The root must not be null. The link takes its own reference, so the manager outlasts the
// autorelease while the root carries it.
AnimationManager* AnimationManager::create(const std::string& documentName, Node* rootNode,
                                           std::vector<TimelineSequence> sequences,
                                           const std::string& autoPlaySequenceName) {
    auto* manager = createAutoreleased<AnimationManager>(documentName, rootNode, std::move(sequences),
                                                         autoPlaySequenceName);
    rootNode->setUserObject(createAutoreleased<AnimationManagerLink>(manager));
    return manager;
}

AnimationManager::AnimationManager(const std::string& documentName, Node* rootNode,
                                   std::vector<TimelineSequence> sequences,
                                   const std::string& autoPlaySequenceName)
    : m_documentName(documentName),
      m_rootNode(rootNode),
      m_sequences(std::move(sequences)),
      m_autoPlaySequenceName(autoPlaySequenceName) {
    for (const TimelineSequence& sequence : m_sequences)
        for (const TimelineTrack& track : sequence.tracks) {
            Node* node = track.getNode();
            // Holding the root would form a cycle of root, link, manager and root, and none would
            // be freed. A node with several tracks is retained once, to match the single release
            // in the destructor.
            if (node == m_rootNode ||
                std::find(m_heldNodes.begin(), m_heldNodes.end(), node) != m_heldNodes.end())
                continue;
            node->retain();
            m_heldNodes.push_back(node);
        }
}

// A scheduled timeline holds its manager (see startTimer), so none is scheduled here.
AnimationManager::~AnimationManager() {
    for (Node* node : m_heldNodes) node->release();
}

// Null also results when the user object is of another type.
AnimationManager* AnimationManager::ofDocumentRoot(const Node* rootNode) {
    auto* link = rootNode ? dynamic_cast<AnimationManagerLink*>(rootNode->getUserObject()) : nullptr;
    return link ? link->getManager() : nullptr;
}

void AnimationManager::setSoundPlayer(TimelineSoundPlayer* player) {
    soundPlayer = player ? player : &engineSoundPlayer;
}

const std::string& AnimationManager::getDocumentName() const { return m_documentName; }
Node* AnimationManager::getRootNode() const { return m_rootNode; }
bool AnimationManager::hasSequence(const std::string& name) const { return find(name) != nullptr; }

std::vector<std::string> AnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const TimelineSequence& sequence : m_sequences) names.push_back(sequence.name);
    return names;
}

float AnimationManager::getSequenceDuration(const std::string& name) const {
    const TimelineSequence* sequence = find(name);
    return sequence ? static_cast<float>(sequence->duration) : 0;
}

std::string AnimationManager::getChainedSequenceName(const std::string& name) const {
    const TimelineSequence* sequence = find(name);
    return sequence ? sequence->chainedSequenceName : std::string();
}

const std::string& AnimationManager::getAutoPlaySequenceName() const { return m_autoPlaySequenceName; }

bool AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    return runAnimationsForSequenceNamedTweenDuration(name, 0);
}

bool AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name,
                                                                  float tweenDuration) {
    // Once the root has gone the list is empty, so the lookup fails before m_rootNode is used.
    const TimelineSequence* sequence = find(name);
    if (!sequence) {
        qxLog(kLogWarning, "Layout", "%s: no timeline named \"%s\"", m_documentName.c_str(), name.c_str());
        return false;
    }
    stopTimer();
    ++m_runCount;
    m_running = sequence;
    m_elapsed = 0;
    m_nextEvent = 0;
    m_tweenDuration = std::max(0.0f, tweenDuration);
    m_tweenStarts.clear();
    // Start values are stored one per track, in track order, because showTween pairs them by
    // index. Without a tween the first frame shows at once, but events at time 0 wait for the
    // first timer step.
    if (m_tweenDuration > 0)
        for (const TimelineTrack& track : sequence->tracks) m_tweenStarts.push_back(track.currentValue());
    else
        showAt(0);
    startTimer();
    return true;
}

void AnimationManager::stopAnimation() {
    stopTimer();
    m_running = nullptr;
    // Tells a step still in progress that its run is over.
    ++m_runCount;
}

// A root cleaned up (removed from its parent with cleanup) has lost the timer as well.
const std::string& AnimationManager::getRunningSequenceName() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return m_running && m_rootNode->isScheduled(kTimelineKey) ? m_running->name : none;
}

bool AnimationManager::resetSequence(const std::string& name, bool toEnd) {
    const TimelineSequence* sequence = find(name);
    if (!sequence) return false;
    // A different running timeline is left to play on.
    if (m_running == sequence) stopAnimation();
    double time = toEnd ? sequence->duration : 0;
    for (const TimelineTrack& track : sequence->tracks) track.apply(track.valueAt(time));
    return true;
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate) { m_delegate = delegate; }
AnimationManagerDelegate* AnimationManager::getDelegate() const { return m_delegate; }

// The first match wins if names repeat. The pointer leads into m_sequences and is valid until
// forgetRootNode clears it.
const TimelineSequence* AnimationManager::find(const std::string& name) const {
    for (const TimelineSequence& sequence : m_sequences)
        if (sequence.name == name) return &sequence;
    return nullptr;
}

void AnimationManager::advance(float dt) {
    if (!m_running) return;
    // A handler that stops the timeline drops the timer, and with it the reference taken in
    // startTimer.
    StepGuard guard(this, m_rootNode);
    m_elapsed += dt;
    // With a 0.5 s tween, 0.2 s elapsed gives progress 0.4, and 0.8 s gives timeline time 0.3. No
    // events fire during the tween.
    if (!timeReached(m_elapsed, m_tweenDuration)) {
        showTween(progressOf(m_elapsed, m_tweenDuration));
        return;
    }
    // The tolerance can end the tween slightly early, at 0.49995 of 0.5 s, which would make the
    // time negative.
    double time = std::max(0.0, m_elapsed - m_tweenDuration);
    bool finished = timeReached(time, m_running->duration);
    if (finished) time = m_running->duration;
    showAt(time);
    // If a handler changed the run, completion must not be reported for the old one.
    if (fireEventsUpTo(time) && finished) complete();
}

void AnimationManager::showAt(double time) const {
    for (const TimelineTrack& track : m_running->tracks) track.apply(track.valueAt(time));
}

void AnimationManager::showTween(float progress) const {
    for (std::size_t i = 0; i < m_running->tracks.size(); ++i) {
        const TimelineTrack& track = m_running->tracks[i];
        track.apply(track.blend(m_tweenStarts[i], track.valueAt(0), progress));
    }
}

// Events must be sorted by time, since the loop stops at the first one not yet due. Returns false
// when the run changed.
bool AnimationManager::fireEventsUpTo(double time) {
    unsigned long run = m_runCount;
    while (m_nextEvent < m_running->events.size() && timeReached(time, m_running->events[m_nextEvent].time)) {
        // The index moves on before the handler runs, so a restart's reset to 0 is not disturbed.
        fire(m_running->events[m_nextEvent++]);
        if (run != m_runCount) return false;  // a handler stopped or restarted the timelines
    }
    return true;
}

void AnimationManager::fire(const TimelineSequence::Event& event) const {
    if (event.kind == TimelineSequence::Event::Kind::Sound) {
        soundPlayer->playTimelineSound(event.name, event.volume);
        return;
    }
    Dictionary* payload = Dictionary::create();
    payload->setString(event.name, "notificationId");
    NotificationCenter::getInstance()->postNotification("CCBNotification", payload);
}

void AnimationManager::complete() {
    // Copied first because stopAnimation clears m_running.
    std::string name = m_running->name;
    std::string chained = m_running->chainedSequenceName;
    stopAnimation();
    // Read after stopAnimation, which raises the count itself. A delegate that starts or stops a
    // timeline changes it again, and the chained one is then skipped.
    unsigned long run = m_runCount;
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(name);
    if (run == m_runCount && !chained.empty()) runAnimationsForSequenceNamed(chained);
}

// The timer holds the manager, and the root's end drops the timer: a running timeline
// keeps its manager however the game lets go of it, and never outlives its root.
void AnimationManager::startTimer() {
    retain();
    // Copies of the callback share this pointer, so the one retain is matched by one release when
    // the last copy goes.
    std::shared_ptr<AnimationManager> held(this, [](AnimationManager* manager) { manager->release(); });
    m_rootNode->schedule([held](float dt) { held->advance(dt); }, kTimelineKey);
}

void AnimationManager::stopTimer() {
    // The root may already be gone when stopAnimation is called.
    if (m_rootNode) m_rootNode->unschedule(kTimelineKey);
}

// The root's end has dropped the timer already; its tracks may show the root itself.
void AnimationManager::forgetRootNode() {
    m_rootNode = nullptr;
    m_running = nullptr;
    m_sequences.clear();
}

}  // namespace engine
