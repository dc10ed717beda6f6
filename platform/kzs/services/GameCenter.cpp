/*
 * Records what the game asks of the game service and lets the host play the service's part.
 * Requests add to a list, and showing a screen also remembers its name, from which the
 * notifications on opening and closing are built. Connection results arrive separately through
 * reportConnection.
 */
#include "kzs/services/GameCenter.h"

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"

namespace KZS {

namespace {

struct State {
    std::vector<std::string> requests;
    std::string shownScreen;
    bool authenticated = false;
};

State& state() {
    static State instance;
    return instance;
}

void show(const std::string& request, const std::string& screen) {
    state().requests.push_back(request);
    state().shownScreen = screen;
    NotificationCenter::sharedNotificationCenter()->post(screen + "WillShow", nullptr);
}

}  // namespace

void GameCenter::showLeaderboard(const std::string& leaderboard, int timeScope) {
    // A board "weekly" with scope 2 is recorded as "leaderboard:weekly:2" and announced as
    // "LeaderboardWillShow".
    show("leaderboard:" + leaderboard + ":" + std::to_string(timeScope), "Leaderboard");
}

void GameCenter::showAchievement() { show("achievements", "Achievements"); }

bool GameCenter::isUserAuthenticated() { return state().authenticated; }

// Only recorded; the player's state does not change until a connection is reported or set.
void GameCenter::silentConnect() { state().requests.push_back("silentConnect"); }

const std::vector<std::string>& GameCenter::requests() { return state().requests; }

void GameCenter::setUserAuthenticated(bool authenticated) { state().authenticated = authenticated; }

void GameCenter::closeShownScreen() {
    // Copied and cleared before the post, so a second close posts nothing and a screen shown by a
    // listener is not wiped.
    const std::string screen = state().shownScreen;
    state().shownScreen.clear();
    if (!screen.empty()) NotificationCenter::sharedNotificationCenter()->post(screen + "DidClose", nullptr);
}

void GameCenter::reportConnection(bool connected, const std::string& errorCode) {
    // Updated before anything is posted, so listeners that ask already get the new state.
    state().authenticated = connected;
    NotificationCenter* center = NotificationCenter::sharedNotificationCenter();
    if (connected) {
        center->post("SocialGameServiceConnected", nullptr);
        return;
    }
    closeShownScreen();  // the service's screen does not stay without a player signed in
    NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // With an empty code the key is left out, so listeners must allow for its absence.
    if (!errorCode.empty()) data.dictionary->setString(errorCode, "errorCode");
    center->post("SocialGameServiceFailedToConnect", data, nullptr);
}

// A screen still shown is forgotten without its "DidClose" notification.
void GameCenter::reset() { state() = State(); }

}  // namespace KZS
