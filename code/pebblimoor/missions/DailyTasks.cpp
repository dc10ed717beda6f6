/*
 * Tracks the day's progress in five rooms through one table, which ties each location word to a
 * goal and to a list or a counter. A successful build() must come first, since the update and
 * completion calls by location answer false without it. applicationDidBecomeActive() then empties
 * the progress on a later day or loads it from user data. updateTasks() looks up the room, adds
 * one action and saves the new progress at once. Completion compares that progress with the goal
 * configured under the room's key.
 */
#include "code/pebblimoor/missions/DailyTasks.h"

#include <algorithm>
#include <iterator>

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "nodes/HelperUtils.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;

// A room's task: its location word, the key of its goal and of its stored progress, and
// where its progress is kept (a list of item names or a counter).
struct DailyTasks::Room {
    const char* location;
    const char* key;
    // Picks the array that slot indexes: m_lists when true, m_counters when false, so the kitchen
    // and the bathroom can both use slot 0.
    bool isList;
    int slot;
};

namespace {
const char* const kLastTimeKey = "DT_LastTime";
const char* const kErrorTitle = "Daily Tasks Error";
const long kSecondsPerDay = 86400;
}  // namespace

// In the order rooms are completed, reset and reported. The playground's key is spelled so
// in configuration and user data.
const DailyTasks::Room DailyTasks::kRooms[] = {{"kitchen", "KitchenTasks", true, 0},
                                               {"bathroom", "BathroomTasks", false, 0},
                                               {"bedroom", "BedroomTasks", false, 1},
                                               {"dressup", "DressupTasks", true, 1},
                                               {"playground", "PlugroundTasks", true, 2}};

DailyTasks::DailyTasks(GameCharacterCallbacks& callbacks)
    : m_requiredLevel(1), m_counters{0, 0}, m_read(false), m_built(false), m_callbacks(callbacks) {}

// Until the next build(), getTaskGoal() finds no goal and answers 1 for each key.
void DailyTasks::init() { m_goals.clear(); }

bool DailyTasks::build(qxzorb::QXDictionary* section) {
    m_goals.clear();
    bool ok = QXDictUtils::readIntFromDictionary(section, "DailyTasks", "RequiredLevel", kOptionalKey,
                                                 m_requiredLevel);
    // The &= evaluates its right side even after a failure, so the goals and the reward are still
    // read and one alert covers them all.
    ok &= QXDictUtils::readStrToIntDictFromDictionary(section, "DailyTasks", "Tasks", kOptionalKey, m_goals);
    ok &= buildReward(section);
    if (!ok) KZS::qx_alert_user("DailyTasks Configuration Error", "Missing attributes\n");
    m_built = ok;
    return ok;
}

bool DailyTasks::buildReward(qxzorb::QXDictionary* section) {
    auto* reward = dynamic_cast<qxzorb::QXArray*>(section->objectForKey("Reward"));
    return reward && m_reward.build(reward);
}

void DailyTasks::applicationDidBecomeActive() {
    if (!m_built) return;
    // Integer division counts whole days: 172799 gives 1 and 172800 gives 2.
    const long day = qxUtils::cUtilities::getLocalTime() / kSecondsPerDay;
    const long lastDay = qxUtils::stoi(m_callbacks.getData(kLastTimeKey));
    // A clock set back to an earlier day starts no new tasks; the stored progress is read instead.
    if (day > lastDay) {
        resetTasks();
        // Without the new day number, the next activation would empty the tasks again.
        m_callbacks.saveData(kLastTimeKey, std::to_string(day), true);
    } else {
        readTasks();
    }
}

void DailyTasks::resetTasks() {
    for (auto& list : m_lists) list.clear();
    for (int& counter : m_counters) counter = 0;
    // Only the last of the emptied tasks passes the flag true.
    const std::size_t last = std::size(kRooms) - 1;
    for (std::size_t i = 0; i <= last; ++i) m_callbacks.saveData(kRooms[i].key, "", i == last);
}

void DailyTasks::readTasks() {
    // Later calls leave memory alone, as it already holds what was loaded and each action since.
    if (m_read) return;
    for (const Room& room : kRooms)
        if (room.isList) readTaskList(m_lists[room.slot], room.key);
    for (const Room& room : kRooms)
        if (!room.isList) readTaskCounter(m_counters[room.slot], room.key);
    m_read = true;
}

