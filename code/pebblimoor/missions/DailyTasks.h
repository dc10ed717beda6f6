#pragma once

#include <map>
#include <string>
#include <vector>

#include "code/pebblimoor/currencies/CurrencyCombo.h"

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// The day's task in each room: items to use in the kitchen, the dressing room and the
// playground (each use recorded by name), actions to count in the bathroom and the bedroom.
// Progress is kept in user data and starts again when the local calendar day changes; the
// reward for finishing every room and the level the feature opens at come from configuration.
class DailyTasks {
public:
    explicit DailyTasks(GameCharacterCallbacks& callbacks);
    virtual ~DailyTasks() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* section);
    bool buildReward(qxzorb::QXDictionary* section);

    // Starts a new day's tasks when the day changed, else loads the stored progress once.
    void applicationDidBecomeActive();
    void resetTasks();
    void readTasks();

    bool gotRequiredLevel(int level) const;
    int getReward(const std::string& currency) const;
    // Records one action in the room named by the location word; true when it completed the room.
    bool updateTasks(const std::string& location, const std::string& item);
    bool isTaskCompleted(const std::string& location) const;
    bool isTaskCompleted(int count, const std::string& key) const;
    bool isAllTasksCompleted() const;
    int getTaskGoal(const std::string& key) const;

    bool readTaskList(std::vector<std::string>& list, const std::string& key);
    bool readTaskCounter(int& counter, const std::string& key);
    bool updateTaskList(std::vector<std::string>& list, const std::string& item, const std::string& goalKey,
                        const std::string& storeKey);
    bool updateTaskCounter(int& counter, const std::string& goalKey, const std::string& storeKey);
    void dumpTaskList(const std::string& key, const std::vector<std::string>& list);
    void dumpTaskCounter(const std::string& key, int value);

private:
    struct Room;
    static const Room kRooms[];

    static const Room* findRoom(const std::string& location);
    int progressOf(const Room& room) const;

    int m_requiredLevel;
    CurrencyCombo m_reward;
    std::map<std::string, int> m_goals;
    std::vector<std::string> m_lists[3];  // kitchen, dressup, playground
    int m_counters[2];                    // bathroom, bedroom
    bool m_read;
    bool m_built;
    GameCharacterCallbacks& m_callbacks;
};
