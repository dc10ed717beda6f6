#pragma once

#include <string>

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// The scene's link to the model's daily tasks, one list per room: forwards task events,
// tells the button and dialog which state to show, keeps whether today's award was
// collected (a calendar-day value in cloud user data) and reports the task analytics.
class DailyTasksHelper {
public:
    static const char* const kAwardCollected;

    DailyTasksHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);

    bool shouldUpdateTasks() const;
    void updateTasks(const std::string& room, const std::string& toolId);
    void updateState();
    void updateState(bool justCompleted) const;
    int updateTasksState();
    bool isAwardCollected() const;
    bool getAwardCollected() const { return isAwardCollected(); }
    void setAwardCollected() const;
    void setDailyVariable(const std::string& key) const;
    bool isDailyVariableExpired(const std::string& key) const;
    void logTaskCompletedAnalytics(const std::string& room) const;

    // Today's calendar day: local seconds / 86400.
    static long today();

private:
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
};
