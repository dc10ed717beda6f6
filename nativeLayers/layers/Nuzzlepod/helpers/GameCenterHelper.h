#pragma once

#include <string>

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

namespace KZS {
struct NotificationData;
}

// Opens the social game service's leaderboard and achievements, holds the engine still
// while its screens cover the game, and shows a failed connection the player asked for.
class GameCenterHelper {
public:
    GameCenterHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);
    ~GameCenterHelper();
    GameCenterHelper(const GameCenterHelper&) = delete;
    GameCenterHelper& operator=(const GameCenterHelper&) = delete;

    void showGameCenter(const std::string& what);
    bool isConnected() const;
    void setErrorMassageEnabled(bool enabled) { m_errorMessageEnabled = enabled; }
    bool getErrorMassageEnabled() const { return m_errorMessageEnabled; }
    void pauseCocos();
    void resumeCocos();

private:
    void onFailedToConnect(const KZS::NotificationData& data);

    bool m_errorMessageEnabled = false;
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
};
