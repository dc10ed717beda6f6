#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// The scene's handlers and steps whose work belongs to the scene's later topics (need
// bars and counters, sleep, influences and spots, analytics, mini-games, rewarded videos,
// the store, gifts, missions, awards, level-up, announcements, offers, the garden, the
// pet's look, idle and help, baby wants, cloud and photo) and to the helpers they drive.
// They are bound by name from the start, so every layout and notification of a pet scene
// reaches the scene; each takes its body with its topic.

void NuzzlepodViewController::awardItemPressed(engine::Node*) {}
void NuzzlepodViewController::awardRewardPressed(engine::Node*) {}
void NuzzlepodViewController::gameCenterPressed(engine::Node*) {}
void NuzzlepodViewController::babyWantsPressed(engine::Node*) {}
void NuzzlepodViewController::characterBodyPressed(engine::Node*) {}
void NuzzlepodViewController::helpPressed(engine::Node*) {}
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
void NuzzlepodViewController::cloudSyncPressed(engine::Node*) {}
void NuzzlepodViewController::showOptionsPressed(engine::Node*) {}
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
void NuzzlepodViewController::onHideInfluenceTooltip(const KZS::NotificationData&) {}
void NuzzlepodViewController::onMilestoneAchieved(const KZS::NotificationData&) {}
void NuzzlepodViewController::onAwardAchieved(const KZS::NotificationData&) {}
void NuzzlepodViewController::onLocalNotification(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCharacterBodyRubbed() {}
void NuzzlepodViewController::onCharacterNameEditingDidEnd(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCloseProfileDialogPressed(const KZS::NotificationData&) {}
void NuzzlepodViewController::onShowRateUs(const KZS::NotificationData&) {}
void NuzzlepodViewController::onHygieneFull() {}
void NuzzlepodViewController::onCoinsInfluenceArived(const KZS::NotificationData&) {}
void NuzzlepodViewController::gardenSceneExit(const KZS::NotificationData&) {}
void NuzzlepodViewController::manualCollector(const KZS::NotificationData&) {}
void NuzzlepodViewController::missionStackShow(const KZS::NotificationData&) {}
void NuzzlepodViewController::dailyTasksDialogShow(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCloudDialogClosed(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomFromBabyWant(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomPhase1Started(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomPhase1Completed(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomPhase2Started(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomPhase2Completed(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomFinished(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomFinishedManual(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRestroomHelpManual(const KZS::NotificationData&) {}
void NuzzlepodViewController::cancelRestroomToiletHelpAnimation(const KZS::NotificationData&) {}
void NuzzlepodViewController::cancelRestroomHelpAnimation(const KZS::NotificationData&) {}
void NuzzlepodViewController::cancelSinkSmallHelpAnimation(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRatePressedClose(const KZS::NotificationData&) {}
void NuzzlepodViewController::onRatePressedLater(const KZS::NotificationData&) {}
void NuzzlepodViewController::unloadWantsLayer() {}
void NuzzlepodViewController::launchAutoHelp(float) {}
void NuzzlepodViewController::connectToCloud() {}
bool NuzzlepodViewController::showAnnouncements() { return false; }
void NuzzlepodViewController::refreshCloudButtonDelayed(float) {}
void NuzzlepodViewController::showCloudUseDialogDelayed(float) {}
void NuzzlepodViewController::updateRewardButton(float) {}
void NuzzlepodViewController::updateAnnouncements(float) {}
void NuzzlepodViewController::updateDailyTasksButton(float) {}
void NuzzlepodViewController::updateMissionStackButton(float) {}
