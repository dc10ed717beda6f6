#include "kzs/services/GameCenter.h"

#include "kzs/NotificationCenter.h"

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
    show("leaderboard:" + leaderboard + ":" + std::to_string(timeScope), "Leaderboard");
}

void GameCenter::showAchievement() { show("achievements", "Achievements"); }

bool GameCenter::isUserAuthenticated() { return state().authenticated; }

void GameCenter::silentConnect() { state().requests.push_back("silentConnect"); }

const std::vector<std::string>& GameCenter::requests() { return state().requests; }

void GameCenter::setUserAuthenticated(bool authenticated) { state().authenticated = authenticated; }

void GameCenter::closeShownScreen() {
    const std::string screen = state().shownScreen;
    state().shownScreen.clear();
    if (!screen.empty()) NotificationCenter::sharedNotificationCenter()->post(screen + "DidClose", nullptr);
}

void GameCenter::reset() { state() = State(); }

}  // namespace KZS
