#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/TimelineSequence.h"

namespace engine {

class AnimationManagerDelegate;
class Node;
class TimelineSoundPlayer;

// The timelines of one layout document, played on the nodes of that document. One
// timeline runs at a time, advanced by the scheduler on the document's root node (so it
// holds still while that root is not running). A step shows every track at the elapsed
// time and then fires the callbacks and sounds due by then, in time order; the step that
// reaches the end shows the end values exactly, tells the delegate, and starts the
// chained timeline unless the delegate started another.
//
// A callback posts "CCBNotification" on the engine's NotificationCenter with a dictionary
// {"notificationId": its name}. A sound plays through the TimelineSoundPlayer, by
// default the engine's AudioEngine as an effect at the keyframe's volume.
class AnimationManager : public Ref {
public:
    // Becomes the root's user object (through an AnimationManagerLink). The timelines'
    // nodes are held while the manager lives; the root is not: once it goes, the manager
    // has no root node and no timelines.
    static AnimationManager* create(const std::string& documentName, Node* rootNode,
                                    std::vector<TimelineSequence> sequences,
                                    const std::string& autoPlaySequenceName);
    AnimationManager(const std::string& documentName, Node* rootNode, std::vector<TimelineSequence> sequences,
                     const std::string& autoPlaySequenceName);
    ~AnimationManager() override;

    // The manager a document's root node carries, or null.
    static AnimationManager* ofDocumentRoot(const Node* rootNode);
    // Null restores the engine's AudioEngine.
    static void setSoundPlayer(TimelineSoundPlayer* player);

    const std::string& getDocumentName() const;
    Node* getRootNode() const;  // null once the root has gone
    bool hasSequence(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;         // in document order
    float getSequenceDuration(const std::string& name) const;  // 0 when unknown
    // The timeline that follows it: "" when none or unknown.
    std::string getChainedSequenceName(const std::string& name) const;
    const std::string& getAutoPlaySequenceName() const;  // "" when none

    // Starts a timeline from its beginning, replacing any running one (which does not
    // report completion). False, with a warning, for an unknown name.
    bool runAnimationsForSequenceNamed(const std::string& name);
    // The same, first moving every track from where its node is to the timeline's start
    // over the tween duration.
    bool runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    // Leaves the nodes as they are; no completion is reported.
    void stopAnimation();
    // "" when none runs, also once the root's cleanup has ended the timeline.
    const std::string& getRunningSequenceName() const;
    // Stops the timeline if it runs and shows its start (or end) values. False when unknown.
    bool resetSequence(const std::string& name, bool toEnd);

    void setDelegate(AnimationManagerDelegate* delegate);  // not held
    AnimationManagerDelegate* getDelegate() const;

private:
    friend class AnimationManagerLink;

    void forgetRootNode();
    const TimelineSequence* find(const std::string& name) const;
    void advance(float dt);
    void showAt(double time) const;
    void showTween(float progress) const;
    bool fireEventsUpTo(double time);
    void fire(const TimelineSequence::Event& event) const;
    void complete();
    void startTimer();
    void stopTimer();

    std::string m_documentName;
    Node* m_rootNode;
    std::vector<TimelineSequence> m_sequences;
    std::string m_autoPlaySequenceName;
    std::vector<Node*> m_heldNodes;
    AnimationManagerDelegate* m_delegate = nullptr;

    const TimelineSequence* m_running = nullptr;
    double m_elapsed = 0;
    double m_tweenDuration = 0;
    std::vector<TimelineValue> m_tweenStarts;
    std::size_t m_nextEvent = 0;
    unsigned long m_runCount = 0;
};

}  // namespace engine
