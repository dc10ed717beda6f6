/*
 * Separates the game-data rules from the place that keeps their state, as calls keyed by id. Saves
 * record one aspect of an entry at a time, and the file-backed implementation lets them come in
 * any order. Loads answer through a reference parameter and come in two forms: those returning
 * bool report whether something was stored, the void ones leave that to the caller's starting
 * value.
 */
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

namespace KZS {

// Where the game-data manager keeps scores, their save times, stock restock times and
// milestone state. Every operation takes the score or milestone key first.
class GameDataPersistencyInterface {
public:
    virtual ~GameDataPersistencyInterface() {}
    virtual void saveScore(const std::string& key, int value) = 0;
    // The file-backed implementation leaves value untouched when it answers false.
    virtual bool loadScore(const std::string& key, int& value) = 0;
    virtual void resetScore(const std::string& key) = 0;
    virtual void saveScoreSaveTime(const std::string& key, const boost::posix_time::ptime& time) = 0;
    virtual bool loadScoreSaveTime(const std::string& key, boost::posix_time::ptime& time) = 0;
    virtual std::string getScorePersistentKey(const std::string& key) = 0;
    virtual std::string getMilestonePersistentKey(const std::string& key) = 0;
    // A special time, such as not-a-date-time, removes the entry in the file-backed
    // implementation.
    virtual void saveRestockTime(const std::string& key, const boost::posix_time::ptime& time) = 0;
    virtual bool loadRestockTime(const std::string& key, boost::posix_time::ptime& time) = 0;
    virtual void deleteRestockTime(const std::string& key) = 0;
    virtual void saveMilestoneCompletion(const std::string& key) = 0;
    virtual void saveMilestoneRewarded(const std::string& key) = 0;
    virtual void saveMilestoneProgress(const std::string& key, float progress) = 0;
    virtual void saveMilestoneActivationTime(const std::string& key,
                                             const boost::posix_time::ptime& time) = 0;
    virtual void loadMilestoneCompletion(const std::string& key, bool& completed) = 0;
    virtual void loadMilestoneRewardStatus(const std::string& key, bool& rewarded) = 0;
    virtual void loadMilestoneActivationTime(const std::string& key, boost::posix_time::ptime& time) = 0;
    virtual void resetMilestone(const std::string& key) = 0;
};

}  // namespace KZS
