#pragma once

#include <map>
#include <string>

#include "kzs/GameDataPersistencyInterface.h"
#include "kzs/PlistFileStore.h"

namespace KZS {

// Game-data persistency in one property list of the documents folder ("scores.plist" unless
// told otherwise), rewritten atomically on every change:
//   "Scores":       { id: { "Value": "12", "SaveTime": "20131029T000000" } }
//   "RestockTimes": { id: "20131029T000000" }
//   "Milestones":   { id: { "Completed": "true", "Rewarded": "true", "Progress": "0.5",
//                           "ActivationTime": "20131029T000000" } }
// Times are Boost ISO text; entries without a value are left out.
class FileGameDataPersistency : public GameDataPersistencyInterface {
public:
    explicit FileGameDataPersistency(std::string fileName = "scores.plist");

    // Drops what is in memory and reads the file again from the current documents folder.
    void reopen();

    // Holds the file writes of the changes made in its lifetime and writes once at its end:
    // a game data of many fresh scores would otherwise rewrite (and flush) the file per score.
    class DeferredWrites {
    public:
        explicit DeferredWrites(FileGameDataPersistency& persistency);
        ~DeferredWrites();
        DeferredWrites(const DeferredWrites&) = delete;
        DeferredWrites& operator=(const DeferredWrites&) = delete;

    private:
        FileGameDataPersistency& m_persistency;
    };

    void saveScore(const std::string& key, int value) override;
    bool loadScore(const std::string& key, int& value) override;
    void resetScore(const std::string& key) override;
    void saveScoreSaveTime(const std::string& key, const boost::posix_time::ptime& time) override;
    bool loadScoreSaveTime(const std::string& key, boost::posix_time::ptime& time) override;
    // Where the entry lives in the file: "Scores." or "Milestones." followed by the key.
    std::string getScorePersistentKey(const std::string& key) override;
    std::string getMilestonePersistentKey(const std::string& key) override;
    void saveRestockTime(const std::string& key, const boost::posix_time::ptime& time) override;
    bool loadRestockTime(const std::string& key, boost::posix_time::ptime& time) override;
    void deleteRestockTime(const std::string& key) override;
    void saveMilestoneCompletion(const std::string& key) override;
    void saveMilestoneRewarded(const std::string& key) override;
    void saveMilestoneProgress(const std::string& key, float progress) override;
    void saveMilestoneActivationTime(const std::string& key, const boost::posix_time::ptime& time) override;
    void loadMilestoneCompletion(const std::string& key, bool& completed) override;
    void loadMilestoneRewardStatus(const std::string& key, bool& rewarded) override;
    void loadMilestoneActivationTime(const std::string& key, boost::posix_time::ptime& time) override;
    void resetMilestone(const std::string& key) override;

private:
    struct ScoreRecord {
        bool hasValue = false;
        int value = 0;
        boost::posix_time::ptime saveTime;  // not-a-date-time: none
    };
    struct MilestoneRecord {
        bool completed = false;
        bool rewarded = false;
        bool hasProgress = false;
        float progress = 0.0f;
        boost::posix_time::ptime activationTime;
    };

    void read(const qxzorb::QXDictionary& root);
    void write();

    std::string m_fileName;
    PlistFileStore m_store;
    int m_deferring = 0;
    bool m_writeHeld = false;
    std::map<std::string, ScoreRecord> m_scores;
    std::map<std::string, boost::posix_time::ptime> m_restockTimes;
    std::map<std::string, MilestoneRecord> m_milestones;
};

}  // namespace KZS
