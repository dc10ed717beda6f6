/*
 * Routes a notification's payload to a list property of the node and sorts that list's entries by
 * kind before running them. The first sound that is found and played also starts a small state
 * machine, polled ten times a second, whose state changes go out as notifications with this node
 * as sender. Volume changes run as tagged actions, so that entering a state can cancel those still
 * pending. The ids of started sounds are the shared state: playing adds to them, volume changes
 * walk them, and leaving the stage stops them and empties the set.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/geometry/Rect.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZViewController.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nodes/KZCcbParseHelper.h"
#include "nodes/ViewControllerOf.h"

// Where a sound node is against the screen: on or off it from the start, or since it left
// or came back.
enum SoundState {
    // The first two are start states; after that the machine alternates between the last two. A
    // node that starts on screen, scrolls away and returns goes 0, 2, 3, and leaving again leads
    // back to 2.
    SoundStateInside = 0,
    SoundStateOutside = 1,
    SoundStateInsideOutside = 2,
    SoundStateOutsideInside = 3,
};

// An invisible layout node that turns notifications into sounds and effects: its property
// "on" + a notification name lists what to run (timelines, a random sound or loop, a
// volume change or ramp, random particles, notifications through the controller). Once it
// plays a sound it polls its place on screen and posts its screen state, so its own lists
// can, say, lower its loops while it is scrolled away.
template <typename B>
class KZSoundNodeT : public B, public CCBDynamicProperties, public KZObserverNodeHelper {
public:
    // Each of these names serves twice: as the notification posted on entering the state and as
    // the schedule key of its poll.
    static constexpr char kStateInside[] = "SoundStateInside";
    static constexpr char kStateOutside[] = "SoundStateOutside";
    static constexpr char kStateInsideOutside[] = "SoundStateInsideOutside";
    static constexpr char kStateOutsideInside[] = "SoundStateOutsideInside";
    // The tag of an immediate volume change; ramp step k (1 to 10) is tagged 1 << (k - 1).
    static constexpr int kVolumeTag = 1024;
    // Tied to kVolumeTag: ten steps use the tags 1 to 512, and 1 << 10 is the immediate change. An
    // eleventh step would share the tag 1024.
    static constexpr int kRampSteps = 10;

    // The window size is read once here, so a later change of size does not move the on-screen
    // test.
    KZSoundNodeT() {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        m_screenRect = engine::Rect(0, 0, window.width, window.height);
    }
    // The scheduled polls capture a raw this, so they have to be gone before the node is.
    ~KZSoundNodeT() override { this->unscheduleAllCallbacks(); }

    void onEnterTransitionDidFinish() override {
        B::onEnterTransitionDidFinish();
        KZObserverNodeHelper::onEnterTransitionDidFinish();
    }

    // Resets and stops the sounds the node started, which then count as no longer its own.
    void onExit() override {
        auto* audio = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
        for (unsigned int id : m_effectIds) {
            audio->setEffectVolume(id, 1.0f);
            audio->stopEffect(id);
        }
        // Kept ids would let a later volume change reach sounds other nodes now play.
        m_effectIds.clear();
        B::onExit();
        KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    }

    void onNotification(const KZS::NotificationData& data) override { onSoundNotification(data); }

    using KZObserverNodeHelper::postNotification;
    // Posts name with a copy of the dictionary holding "notificationId", the node as sender.
    virtual void postNotification(const std::string& name, engine::Dictionary* dictionary) {
        KZObserverNodeHelper::postNotification(name, static_cast<engine::Node*>(this), dictionary);
    }

    void onSoundNotification(const KZS::NotificationData& data) {
        const std::string id =
            data.dictionary ? data.dictionary->valueForKey("notificationId") : std::string();
        // Without an id there is no property to look up, so a notification that has no payload is
        // dropped here.
        if (id.empty()) return;
        using namespace KZCcbParseHelper;
        // The order matters. Each call takes its kind out of list, and whatever is left at the end
        // is treated as a timeline name, so an entry that no call recognises is run as an
        // animation. Loops are taken before plain sounds because both kinds contain ".mp3".
        StringList list = getStringsProperty("on" + id, ',');
        const StringList particles = popFromListNew(list, ".plist", "ParticlesRandom(", ")");
        const StringList loops = popFromListNew(list, ".mp3.loop", "soundLoop(", ")");
        const StringList sounds = popFromListNew(list, ".mp3", "SoundRandom(", ")");
        const StringList notifications = popFromListNew(list, ".notification", "Notify(", ")");
        const StringList volumes = popFromList(list, ".soundVolume");
        const StringList times = popFromList(list, ".timeVolume");
        StringList animations = popFromListNew(list, "", "Animate(", ")");
        animations.insert(animations.end(), list.begin(), list.end());

        runAnimations(animations, data.dictionary);
        // The emptiness tests guard the modulo against a zero size. A sound is requested with a
        // count of 1, a loop with 1000; hum.mp3.loop loses its ".loop" first, so the file looked
        // up is hum.mp3.
        if (!sounds.empty()) playSound(sounds[arc4random() % sounds.size()], 1);
        if (!loops.empty()) playSound(removeSuffix(loops[arc4random() % loops.size()], ".loop"), 1000);
        if (!volumes.empty()) changeVolume(volumes, times);
        if (!particles.empty() && checkIfVisible(this)) runRandomParticles(particles);
        if (!notifications.empty()) notifyAll(notifications);
    }

    // Starts the screen-state machine; false when it already runs.
    bool registerState() {
        // The filled map doubles as the started flag. It is not emptied on exit, so the machine
        // starts once in the node's life, however many sounds follow.
        if (!m_stateTicks.empty()) return false;
        m_stateTicks[SoundStateOutside] = &KZSoundNodeT::SoundStateOusideScreenOnTick;
        m_stateTicks[SoundStateInside] = &KZSoundNodeT::SoundStateInsideScreenOnTick;
        m_stateTicks[SoundStateOutsideInside] = &KZSoundNodeT::SoundStateOutsideInsideOnTick;
        m_stateTicks[SoundStateInsideOutside] = &KZSoundNodeT::SoundStateInsideOutsideOnTick;
        // Done as an action, so the start state comes from the position at the time the action
        // runs, not from inside the notification that played the sound.
        B::runAction(engine::CallFunc::create(
            [this] { enterState(isNodeInsideScreen() ? SoundStateInside : SoundStateOutside); }));
        return true;
    }

    // Tests the node's position point, not its extent: a wide node positioned at x = -10 in world
    // space counts as outside even if part of it still shows. Without a parent the position itself
    // is taken as the world point.
    bool isNodeInsideScreen() const {
        const engine::Vec2 position = this->getPosition();
        const engine::Vec2 world =
            this->getParent() ? this->getParent()->convertToWorldSpace(position) : position;
        return m_screenRect.containsPoint(world);
    }

    // Gives one volume to the node's sounds together and keeps it as the start of the next ramp,
    // even when no sound is held.
    void modifySoundVolume(engine::Node*, float volume) {
        auto* audio = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
        for (unsigned int id : m_effectIds) audio->setEffectVolume(id, volume);
        m_currentVolume = volume;
    }

    // Reads SoundStateInside until the machine has entered its first state, so that value alone
    // does not prove the node is on screen.
    SoundState getCurrentState() const { return m_currentState; }
    const std::set<unsigned int>& getEffectIds() const { return m_effectIds; }

    // Two of these ticks wait for the node to leave and two for it to come back. How the node got
    // where it is changes the name posted, not the test.
    void SoundStateInsideScreenOnTick(float) { leaveWhenOffScreen(); }
    void SoundStateOusideScreenOnTick(float) { returnWhenOnScreen(); }
    void SoundStateInsideOutsideOnTick(float) { returnWhenOnScreen(); }
    void SoundStateOutsideInsideOnTick(float) { leaveWhenOffScreen(); }

private:
    using StateTick = void (KZSoundNodeT::*)(float);

    static const char* stateName(SoundState state) {
        switch (state) {
            case SoundStateInside:
                return kStateInside;
            case SoundStateOutside:
                return kStateOutside;
            case SoundStateInsideOutside:
                return kStateInsideOutside;
            case SoundStateOutsideInside:
                return kStateOutsideInside;
        }
        // Reached only by a value outside the enumeration.
        return kStateInside;
    }

    // Needs the map filled by registerState, because operator[] would insert a null tick for a
    // missing state and the poll would then call it.
    void scheduleState(SoundState state) {
        const StateTick tick = m_stateTicks[state];
        this->schedule([this, tick](float dt) { (this->*tick)(dt); }, 0.1f, stateName(state));
    }
    void unscheduleState(SoundState state) { this->unschedule(stateName(state)); }

    // The entry of every state: pending volume changes end, the state's poll starts.
    void enterState(SoundState state) {
        // Bits 0 to 10 give the tags 1 to 1024, so the inclusive bound takes in the immediate
        // change as well as the ten ramp steps.
        for (int bit = 0; bit <= kRampSteps; ++bit) this->stopAllActionsByTag(1 << bit);
        m_currentState = state;
        scheduleState(state);
        // Posted last, so a volume change that this notification sets off is not among those
        // stopped above.
        postNotification(stateName(state), nullptr);
    }

    void leaveWhenOffScreen() {
        if (isNodeInsideScreen()) return;
        // Has to come before enterState, which overwrites m_currentState; otherwise the old poll
        // would stay scheduled beside the new one.
        unscheduleState(m_currentState);
        enterState(SoundStateInsideOutside);
    }
    void returnWhenOnScreen() {
        if (!isNodeInsideScreen()) return;
        unscheduleState(m_currentState);
        enterState(SoundStateOutsideInside);
    }

    KZViewController* getController() { return viewControllerOf(this); }

    void runAnimations(const KZCcbParseHelper::StringList& animations, engine::Dictionary* payload) {
        if (animations.empty()) return;
        // An absent "runAnimationOnNode" counts as true; only an explicit false passes no target.
        engine::Node* target = hasProperty("runAnimationOnNode") && !getBoolProperty("runAnimationOnNode")
                                   ? nullptr
                                   : static_cast<engine::Node*>(this);
        if (hasProperty("useRandomAnimation") && getBoolProperty("useRandomAnimation")) {
            KZViewController* controller = getController();
            // In random mode nothing new starts while a timeline of the list is still running.
            // Without a controller this test is skipped.
            for (const std::string& name : animations) {
                if (controller && controller->isAnimationRunning(name)) return;
            }
            runAnimation(animations[arc4random() % animations.size()], payload, target);
            return;
        }
        for (const std::string& name : animations) runAnimation(name, payload, target);
    }

    // A file that is not found ends the call early: it adds no id and does not start the state
    // machine.
    void playSound(const std::string& name, int count) {
        const std::string path = KZS::CMService::lookForFile(name);
        if (path.empty()) return;
        const unsigned int id =
            qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(path, count, 0, "-1");
        addSound(path, static_cast<int>(id));
        m_effectIds.insert(id);
        registerState();
    }

    void changeVolume(const KZCcbParseHelper::StringList& volumes,
                      const KZCcbParseHelper::StringList& times) {
        // atoi stops at the first character that is not part of the number, so "50.soundVolume"
        // gives 50 and a volume of 0.5. Text without a leading number gives 0.
        const float target = std::atoi(volumes[lrand48() % volumes.size()].c_str()) / 100.0f;
        if (times.empty()) {
            runTagged(engine::CallFunc::create([this, target] { modifySoundVolume(this, target); }),
                      kVolumeTag);
            return;
        }
        // Drawn independently of the volume, so the two lists are not paired by position.
        // "0.5.timeVolume" reads as 0.5, since atof stops at the second dot.
        const float duration = static_cast<float>(std::atof(times[lrand48() % times.size()].c_str()));
        // The ten steps are worked out from this value and queued at once as separate actions.
        // From 1.0 to 0.5 over 2 seconds, step 1 sets 0.95 after 0.2 seconds and step 10 sets 0.5
        // after 2.
        const float from = m_currentVolume;
        for (int step = 1; step <= kRampSteps; ++step) {
            const float volume = from + (target - from) * step / kRampSteps;
            runTagged(engine::Sequence::create(
                          engine::DelayTime::create(step * duration / kRampSteps),
                          engine::CallFunc::create([this, volume] { modifySoundVolume(this, volume); })),
                      1 << (step - 1));
        }
    }

    void runTagged(engine::Action* action, int tag) {
        action->setTag(tag);
        B::runAction(action);
    }

    // The list must not be empty, which the caller checks, as the modulo needs a size above zero.
    void runRandomParticles(const KZCcbParseHelper::StringList& particles) {
        const std::string path = KZS::CMService::lookForFile(particles[arc4random() % particles.size()]);
        if (path.empty()) return;
        CCBDynamicProperties::runParticles(path, this, getBoolProperty("standaloneParticles"),
                                           getBoolProperty("freeParticles"));
    }

    // The node goes in the payload as itself ("node"), never as its address in text, which a
    // reader would have to turn back into a pointer it cannot check.
    void notifyAll(const KZCcbParseHelper::StringList& notifications) {
        KZViewController* controller = getController();
        if (!controller) return;
        for (const std::string& item : notifications) {
            engine::Dictionary* payload = engine::Dictionary::create();
            payload->setObject(this, "node");
            controller->notify(KZCcbParseHelper::removeSuffix(item, ".notification"), payload);
        }
    }

    SoundState m_currentState = SoundStateInside;
    std::map<SoundState, StateTick> m_stateTicks;
    engine::Rect m_screenRect;
    // The last volume set through this node. It is 0 until then, so a first ramp to 1.0 begins
    // with 0.1.
    float m_currentVolume = 0;
    // Emptied only on exit, so it can hold the ids of sounds that have already finished.
    std::set<unsigned int> m_effectIds;
};
