#pragma once

#include <string>
#include <vector>

namespace KZS {

// The platform's social game service. Its screens report themselves on the notification
// centre ("LeaderboardWillShow", "AchievementsWillShow" and their "DidClose"); here a
// request is recorded and announced as shown, and closeShownScreen() ends it.
class GameCenter {
public:
    static void showLeaderboard(const std::string& leaderboard, int timeScope);
    static void showAchievement();
    static bool isUserAuthenticated();
    static void silentConnect();

    // What was asked, in order: "leaderboard:<name>:<scope>", "achievements", "silentConnect".
    static const std::vector<std::string>& requests();
    static void setUserAuthenticated(bool authenticated);
    // Posts the shown screen's "DidClose", as the player closing it does.
    static void closeShownScreen();
    // The service's sign-in ends: "SocialGameServiceConnected", or its shown screen closes
    // and "SocialGameServiceFailedToConnect" follows with the service's "errorCode" when it
    // gave one.
    static void reportConnection(bool connected, const std::string& errorCode);
    static void reset();
};

}  // namespace KZS
