#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LifetimeGuard.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/MissionStackHelper.h"

class KZProgressBar;

// The pet scene's daily missions: a set of N missions drawn by the model, shown in the
// missions dialog with a bar per mission and a global bar, advanced by the mission stack's
// counting, closed by one daily award once every mission is done; a new set comes when the
// daily-missions button's countdown ends. It also drives that button's states and reports
// the mission analytics.
class DailyMissionHelper : public MissionStackHelper, public engine::Ref {
public:
    enum IconState { kIconNone = 0, kIconStart = 1, kIconAwardWaiting = 2, kIconAwardCollected = 3 };
    static const char* const kButton;
    static const char* const kGlobalMission;
    static const char* const kMissionNumber;

    DailyMissionHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);
    ~DailyMissionHelper() override;

    void onSkipMissionWithRV() override;
    void updateMissionsProgress() override {}
    void postUpdateNotifications(engine::Dictionary* labels, const std::string& id) override;
    void onTaskCompleted(const std::string&, bool) override {}
    void completeMissionUpdate(bool fromRecount) override;
    virtual void postCompletedNotCollectedAnalytics();
    virtual void postStartStateAnalytics();

    void init();
    void createMissions();
    void dailyMissionTimerFinished();
    void updateIcon() { updateIconWithParam(0, false); }
    // A multiplier of 2 follows a rewarded video. The award is paid only by the press that
    // collects it, never again by a later refresh of the button.
    void updateIconWithParam(int multiplier, bool awardJustCollected);
    void startDailyMissionIcon();
    void setStartState();

    void setDialogOpen(bool open);
    bool getDialogOpen() const { return m_dialogOpen; }
    void onCloseDialog();
    void updateMissionsStateOnDialog(engine::Node* scrollView);
    void updateAllStates(engine::Node* scrollView);
    engine::Node* getDialogNode() const { return m_dialogNode; }
    void setDialogNode(engine::Node* node) { m_dialogNode = node; }

    void skipMissionPressed(engine::Node* button);
    void rewardMissionPressed(engine::Node* button, int multiplier);
    void updateStatesOnSkip(engine::Node* node, const std::string& id);

    int getNumberOfMissions() const { return static_cast<int>(m_missionIds.size()); }
    std::vector<std::string> getDailyMissions() const { return m_missionIds; }
    int getNumberOfCurrentMissions() const;
    void setNumberOfCurrentMissions(int count);
    int getNumberOfCompletedMissions() const;
    bool checkDailyMissionCompleted() const;
    bool isAwardCollected() const;
    bool isViewActive() const;
    int getMissionToolCount() const;
    int getNumberOfMissionsPerLevel() const;
    void createMission(const std::string& id);
    int getIconState() const { return m_iconState; }

    // Bars and timing.
    std::vector<KZProgressBar*> getProgressBars(const std::string& id) const;
    KZProgressBar* getProgressBar(const std::string& id) const;
    float getTimeForProgress(const std::string& id) const;
    float getTimeForUnlock() const;
    void updateSpecificProgressBar(const std::string& id);
    void updateGlobalProgressBar();
    void updateProgressBarState();
    void updateFinishState();
    void unlockAward();
    void setDailyMisisonLabels();
    void updateDialogState(engine::Node* node);
    void animateMissionTab(engine::Node* node);

    // Posts name, with a copy of the payload carrying "notificationId", to every descendant of
    // node that has the property "on" + name, the descendant as sender.
    static void notifySpecificNode(engine::Node* node, const std::string& name, engine::Dictionary* payload);

private:
    void observe(const char* name, void (DailyMissionHelper::*handler)());
    float currentPercent(const std::string& id) const;
    float shownPercent(const std::string& id) const;
    void animateBar(KZProgressBar* bar, const std::string& id, float delay);
    void runOnView(float delay, void (DailyMissionHelper::*step)());
    void loadCurrentMissions();
    void logSkip(const std::string& id);
    void logCompletion(const std::string& id);
    void logMissionState(const char* eventName, bool levelReached);

    int m_iconState = kIconNone;
    int m_skipCount = 0;
    engine::Node* m_dialogNode = nullptr;
    bool m_dialogOpen = false;
    LifetimeGuard m_lifetime;
};
