#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// The scene's handlers and steps whose work belongs to the scene's later topics (need
// bars and counters, sleep, influences and spots, analytics, mini-games, rewarded videos,
// the store, gifts, missions, awards, level-up, announcements, offers, the garden, the
// pet's look, idle and help, baby wants, cloud and photo) and to the helpers they drive.
// They are bound by name from the start, so every layout and notification of a pet scene
// reaches the scene; each takes its body with its topic.

void NuzzlepodViewController::startMiniGamePressed(engine::Node*) {}
void NuzzlepodViewController::awardItemPressed(engine::Node*) {}
void NuzzlepodViewController::awardRewardPressed(engine::Node*) {}
void NuzzlepodViewController::playOnPressed(engine::Node*) {}
void NuzzlepodViewController::moveToPlaygroundPressed(engine::Node*) {}
void NuzzlepodViewController::generateGemsPressed(engine::Node*) {}
void NuzzlepodViewController::profilePressed(engine::Node*) {}
void NuzzlepodViewController::dailyMissionsLayerLoaded(engine::Node*) {}
void NuzzlepodViewController::announcementsLayerLoaded(engine::Node*) {}
void NuzzlepodViewController::dailyMissionsLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::showAnnouncementsPressed(engine::Node*) {}
void NuzzlepodViewController::rateUsShowSendMailPressed(engine::Node*) {}
void NuzzlepodViewController::rateUs5StarsPressed(engine::Node*) {}
void NuzzlepodViewController::rateUsSendMailPressed(engine::Node*) {}
void NuzzlepodViewController::dontShowRateUsAgainPressed(engine::Node*) {}
void NuzzlepodViewController::showRateUsAgainPressed(engine::Node*) {}
void NuzzlepodViewController::dailyTasksButtonPressed(engine::Node*) {}
void NuzzlepodViewController::missionStackButtonPressed(engine::Node*) {}
void NuzzlepodViewController::collectDailyTasksRewardPressed(engine::Node*) {}
void NuzzlepodViewController::freeCoinsPressed(engine::Node*) {}
void NuzzlepodViewController::showOptionsPressed(engine::Node*) {}
void NuzzlepodViewController::currencyHeaderPressed(engine::Node*) {}
void NuzzlepodViewController::gemsHeaderPressed(engine::Node*) {}
void NuzzlepodViewController::miniGamesFinishDialogLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::retryLastMiniGamePressed(engine::Node*) {}
void NuzzlepodViewController::headerForMiniGameLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::awardsLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::profileLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::plotPressed(engine::Node*) {}
void NuzzlepodViewController::plotSkipped(engine::Node*) {}
void NuzzlepodViewController::coinCollectorPressed(engine::Node*) {}
void NuzzlepodViewController::skipMissionPressed(engine::Node*) {}
void NuzzlepodViewController::rewardMissionPressed(engine::Node*) {}
void NuzzlepodViewController::gotoScenePressed(engine::Node*) {}
void NuzzlepodViewController::toggleAnimationHolder(engine::Node*) {}
void NuzzlepodViewController::promotionLayerUnloaded(engine::Node*) {}
void NuzzlepodViewController::loadMiniGameDialog(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMiniGameOver(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMiniGameStart(const KZS::NotificationData&) {}
void NuzzlepodViewController::onClosingGameOverPopup(const KZS::NotificationData&) {}
void NuzzlepodViewController::onResumeLastMiniGame(const KZS::NotificationData&) {}
void NuzzlepodViewController::onClosingGameOverPopup_Step2(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMilestoneAchieved(const KZS::NotificationData&) {}
void NuzzlepodViewController::onAwardAchieved(const KZS::NotificationData&) {}
void NuzzlepodViewController::onLocalNotification(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCharacterNameEditingDidEnd(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMiniGameCreated(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCloseProfileDialogPressed(const KZS::NotificationData&) {}
void NuzzlepodViewController::onShowRateUs(const KZS::NotificationData&) {}
void NuzzlepodViewController::onEnterMarket(const KZS::NotificationData&) {}
void NuzzlepodViewController::gardenSceneExit(const KZS::NotificationData&) {}
void NuzzlepodViewController::manualCollector(const KZS::NotificationData&) {}
void NuzzlepodViewController::missionStackShow(const KZS::NotificationData&) {}
void NuzzlepodViewController::dailyTasksDialogShow(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMinigameInlineStart(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMinigameInlineStop(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMinigameInlinePause(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMinigameInlineResume(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMoodRVRefused(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRatePressedClose(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRatePressedLater(const KZS::NotificationData&) {}
bool NuzzlepodViewController::showAnnouncements() { return false; }
void NuzzlepodViewController::onPauseMiniGamePressed(float) {}
void NuzzlepodViewController::initiateMiniGameConsume() {}
void NuzzlepodViewController::updateRewardButton(float) {}
void NuzzlepodViewController::updateAnnouncements(float) {}
void NuzzlepodViewController::updateDailyTasksButton(float) {}
void NuzzlepodViewController::updateMissionStackButton(float) {}