bool DailyTasks::gotRequiredLevel(int level) const { return m_built && level >= m_requiredLevel; }

int DailyTasks::getReward(const std::string& currency) const {
    return m_built ? m_reward.getValueForType(currency) : 0;
}

bool DailyTasks::updateTasks(const std::string& location, const std::string& item) {
    if (!m_built) return false;
    const Room* room = findRoom(location);
    if (!room) {
        KZS::qx_alert_user(kErrorTitle, "updateTasks - Unknown location:" + location + "\n");
        return false;
    }
    // One key names both the goal and the stored progress. The item name matters to list rooms
    // alone; counter rooms ignore it.
    if (room->isList) return updateTaskList(m_lists[room->slot], item, room->key, room->key);
    return updateTaskCounter(m_counters[room->slot], room->key, room->key);
}

bool DailyTasks::isTaskCompleted(const std::string& location) const {
    if (!m_built) return false;
    const Room* room = findRoom(location);
    if (!room) {
        KZS::qx_alert_user(kErrorTitle, "isTaskCompleted - Unknown location:" + location + "\n");
        return false;
    }
    return isTaskCompleted(progressOf(*room), room->key);
}

// Progress above the goal also counts, for example five stored uses when the configured goal is
// now 3.
bool DailyTasks::isTaskCompleted(int count, const std::string& key) const {
    return count >= getTaskGoal(key);
}

bool DailyTasks::isAllTasksCompleted() const {
    return m_built && std::all_of(std::begin(kRooms), std::end(kRooms), [this](const Room& room) {
               return isTaskCompleted(progressOf(room), room.key);
           });
}

// A room without a configured goal needs one action.
int DailyTasks::getTaskGoal(const std::string& key) const {
    auto goal = m_goals.find(key);
    return goal == m_goals.end() ? 1 : goal->second;
}

bool DailyTasks::readTaskList(std::vector<std::string>& list, const std::string& key) {
    const std::string stored = m_callbacks.getData(key);
    if (stored.empty()) return false;
    HelperUtils::convertStringToList(stored, list, ',');
    return true;
}

bool DailyTasks::readTaskCounter(int& counter, const std::string& key) {
    const std::string stored = m_callbacks.getData(key);
    if (stored.empty()) return false;
    counter = qxUtils::stoi(stored);
    return true;
}

// True just for the call that reaches the goal: with a goal of 3, the third item is saved and
// gives true, while a fourth is neither kept nor saved and gives false.
bool DailyTasks::updateTaskList(std::vector<std::string>& list, const std::string& item,
                                const std::string& goalKey, const std::string& storeKey) {
    // A negative goal becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and let the list keep growing.
    const std::size_t goal = static_cast<std::size_t>(std::max(getTaskGoal(goalKey), 0));
    if (list.size() >= goal) return false;
    list.push_back(item);
    dumpTaskList(storeKey, list);
    return list.size() == goal;
}

bool DailyTasks::updateTaskCounter(int& counter, const std::string& goalKey, const std::string& storeKey) {
    const int goal = getTaskGoal(goalKey);
    if (counter >= goal) return false;
    ++counter;
    dumpTaskCounter(storeKey, counter);
    return counter == goal;
}

// The comma separates the names when they are read back, so a name must not contain one.
void DailyTasks::dumpTaskList(const std::string& key, const std::vector<std::string>& list) {
    std::string joined;
    HelperUtils::convertListToString(list, joined, ',');
    m_callbacks.saveData(key, joined, true);
}

void DailyTasks::dumpTaskCounter(const std::string& key, int value) {
    m_callbacks.saveData(key, std::to_string(value), true);
}

// Matches the word exactly; the pointer leads into the static table, so it stays valid and must
// not be freed.
const DailyTasks::Room* DailyTasks::findRoom(const std::string& location) {
    for (const Room& room : kRooms)
        if (location == room.location) return &room;
    return nullptr;
}

int DailyTasks::progressOf(const Room& room) const {
    return room.isList ? static_cast<int>(m_lists[room.slot].size()) : m_counters[room.slot];
}
