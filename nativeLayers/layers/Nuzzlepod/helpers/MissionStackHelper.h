#pragma once

#include <string>
#include <vector>

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

namespace engine {
class Dictionary;
class Node;
}  // namespace engine
namespace KZS {
struct NotificationData;
}

// Turns the scene's "missionUpdate" events into mission progress kept by the model, fills
// the labels of each mission's card and runs the card buttons: skip (gems, coins or a
// rewarded video), collect the reward, go to the mission's room.
class MissionStackHelper {
public:
    static constexpr float TOUCH_LOCK_TIME = 0.23f;

    MissionStackHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);
    virtual ~MissionStackHelper();
    MissionStackHelper(const MissionStackHelper&) = delete;
    MissionStackHelper& operator=(const MissionStackHelper&) = delete;

    virtual void updateState();
    virtual int updateMissionsState();
    virtual void rewardMissionPressed(engine::Node* button);
    virtual void onSkipMissionWithRV();
    virtual bool shouldCreateNewMission(const std::string& id);
    virtual void updateState(bool completed);
    virtual void missionUpdate(const KZS::NotificationData& data);
    virtual void updateMissionsProgress();
    virtual void postUpdateNotifications(engine::Dictionary* labels, const std::string& id);
    virtual void onTaskCompleted(const std::string& id, bool fromRecount);
    virtual void completeMissionUpdate(bool fromRecount);

    void init();
    bool shouldUpdateMissions() const;
    bool isMissionCompleted(const std::string& id) const;
    void inventoryMissionsUpdate();
    void updateSpecificMissionState(const std::string& id);
    void skipMissionPressed(engine::Node* button);
    void gotoScenePressed(engine::Node* button);
    void unsetTouchBlocker() { m_touchLock = false; }

    const std::vector<std::string>& getMissionIds() const { return m_missionIds; }
    const std::string& getPendingVideoMission() const { return m_pendingVideoMission; }

    // counter / target in percent, 0 to 100; a target of 0 or less reads done.
    static float percentOf(int counter, int target);
    // The mission id a card button inherits, "" without one.
    static std::string missionIdOf(engine::Node* button);

protected:
    // Starts a video skip or pays one; the id of a mission it completed, else "".
    std::string skipMission(engine::Node* button);
    bool paySkip(engine::Node* button, const std::string& id);
    // The lock against a second press; false when already set.
    bool takeTouchLock();
    bool holdsMission(const std::string& id) const;

    bool m_touchLock = false;
    std::string m_pendingVideoMission;
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
    std::vector<std::string> m_missionIds{"mission1", "mission2", "mission3"};

private:
    void advance(const std::string& id, const std::string& type, const std::string& toolId, int times,
                 int step);
    int heldAmount(const std::string& id);
    void refreshCard(engine::Node* card, const std::string& id);
};
