/*
 * Passes task events from the pet scene to the model and turns the model's answers into view
 * notifications and analytics posts. A task report runs through updateTasks, which posts the
 * resulting state and then logs it, but only when the level gate is open and the model accepts the
 * update. The award is stored as a day number under a key, so it lapses by comparison with today's
 * number and nothing has to reset it.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyTasksHelper.h"

#include <cerrno>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/utils/cUtilities.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

// Each name serves twice: as the room passed to the model and as the prefix of the notification,
// as in "kitchenTaskCompleted".
const char* const kRooms[] = {"kitchen", "bathroom", "bedroom", "dressup", "playground"};

// The stored day; 0 for a missing or non-numeric value.
long storedDay(const std::string& text) {
    // strtol reports overflow only through errno and leaves it alone on success, so an older
    // ERANGE would otherwise reject a good value. Trailing text is refused too: "12x" gives 0.
    errno = 0;
    char* end = nullptr;
    const long day = std::strtol(text.c_str(), &end, 10);
    return (end == text.c_str() || *end != '\0' || errno == ERANGE) ? 0 : day;
}

}  // namespace

const char* const DailyTasksHelper::kAwardCollected = "dailyTasksAwardCollected";

DailyTasksHelper::DailyTasksHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : m_view(view), m_model(model) {}

// Integer division makes the number change at local midnight: 172799 seconds is day 1, 172800 is
// day 2.
long DailyTasksHelper::today() { return qxUtils::cUtilities::getLocalTime() / 86400; }

bool DailyTasksHelper::shouldUpdateTasks() const { return m_model.gotDailyTasksRequiredLevel(); }

void DailyTasksHelper::updateTasks(const std::string& room, const std::string& toolId) {
    if (!shouldUpdateTasks()) return;
    if (!m_model.updateDailyTasks(room, toolId)) return;
    updateState(true);
    logTaskCompletedAnalytics(room);
}

void DailyTasksHelper::updateState() {
    if (shouldUpdateTasks()) updateState(false);
}

// The order of the tests is the priority: finishing the last task posts "allDailyTasksCompleted",
// not "dailyTaskCompleted", and a collected award outranks both. This overload skips the level
// gate, which its callers apply where they need it.
void DailyTasksHelper::updateState(bool justCompleted) const {
    const char* state = gc::Notifications::RegularDailyTasksSession;
    if (isAwardCollected())
        state = "dailyTasksAwardCollected";
    else if (m_model.isAllDailyTasksCompleted())
        state = "allDailyTasksCompleted";
    else if (justCompleted)
        state = "dailyTaskCompleted";
    m_view.postNotification(state, nullptr);
}

int DailyTasksHelper::updateTasksState() {
    int completed = 0;
    for (const char* room : kRooms) {
        if (!m_model.isDailyTaskCompleted(room)) continue;
        m_view.postNotification(std::string(room) + "TaskCompleted", nullptr);
        ++completed;
    }
    return completed;
}

bool DailyTasksHelper::isAwardCollected() const { return !isDailyVariableExpired(kAwardCollected); }

void DailyTasksHelper::setAwardCollected() const {
    // Has to be written before updateState, which reads it back through isAwardCollected to pick
    // the state.
    setDailyVariable(kAwardCollected);
    updateState(false);
}

void DailyTasksHelper::setDailyVariable(const std::string& key) const {
    KZS::UserDataCloudAdapter::instance()->put(key, std::to_string(today()), true);
}

bool DailyTasksHelper::isDailyVariableExpired(const std::string& key) const {
    // A missing or unreadable value counts as day 0 and is therefore expired.
    return storedDay(KZS::UserDataCloudAdapter::instance()->get(key)) < today();
}

void DailyTasksHelper::logTaskCompletedAnalytics(const std::string& room) const {
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Daily_Task_Completed"}, {"Daily_Task_ID", room}});
    HelperPosts::postComplex(
        m_model.isDeltaDnaActive(),
        {{"eventName", "taskCompleted"}, {"taskName", room}, {"skipIndication", "false"}});
    // Reached after the model has recorded the task, so the day's last task sends this event on
    // top of its own.
    if (m_model.isAllDailyTasksCompleted())
        HelperPosts::post(gc::Notifications::LogAnalyticsEvent, {{"eventName", "ALL_Daily_Tasks_Completed"}});
}
