#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// The scene's handlers and steps whose work belongs to the scene's later topics (need
// bars and counters, sleep, influences and spots, analytics, mini-games, rewarded videos,
// the store, gifts, missions, awards, level-up, announcements, offers, the garden, the
// pet's look, idle and help, baby wants, cloud and photo) and to the helpers they drive.
// They are bound by name from the start, so every layout and notification of a pet scene
// reaches the scene; each takes its body with its topic.

void NuzzlepodViewController::gameCenterPressed(engine::Node*) {}
void NuzzlepodViewController::babyWantsPressed(engine::Node*) {}
void NuzzlepodViewController::characterBodyPressed(engine::Node*) {}
void NuzzlepodViewController::helpPressed(engine::Node*) {}
void NuzzlepodViewController::cloudSyncPressed(engine::Node*) {}
void NuzzlepodViewController::toggleAnimationHolder(engine::Node*) {}
void NuzzlepodViewController::onHideInfluenceTooltip(const KZS::NotificationData&) {}
void NuzzlepodViewController::onCharacterBodyRubbed() {}
void NuzzlepodViewController::onHygieneFull() {}
void NuzzlepodViewController::onCoinsInfluenceArived(const KZS::NotificationData&) {}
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
void NuzzlepodViewController::unloadWantsLayer() {}
void NuzzlepodViewController::launchAutoHelp(float) {}
void NuzzlepodViewController::connectToCloud() {}
void NuzzlepodViewController::refreshCloudButtonDelayed(float) {}
void NuzzlepodViewController::showCloudUseDialogDelayed(float) {}
void NuzzlepodViewController::updateRewardButton(float) {}
