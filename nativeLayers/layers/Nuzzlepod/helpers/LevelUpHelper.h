#pragma once

#include <deque>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Array;
}
namespace KZS {
struct NotificationData;
}
class GameCharacterInterface;
class GamesManager;
class NuzzlepodViewControllerInterface;

// Reacts to the pet's new levels ("LevelUp"): tells the layout, collects the tools the level
// unlocks, reports the level to analytics and opens the level-up dialog 0.75 s later. While
// a mini-game runs or will start, or while the scene holds dialogs back, the dialog waits
// for the next "LevelUp". Level-ups close together open their dialogs one after another.
// Engine thread only.
class LevelUpHelper : public engine::Ref {
public:
    static constexpr float kDialogDelay = 0.75f;

    LevelUpHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                  GamesManager& gamesManager);
    ~LevelUpHelper() override;
    LevelUpHelper(const LevelUpHelper&) = delete;
    LevelUpHelper& operator=(const LevelUpHelper&) = delete;

    void onLevelUp(const KZS::NotificationData& data);
    void onLevelUp();
    void popuplateLevelUpDialog();
    void launchLevelUpDialog(float);
    bool isLevelUpDialogPostponed() const;
    void setIsLevelUpDialogPostponed(bool postponed);
    void logLevelUpAnalytics();
    void logFeatureUnlockedAnalytics(const std::string& toolId);

private:
    struct PendingDialog {
        int level;
        engine::Array* unlockedTools;  // retained
    };

    bool shouldPostpone();
    void dropPendingDialogs();

    NuzzlepodViewControllerInterface& m_viewController;
    GameCharacterInterface& m_model;
    GamesManager& m_gamesManager;
    bool m_postponed = false;
    // The dialogs due, oldest first, each with the tools its level unlocked.
    std::deque<PendingDialog> m_pendingDialogs;
    int m_reachedLevel = 0;
    unsigned int m_timerCount = 0;
};
