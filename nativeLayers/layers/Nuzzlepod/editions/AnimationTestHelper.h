#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "kzs/view/CCBSequence.h"

class GameCharacterInterface;
class KZCheckBoxNode;
class KZDropDownElement;
class KZDropDownList;
class NuzzlepodViewControllerInterface;

namespace KZS {
struct NotificationData;
}

// The testers' timeline panel of a pet scene: pick one of the scene's animation managers (a
// category) and one of its timelines, play, pause, resume and loop it, hold the rest of the
// scene still, sort and filter the list and show each timeline's length (with its chain) as
// "[minutes : seconds : frame] " at FRAMES_PER_SECOND. The panel's check boxes and lists
// reach it through notifications (attached when they first speak, so any may be missing);
// the scene only through its controller interface.
//
// Playback states: STOPPED, then PLAYING after a play or a pause, RESUMED after a resume.
class AnimationTestHelper : public engine::Ref {
public:
    using Timeline = CCBSequence;
    enum PlaybackState { PLAYING = 0, RESUMED = 1, STOPPED = 2 };
    static constexpr int FRAMES_PER_SECOND = 30;

    AnimationTestHelper(NuzzlepodViewControllerInterface& controller, GameCharacterInterface& model);
    ~AnimationTestHelper() override;

    // Lists the scene's animation managers in the category list.
    void sendCategories();
    void fillAnimationList(const std::string& category);

    void onPlay();
    void onPause();
    void onResume();
    void onStop();
    void playTimeline(const std::string& name, bool run);
    void setCurrentPlayingAnimationSequence(const std::string& name);
    void setSelectedTimeline(const std::string& name) { m_selectedTimeline = name; }
    void stopAllAnimations();
    void goToNextSequence(const Timeline& timeline);

    static KZDropDownElement* createDropDownElement(const std::string& id, const std::string& text);
    static void sortAnimations(std::vector<Timeline>& timelines);
    static bool CCBComparator(const Timeline& first, const Timeline& second);
    // The timelines whose names hold a match of the filter text, a regular expression; a
    // text that is no valid expression (or one too costly to match) keeps none.
    std::vector<Timeline> filterAnimations(const std::vector<Timeline>& timelines) const;
    bool hasFilteredText() const { return !m_ignoreChars.empty(); }
    // The length of the timeline and the timelines chained after it, until the chain ends,
    // comes back to a timeline already counted, or names one that is not known.
    std::string getDelayInfo(const Timeline& timeline) const;
    const Timeline* getCCBSequenceFromId(int id) const;
    const Timeline* getCCBSequenceFromName(const std::string& name) const;

    // Only the chosen timeline, or the one last started, runs while the scene is held.
    bool getPauseAnimations() const;
    bool getDelayAnimations() const;
    bool getLoopAnimations() const;
    bool getPlayTimeline() const;
    bool getSortAnimations() const;
    const std::string& getSelectedTimeline() const { return m_selectedTimeline; }
    const std::string& getLastPlayedAnimationSequence() const { return m_currentSequence; }
    const std::string& getIgnoreChars() const { return m_ignoreChars; }
    const std::string& getSelectedCategory() const { return m_selectedCategory; }
    int getPlaybackState() const { return m_playbackState; }

    // Notification handlers.
    void filterTextReturned(const KZS::NotificationData& data);
    void onApplySettings();
    void showDelayStateChanged(const KZS::NotificationData& data);
    void playTimelineStateChanged(const KZS::NotificationData& data);
    void pauseTimelineStateChanged(const KZS::NotificationData& data);
    void loopAnimationsStateChanged(const KZS::NotificationData& data);
    void sortAnimationsStateChanged(const KZS::NotificationData& data);
    void categoryDropDownLoaded(const KZS::NotificationData& data);
    void animationsDropDownLoaded(const KZS::NotificationData& data);
    void categoryDropDownElementPressed(const KZS::NotificationData& data);
    void animationsDropDownElementPressed(const KZS::NotificationData& data);
    void onTimelineEnd();

private:
    void observe(const std::string& name, void (AnimationTestHelper::*handler)(const KZS::NotificationData&));
    void stopPlaying();
    static void remember(KZCheckBoxNode*& box, const KZS::NotificationData& data);
    static bool isChecked(const KZCheckBoxNode* box);
    static void fill(KZDropDownList* list, const std::vector<KZDropDownElement*>& elements);

    NuzzlepodViewControllerInterface& m_controller;
    GameCharacterInterface& m_model;
    std::string m_ignoreChars;
    std::string m_currentSequence;
    KZCheckBoxNode* m_playCheckBox = nullptr;
    KZCheckBoxNode* m_pauseCheckBox = nullptr;
    KZCheckBoxNode* m_loopCheckBox = nullptr;
    KZCheckBoxNode* m_sortCheckBox = nullptr;
    KZCheckBoxNode* m_showDelayCheckBox = nullptr;
    KZDropDownList* m_categoryDropDown = nullptr;
    KZDropDownList* m_animationsDropDown = nullptr;
    std::map<std::string, Timeline> m_sequencesByName;
    std::map<int, Timeline> m_sequencesById;
    int m_playbackState = STOPPED;
    std::string m_selectedTimeline;
    std::string m_selectedCategory;
};
