#pragma once

#include <queue>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/Plate.h"

class GameCharacterInterface;
class PlimboGift;

// Runs the opening of surprise gift boxes: the next item on each tap (or by itself when the
// player waits), the first and last item of a box marked, a hint hand when the player is
// idle, the next box of a series chained, and a queue of rewards the scene pays out later.
// Its plate counts the consumables flying onto it. Engine thread only.
class PlimboGiftHelper : public engine::Ref {
public:
    // (type, (item, quantity))
    using Reward = std::pair<std::string, std::pair<std::string, int>>;

    static constexpr float kHintDelay = 4.0f;
    static constexpr float kOpenDelay = 3.0f;

    explicit PlimboGiftHelper(GameCharacterInterface& model);
    ~PlimboGiftHelper() override;
    PlimboGiftHelper(const PlimboGiftHelper&) = delete;
    PlimboGiftHelper& operator=(const PlimboGiftHelper&) = delete;

    void init();
    PlimboGift* getCurrentPlimboGift();
    // A level below 0 is the pet's current level.
    void setCurrentBoxValue(const std::string& boxId, int level);
    const std::string& getCurrentBoxValue() const;
    void setBoxValue(const std::string& boxId);
    const std::string& getBoxValue() const;
    void setBoxCount(int count);
    int getBoxCount() const;

    void open();
    void squeeze();
    void openAllItems();
    void updateCurrentBox();

    void initScheduler();
    void setHandScheduler();
    void handHint(float);
    void setOpenScheduler();
    void openTick(float);
    void unschedule();
    void pauseScheduler();
    void resumeScheduler();
    void launchNextGift();
    void onNextGiftLaunched();

    void insertReward(const Reward& reward);
    Reward getNextReward();
    bool hasNextPendingReward() const;
    static void notify(const std::string& name);

    Plate& getPlate() { return m_plate; }

private:
    void scheduleEvery(void (PlimboGiftHelper::*selector)(float), float interval);

    Plate m_plate;
    GameCharacterInterface& m_model;
    std::string m_currentBoxId;
    std::string m_boxValue;
    int m_boxCount = 0;
    bool m_indexToggle = false;
    std::queue<Reward> m_rewardQueue;
};
