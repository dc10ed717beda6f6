/*
 * Implements the persistence interface with empty bodies and constant answers, for tests where
 * storage plays no part. No call has a side effect or depends on an earlier one, so the order of
 * calls does not matter.
 */
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"

namespace KZS {

void GameDataPersistencyStub::saveScore(const std::string&, int) {}
// Returns false and does not write to the reference, so the caller must use its own starting value
// rather than read the parameter as a result.
bool GameDataPersistencyStub::loadScore(const std::string&, int&) { return false; }
void GameDataPersistencyStub::resetScore(const std::string&) {}
void GameDataPersistencyStub::saveScoreSaveTime(const std::string&, const ptime&) {}
bool GameDataPersistencyStub::loadScoreSaveTime(const std::string&, ptime&) { return false; }
std::string GameDataPersistencyStub::getScorePersistentKey(const std::string&) { return ""; }
std::string GameDataPersistencyStub::getMilestonePersistentKey(const std::string&) { return ""; }
void GameDataPersistencyStub::saveRestockTime(const std::string&, const ptime&) {}
bool GameDataPersistencyStub::loadRestockTime(const std::string&, ptime&) { return false; }
void GameDataPersistencyStub::deleteRestockTime(const std::string&) {}
void GameDataPersistencyStub::saveMilestoneCompletion(const std::string&) {}
void GameDataPersistencyStub::saveMilestoneRewarded(const std::string&) {}
void GameDataPersistencyStub::saveMilestoneProgress(const std::string&, float) {}
void GameDataPersistencyStub::saveMilestoneActivationTime(const std::string&, const ptime&) {}
// The void milestone loads can't report that nothing was found, so the caller's variable keeps the
// value it had and must be initialised before the call.
void GameDataPersistencyStub::loadMilestoneCompletion(const std::string&, bool&) {}
void GameDataPersistencyStub::loadMilestoneRewardStatus(const std::string&, bool&) {}
void GameDataPersistencyStub::loadMilestoneActivationTime(const std::string&, ptime&) {}
void GameDataPersistencyStub::resetMilestone(const std::string&) {}

}  // namespace KZS
