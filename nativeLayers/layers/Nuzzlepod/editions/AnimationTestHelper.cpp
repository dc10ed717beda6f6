/*
 * Drives a panel that lists a scene's timelines and plays the chosen one. Panel notifications
 * arrive through observers set up in the constructor; the handlers remember the sending check box
 * or list, then refill a list or change playback. Choosing a category fills the two sequence maps,
 * and the chain following and length display depend on them. Starting a timeline subscribes to its
 * end notification, and onTimelineEnd then decides between following the chain, looping and
 * stopping. The playback state and the play check box are kept in step by stopPlaying.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/AnimationTestHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nodes/KZCheckBoxNode.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZDropDownList.h"

namespace {

// Added to a timeline's name to form the notification that marks its end: "idleA" is awaited as
// "idleA.end".
const char* const kEndSuffix = ".end";

// Gives null for a notification without a dictionary; the callers' dynamic_cast passes that null
// on, so their own null check covers both cases.
engine::Ref* objectOf(const KZS::NotificationData& data) {
    return data.dictionary ? data.dictionary->objectForKey("object") : nullptr;
}

qxSimpleAudioEngine::QXSimpleAudioEngine* audio() {
    return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
}

}  // namespace

AnimationTestHelper::AnimationTestHelper(NuzzlepodViewControllerInterface& controller,
                                         GameCharacterInterface& model)
    : m_controller(controller), m_model(model) {
    observe("editAnimations.return", &AnimationTestHelper::filterTextReturned);
    // Registered directly because onApplySettings takes no data and so doesn't fit the handler
    // type observe expects.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "ApplySettings.pressed", this,
        [this](const std::string&, const KZS::NotificationData&) { onApplySettings(); });
    observe("showDelayValueChanged", &AnimationTestHelper::showDelayStateChanged);
    observe("playTimelineValueChanged", &AnimationTestHelper::playTimelineStateChanged);
    observe("pauseTimelineValueChanged", &AnimationTestHelper::pauseTimelineStateChanged);
    observe("loopAnimationsValueChanged", &AnimationTestHelper::loopAnimationsStateChanged);
    observe("sortAnimationsValueChanged", &AnimationTestHelper::sortAnimationsStateChanged);
    observe("categoryDropDownLoaded", &AnimationTestHelper::categoryDropDownLoaded);
    observe("animationsDropDownLoaded", &AnimationTestHelper::animationsDropDownLoaded);
    observe("categoryDropDownElementPressed", &AnimationTestHelper::categoryDropDownElementPressed);
    observe("animationsDropDownElementPressed", &AnimationTestHelper::animationsDropDownElementPressed);
}

// The observers capture this as a raw pointer, so they must be gone before the object is.
AnimationTestHelper::~AnimationTestHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void AnimationTestHelper::observe(const std::string& name,
                                  void (AnimationTestHelper::*handler)(const KZS::NotificationData&)) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData& data) { (this->*handler)(data); });
}

// Lists

KZDropDownElement* AnimationTestHelper::createDropDownElement(const std::string& id,
                                                              const std::string& text) {
    KZDropDownElement* element = KZDropDownElement::create();
    element->setId(id);
    element->setText(text);
    return element;
}

// Does nothing until the list has announced itself. The elements travel as the "items" array of
// notification data, the form fillElements takes.
void AnimationTestHelper::fill(KZDropDownList* list, const std::vector<KZDropDownElement*>& elements) {
    if (!list) return;
    engine::Array* items = engine::Array::create();
    for (KZDropDownElement* element : elements) items->addObject(element);
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setObject(items, "items");
    list->fillElements(data);
}

void AnimationTestHelper::sendCategories() {
    std::vector<KZDropDownElement*> elements;
    // The key serves as both id and text; the id comes back as the category when the element is
    // pressed.
    for (const std::string& key : m_controller.getAnimationManagerKeys())
        elements.push_back(createDropDownElement(key, key));
    fill(m_categoryDropDown, elements);
}

bool AnimationTestHelper::CCBComparator(const Timeline& first, const Timeline& second) {
    return first.name < second.name;
}

void AnimationTestHelper::sortAnimations(std::vector<Timeline>& timelines) {
    std::sort(timelines.begin(), timelines.end(), &AnimationTestHelper::CCBComparator);
}

std::vector<AnimationTestHelper::Timeline> AnimationTestHelper::filterAnimations(
    const std::vector<Timeline>& timelines) const {
    std::vector<Timeline> kept;
    try {
        const std::regex pattern(m_ignoreChars);
        for (const Timeline& timeline : timelines) {
            // A match anywhere in the name is enough: "idle" keeps "idleA" and "idleB", while "^B"
            // keeps names starting with B. Despite the member's name, matching timelines are the
            // ones kept.
            if (std::regex_search(timeline.name, pattern)) kept.push_back(timeline);
        }
    } catch (const std::regex_error& error) {
        qxLog(kLogTrace, "QX", "AnimationTestHelper: the filter \"%s\" is no pattern (%s)",
              m_ignoreChars.c_str(), error.what());
        // Matching can throw midway, so the matches gathered up to then are dropped instead of
        // showing a partial list.
        kept.clear();
    }
    return kept;
}

// An empty category leaves the list and both maps as they are, which covers settings applied
// before a category is chosen. A key without a manager empties them.
void AnimationTestHelper::fillAnimationList(const std::string& category) {
    if (category.empty()) return;
    m_sequencesByName.clear();
    m_sequencesById.clear();
    KZCCBAnimationManager* manager = m_controller.getAnimationManagerFromKey(category);
    std::vector<Timeline> timelines = manager ? manager->getSequences() : std::vector<Timeline>();
    // The maps take the timelines before filtering, so a chain can still be followed and measured
    // through timelines the filter hides.
    for (const Timeline& timeline : timelines) {
        m_sequencesByName[timeline.name] = timeline;
        m_sequencesById[timeline.sequenceId] = timeline;
    }
    sortAnimations(timelines);
    if (hasFilteredText()) timelines = filterAnimations(timelines);
    const bool withDelay = getDelayAnimations();
    std::vector<KZDropDownElement*> elements;
    for (const Timeline& timeline : timelines) {
        // The id stays the bare name even when the text carries the length, because a press hands
        // the id to playback as the timeline's name.
        elements.push_back(
            createDropDownElement(timeline.name, (withDelay ? getDelayInfo(timeline) : "") + timeline.name));
    }
    fill(m_animationsDropDown, elements);
}

// Null is how callers recognise the end of a chain. The pointer leads into the map and is good
// until fillAnimationList next clears it.
const AnimationTestHelper::Timeline* AnimationTestHelper::getCCBSequenceFromId(int id) const {
    const auto found = m_sequencesById.find(id);
    return found == m_sequencesById.end() ? nullptr : &found->second;
}

const AnimationTestHelper::Timeline* AnimationTestHelper::getCCBSequenceFromName(
    const std::string& name) const {
    const auto found = m_sequencesByName.find(name);
    return found == m_sequencesByName.end() ? nullptr : &found->second;
}

// The length is rounded to whole frames first, so a rest just under a second carries into
// the next second instead of showing a frame 30.
std::string AnimationTestHelper::getDelayInfo(const Timeline& timeline) const {
    double total = timeline.duration;
    // Starting with the timeline's own id makes a loop stop the walk: with A (1.0 s) chained to B
    // (0.5 s) and B back to A, inserting A fails and the total stays 1.5 s, which is 45 frames or
    // "[0 : 1 : 15] ".
    std::set<int> counted{timeline.sequenceId};
    for (const Timeline* next = getCCBSequenceFromId(timeline.chainedSequenceId);
         next && counted.insert(next->sequenceId).second;
         next = getCCBSequenceFromId(next->chainedSequenceId)) {
        total += next->duration;
    }
    // For example, 59.99 s is 1799.7 frames, rounded to 1800 and shown as "[1 : 0 : 0] ".
    const long frames = std::lround(total * FRAMES_PER_SECOND);
    const int minutes = static_cast<int>(frames / (60 * FRAMES_PER_SECOND));
    const int seconds = static_cast<int>(frames / FRAMES_PER_SECOND % 60);
    const int frame = static_cast<int>(frames % FRAMES_PER_SECOND);
    char text[64];
    std::snprintf(text, sizeof text, "[%d : %d : %d] ", minutes, seconds, frame);
    return text;
}

// Check boxes

void AnimationTestHelper::remember(KZCheckBoxNode*& box, const KZS::NotificationData& data) {
    // The first box to report is kept, and later notifications don't replace it. Handlers then
    // read the state from the box itself, not from the notification.
    if (!box) box = dynamic_cast<KZCheckBoxNode*>(objectOf(data));
}

// A box that has not reported yet counts as unchecked.
bool AnimationTestHelper::isChecked(const KZCheckBoxNode* box) { return box && box->isChecked(); }

bool AnimationTestHelper::getPauseAnimations() const { return isChecked(m_pauseCheckBox); }
bool AnimationTestHelper::getDelayAnimations() const { return isChecked(m_showDelayCheckBox); }
bool AnimationTestHelper::getLoopAnimations() const { return isChecked(m_loopCheckBox); }
bool AnimationTestHelper::getPlayTimeline() const { return isChecked(m_playCheckBox); }
bool AnimationTestHelper::getSortAnimations() const { return isChecked(m_sortCheckBox); }

// Stores the text without touching the list; it takes effect at the next refill, such as the one
// onApplySettings makes. A notification without a dictionary clears the filter.
void AnimationTestHelper::filterTextReturned(const KZS::NotificationData& data) {
    m_ignoreChars = data.dictionary ? data.dictionary->valueForKey("text") : std::string();
}

void AnimationTestHelper::onApplySettings() { fillAnimationList(m_selectedCategory); }

void AnimationTestHelper::showDelayStateChanged(const KZS::NotificationData& data) {
    remember(m_showDelayCheckBox, data);
}

void AnimationTestHelper::loopAnimationsStateChanged(const KZS::NotificationData& data) {
    remember(m_loopCheckBox, data);
}

void AnimationTestHelper::sortAnimationsStateChanged(const KZS::NotificationData& data) {
    remember(m_sortCheckBox, data);
    fillAnimationList(m_selectedCategory);
}

void AnimationTestHelper::playTimelineStateChanged(const KZS::NotificationData& data) {
    remember(m_playCheckBox, data);
    if (getPlayTimeline()) {
        // onPause leaves the state at PLAYING, so checking the box in that state means going on
        // from a pause. Check, uncheck, check thus runs onPlay, onPause, onResume.
        if (m_playbackState == PLAYING)
            onResume();
        else
            onPlay();
    } else if (m_playbackState != STOPPED) {
        onPause();
    }
}

void AnimationTestHelper::pauseTimelineStateChanged(const KZS::NotificationData& data) {
    remember(m_pauseCheckBox, data);
    if (getPauseAnimations()) {
        // The whole scene is held first and the current timeline's layer released after; in the
        // reverse order that layer would be held too.
        stopAllAnimations();
        onResume();
    } else {
        m_controller.resumeAllViewVisualEffects();
    }
}

void AnimationTestHelper::stopAllAnimations() { m_controller.pauseAllViewVisualEffects(); }

// Drop-down lists

void AnimationTestHelper::categoryDropDownLoaded(const KZS::NotificationData& data) {
    // Unlike the check boxes, a list is replaced at each announcement, so a reloaded panel brings
    // its new list.
    m_categoryDropDown = dynamic_cast<KZDropDownList*>(objectOf(data));
}

void AnimationTestHelper::animationsDropDownLoaded(const KZS::NotificationData& data) {
    m_animationsDropDown = dynamic_cast<KZDropDownList*>(objectOf(data));
}

void AnimationTestHelper::categoryDropDownElementPressed(const KZS::NotificationData& data) {
    auto* element = dynamic_cast<KZDropDownElement*>(objectOf(data));
    if (!element) return;
    m_selectedCategory = element->getId();
    fillAnimationList(m_selectedCategory);
}

void AnimationTestHelper::animationsDropDownElementPressed(const KZS::NotificationData& data) {
    auto* element = dynamic_cast<KZDropDownElement*>(objectOf(data));
    if (!element) return;
    // Resumed is playing too: the old timeline must not run on under a new choice.
    if (m_playbackState != STOPPED) {
        // Stops the sequence last started, which may be a chained follower and not the timeline
        // that was selected.
        m_controller.stopRunningAnimation(m_currentSequence);
        stopPlaying();
    }
    m_selectedTimeline = element->getId();
}

// Playback

void AnimationTestHelper::stopPlaying() {
    // The state changes before the box is cleared, so if clearing it raised a value notification,
    // playTimelineStateChanged would find STOPPED and not pause.
    m_playbackState = STOPPED;
    if (m_playCheckBox) m_playCheckBox->setChecked(false);
}

void AnimationTestHelper::onPlay() {
    // Lifts a pause left on the previous timeline's layer and on the sound effects before the new
    // run. It sets RESUMED, so PLAYING has to be set afterwards.
    onResume();
    playTimeline(m_selectedTimeline, true);
    m_playbackState = PLAYING;
}

// With run false nothing is started and just the tracking moves on; goToNextSequence uses this for
// chained timelines.
void AnimationTestHelper::playTimeline(const std::string& name, bool run) {
    setCurrentPlayingAnimationSequence(name);
    if (run) m_controller.runAnimation(name, nullptr, false);
    m_playbackState = PLAYING;
}

void AnimationTestHelper::setCurrentPlayingAnimationSequence(const std::string& name) {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    // The old subscription goes before the new one is made. When the same timeline replays, both
    // have the same name, and the reverse order would remove the fresh one.
    if (!m_currentSequence.empty()) centre->removeObserver(this, m_currentSequence + kEndSuffix);
    centre->addObserver(name + kEndSuffix, this,
                        [this](const std::string&, const KZS::NotificationData&) { onTimelineEnd(); });
    m_currentSequence = name;
}

void AnimationTestHelper::onPause() {
    if (engine::Node* layer = m_controller.getLayerForAnimation(m_selectedTimeline)) {
        m_controller.pauseAllVisualEffectsIncludingChildren(layer);
    }
    audio()->pauseAllEffects();
    m_playbackState = PLAYING;
}

void AnimationTestHelper::onResume() {
    // A timeline without a layer skips this step, yet the sound effects resume and the state still
    // changes.
    if (engine::Node* layer = m_controller.getLayerForAnimation(m_currentSequence)) {
        m_controller.resumeAllVisualEffectsIncludingChildren(layer);
    }
    audio()->resumeAllEffects();
    m_playbackState = RESUMED;
}

void AnimationTestHelper::onStop() { stopPlaying(); }

void AnimationTestHelper::onTimelineEnd() {
    const Timeline* timeline = getCCBSequenceFromName(m_currentSequence);
    if (!timeline) return;
    // When looping with play checked, a chain is followed to its end and then restarted from the
    // selected timeline: A chained to B gives A, B, A, B.
    if (getLoopAnimations() && getPlayTimeline()) {
        if (getCCBSequenceFromId(timeline->chainedSequenceId))
            goToNextSequence(*timeline);
        else
            playTimeline(m_selectedTimeline, true);
        return;
    }
    // With looping on but play unchecked nothing moves on. Without looping the chain runs through
    // once, and its last timeline stops playback and clears the play box.
    if (getLoopAnimations() || m_playbackState == STOPPED) return;
    if (getCCBSequenceFromId(timeline->chainedSequenceId))
        goToNextSequence(*timeline);
    else
        stopPlaying();
}

void AnimationTestHelper::goToNextSequence(const Timeline& timeline) {
    const Timeline* next = getCCBSequenceFromId(timeline.chainedSequenceId);
    if (next)
        playTimeline(next->name, false);
    else
        stopPlaying();
}
