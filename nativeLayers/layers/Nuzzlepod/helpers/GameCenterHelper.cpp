/*
 * Links the social game service's notifications to the scene: a screen about to show pauses the
 * engine through the view, and its closing resumes it. showGameCenter opens the requested screen
 * and arms a flag that lets one connection failure be shown to the player. Failures that arrive
 * while the flag is down stay silent.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/GameCenterHelper.h"

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/MessageBox.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/GameCenter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"

GameCenterHelper::GameCenterHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : m_view(view), m_model(model) {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    // Each name here has a "DidClose" partner in the list below; a name added to one list needs
    // its partner in the other, or the engine would stay paused.
    for (const char* name : {"LeaderboardWillShow", "AchievementsWillShow", "ConnectDialogWillShow"}) {
        center->addObserver(name, this,
                            [this](const std::string&, const KZS::NotificationData&) { pauseCocos(); });
    }
    for (const char* name : {"LeaderboardDidClose", "AchievementsDidClose", "ConnectDialogDidClose"}) {
        center->addObserver(name, this,
                            [this](const std::string&, const KZS::NotificationData&) { resumeCocos(); });
    }
    center->addObserver("SocialGameServiceConnected", this,
                        [](const std::string&, const KZS::NotificationData&) {});
    center->addObserver(
        "SocialGameServiceFailedToConnect", this,
        [this](const std::string&, const KZS::NotificationData& data) { onFailedToConnect(data); });
}

GameCenterHelper::~GameCenterHelper() {
    // The observers capture this, so they must be gone before the object is.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void GameCenterHelper::showGameCenter(const std::string& what) {
    // Armed before the service is called, so that a failure reported during the call is already
    // shown.
    m_errorMessageEnabled = true;
    if (what == "leaderboard") {
        m_model.setIgnoreEnteringBackground();
        KZS::GameCenter::showLeaderboard("Level", 0);
    } else if (what == "achievements") {
        m_model.setIgnoreEnteringBackground();
        KZS::GameCenter::showAchievement();
    }
}

bool GameCenterHelper::isConnected() const { return KZS::GameCenter::isUserAuthenticated(); }

void GameCenterHelper::pauseCocos() { m_view.pauseCocos(); }

void GameCenterHelper::resumeCocos() { m_view.resumeCocos(); }

void GameCenterHelper::onFailedToConnect(const KZS::NotificationData& data) {
    if (!m_errorMessageEnabled) return;
    // Lowered at the first failure, even one without an "errorCode", so one request gives at most
    // one message box.
    m_errorMessageEnabled = false;
    if (data.dictionary && data.dictionary->objectForKey("errorCode")) {
        engine::MessageBox(data.dictionary->valueForKey("errorCode").c_str(), "Failed To Connect");
    }
}
